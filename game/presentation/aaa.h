// Orbits its object about an axis through a pivot at 60 degrees a second.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class aaa : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<aaa> type);
    static constexpr float DegreesPerSecond = 60.0f;

    eng::Ref<eng::GameObject> pivot;
    // The axis.
    float x = 0;
    float y = 1;
    float z = 0;

protected:
    void OnFrame() override;
};

}  // namespace game
