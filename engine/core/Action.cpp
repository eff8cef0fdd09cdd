// Calling bound operations.
#include "engine/core/Action.h"

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace eng {

void ActionList::Invoke() const {
    for (const ActionBinding& b : bindings) {
        Component* c = b.target.Get();
        if (!c) continue;
        // Looked up by the target's own type name on each call; an unknown type or operation is
        // skipped without a log line.
        const ComponentType* type = ComponentRegistry::Find(c->TypeName());
        const auto* op = type ? type->FindOperation(b.operation) : nullptr;
        if (!op) continue;
        // The flag form wins when an operation has both, so arg is used.
        if (op->callWithFlag) op->callWithFlag(*c, b.arg);
        else if (op->call) op->call(*c);
    }
    for (const auto& fn : listeners_) fn();
}

}  // namespace eng
