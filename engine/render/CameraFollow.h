// The camera-follow behaviour: keeps its object `distance` behind a target and `height` above
// it, easing towards the target's height and heading, and looking at the target.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {

class CameraFollow : public Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<CameraFollow> type);
    Ref<GameObject> target;
    float distance = 10;
    float height = 5;
    // How quickly the height and the heading catch up, per second (0 never, large at once).
    float heightDamping = 2;
    float rotationDamping = 3;
    // When false the camera keeps its own heading and only its position follows.
    bool followHeading = true;

    // One step of `dt` seconds; OnLateFrame calls it with the frame time, after every object has
    // moved for the frame.
    void Follow(float dt);

protected:
    void OnLateFrame() override;
};

// Eases an angle in degrees towards another along the shorter way round; t is clamped to 0..1.
float LerpAngle(float fromDeg, float toDeg, float t);

}  // namespace eng
