// A test object that freezes game time as soon as it is made (time scale 0).
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PluginTest : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PluginTest> type);
    // Kept from the scene; not read.
    bool showingBanner = false;

protected:
    void OnCreated() override;
};

}  // namespace game
