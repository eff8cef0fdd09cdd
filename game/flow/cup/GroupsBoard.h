// The picture of the cup's eight groups: four teams each with flag and name, the user's team
// picked out, laid out in two rows of four.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace game {

class GroupsBoard : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<GroupsBoard> type);
    // The user's team stands out in this colour.
    eng::Color highlightColor{1, 0.84f, 0.25f, 1};

protected:
    void OnCreated() override;
};

}  // namespace game
