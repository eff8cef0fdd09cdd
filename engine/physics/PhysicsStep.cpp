// The physics tick: kinematic bodies swept to their targets and dynamic ones dragged and pushed over
// equal sub-steps, each followed by what it saw touching; the step's events at the end.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using bullet::Body;

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    if (!(dt > 0)) {
        w.events.ClearEvents();
        return;
    }
    const float h = dt / SubSteps;

    // A kinematic body that is asked to move wakes (and so wakes what it touches); one that
    // stands still may fall asleep like any other body.
    for (Body* b : w.kinematics) {
        b->turns = !(b->fromRot == b->toRot);
        b->still = b->fromPos == b->toPos && !b->turns;
        if (!b->still && b->rigid) b->rigid->activate(true);
        b->kinematicVelocity = (b->toPos - b->fromPos) / dt;
    }

    for (int k = 1; k <= SubSteps; ++k) {
        const float t = static_cast<float>(k) / SubSteps;
        for (Body* b : w.kinematics) {
            // A body standing still this tick is at the same pose in every sub-step: once placed,
            // it stays placed.
            if (b->still && b->placed) continue;
            btVector3 p = b->fromPos.lerp(b->toPos, t);
            if (!b->turns) b->pose.setOrigin(p);
            else b->pose = btTransform(b->fromRot.slerp(b->toRot, t), p);
            if (b->motion) b->motion->setWorldTransform(b->RigidTarget());
            w.PlaceGhosts(*b, b->pose);
            b->placed = b->still;
        }
        for (Body* b : w.dynamics) {
            btRigidBody& r = *b->rigid;
            btTransform pose = b->RigidPose();
            for (size_t i = 0; i < b->shapes.size(); ++i) b->sweepStart[i] = pose * b->shapes[i].local.getOrigin();
            if (r.isActive()) {
                r.setLinearVelocity(r.getLinearVelocity() * std::max(0.0f, 1.0f - b->drag * h));
                r.setAngularVelocity(r.getAngularVelocity() * std::max(0.0f, 1.0f - b->angularDrag * h));
                if (!b->pendingForce.isZero()) r.applyCentralForce(b->pendingForce);
            }
            b->subStepVelocity = r.getLinearVelocity();
        }

        w.world.stepSimulation(h, 0, h);

        for (Body* b : w.dynamics) w.PlaceGhosts(*b, b->RigidPose());
        w.CollectTriggerOverlaps();
        w.SweepSpheres();
        w.CollectTouches();
    }

    for (Body* b : w.kinematics) {
        const btTransform end(b->toRot, b->toPos);
        if (!(end == b->pose)) b->placed = false;
        b->pose = end;
        b->fromPos = b->toPos;
        b->fromRot = b->toRot;
    }
    for (Body* b : w.dynamics) b->pendingForce.setValue(0, 0, 0);
    w.events.EndStep();
}

const std::vector<TriggerEvent>& PhysicsWorld::TriggerEvents() const { return impl_->events.TriggerEvents(); }
const std::vector<ContactEvent>& PhysicsWorld::ContactEvents() const { return impl_->events.ContactEvents(); }

}  // namespace eng
