// The goal net: while the ball presses into the goal, the net's vertices near it are drawn
// toward it (the nearest ones past it, so the net bulges round the ball) and the ball is slowed
// by the net. When the ball leaves, the net hangs straight again and the ball gets its own drag
// back.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace eng {
class MeshFilter;
class Rigidbody;
}  // namespace eng

namespace game {

class Goal_Script : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Goal_Script> type);
    // Vertices farther than this from the ball stay at rest.
    static constexpr float Reach = 3.0f;
    // A vertex moves by 1 / (distance + Soften) of its gap to the ball.
    static constexpr float Soften = 0.1f;
    // The ball's drag while it is in the net.
    static constexpr float NetDrag = 3.0f;

    // The net's mesh (its own copy, so each goal bulges on its own). Left empty, the volume's
    // goal's child named "Net".
    eng::Ref<eng::MeshFilter> red;
    // The net's vertices at rest, in the mesh's own coordinates, taken before the first frame.
    std::vector<eng::Vec3> arrayOriginalVertices;

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    // The net at rest and the ball's drag as it was before the net caught it.
    void Release();

    // Per-vertex normals at rest: the mesh's own, or worked out from its faces.
    std::vector<eng::Vec3> normals_;
    // The body the net slowed, and its drag before that; empty while no ball is in the net.
    eng::Ref<eng::Rigidbody> slowed_;
    float ownDrag_ = 0;
    // Physics steps counted here, and the last one in which the ball pressed the net: a ball
    // that is gone without a word (moved away by a restart) is let go one step later.
    long step_ = 0;
    long lastPress_ = 0;
};

}  // namespace game
