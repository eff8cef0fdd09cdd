// A list of named operations on components, set in scene files (a button's press and release)
// and called in order; code may add its own listeners too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace eng {

class Component;

struct ActionBinding {
    Ref<Component> target;
    std::string operation;
    // The flag for operations that take one.
    bool arg = false;
};

class ActionList {
public:
    std::vector<ActionBinding> bindings;

    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void ClearListeners() { listeners_.clear(); }
    // Calls each binding whose target is still alive, then each listener.
    void Invoke() const;
    bool Empty() const { return bindings.empty() && listeners_.empty(); }

private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace eng
