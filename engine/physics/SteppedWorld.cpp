// The two sub-step passes of the library's world that reuse what they worked out before: bounding
// boxes of objects that stand still and turn rates of kinematic bodies that keep their turn.
#include "engine/physics/detail/BulletWorld.h"

namespace eng::bullet {

// As the library does it, object by object in list order, each active object's box goes to the
// broadphase; only the box itself is not recomputed when its object has neither moved nor
// changed shape. Dynamic bodies under continuous collision also cover where they were, so they
// are always left to the library.
void SteppedWorld::updateAabbs() {
    const int n = m_collisionObjects.size();
    if (boxes_.size() != static_cast<size_t>(n)) boxes_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        KnownBox& known = boxes_[static_cast<size_t>(i)];
        const bool sweeps = getDispatchInfo().m_useContinuous &&
                            object->getInternalType() == btCollisionObject::CO_RIGID_BODY &&
                            !object->isStaticOrKinematicObject();
        if (!sweeps && known.object == object && known.shape == object->getCollisionShape() &&
            SameBits(known.pose, object->getWorldTransform())) {
            HandOver(*object, known.min, known.max);
            continue;
        }
        updateSingleAabb(object);
        // An object the library gave up on (a box too large) handed nothing over.
        known.object = nullptr;
        if (sweeps || object->getActivationState() == DISABLE_SIMULATION) continue;
        const btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        known = {object, object->getCollisionShape(), object->getWorldTransform(), proxy->m_aabbMin, proxy->m_aabbMax};
    }
}

// The broadphase's own handling of a box that its object's tree leaf already contains: no tree
// change and no new pairs, only the update count and the object's place among the objects seen
// in the current round (at the head of that round's list, as the broadphase puts it).
void SteppedWorld::HandOver(btCollisionObject& object, const btVector3& min, const btVector3& max) {
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    const btDbvtVolume box = btDbvtVolume::FromMM(min, max);
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT || !Intersect(proxy->leaf->volume, box) ||
        !proxy->leaf->volume.Contain(box)) {
        tree_->setAabb(proxy, min, max, m_dispatcher1);
        return;
    }
    ++tree_->m_updates_call;
    btDbvtProxy*& was = tree_->m_stageRoots[proxy->stage];
    if (proxy->links[0]) proxy->links[0]->links[1] = proxy->links[1];
    else was = proxy->links[1];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
    proxy->m_aabbMin = min;
    proxy->m_aabbMax = max;
    proxy->stage = tree_->m_stageCurrent;
    btDbvtProxy*& now = tree_->m_stageRoots[tree_->m_stageCurrent];
    proxy->links[0] = nullptr;
    proxy->links[1] = now;
    if (now) now->links[0] = proxy;
    now = proxy;
}

// The library's pass, body by body: a kinematic body takes its pose from its motion state and
// its velocities from the move since the last sub-step. The turn is the costly part; when the
// orientations before and after are bit for bit those it was last worked out from, the library's
// own answer is reused and only the straight-line part is redone, the way the library does it.
void SteppedWorld::saveKinematicState(btScalar timeStep) {
    const int n = m_collisionObjects.size();
    if (spins_.size() != static_cast<size_t>(n)) spins_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        btRigidBody* body = btRigidBody::upcast(m_collisionObjects[i]);
        if (!body || body->getActivationState() == ISLAND_SLEEPING || !body->isKinematicObject()) continue;
        if (timeStep == btScalar(0)) continue;
        KnownSpin& known = spins_[static_cast<size_t>(i)];
        btTransform now = body->getWorldTransform();
        if (body->getMotionState()) body->getMotionState()->getWorldTransform(now);
        const btTransform& before = body->getInterpolationWorldTransform();
        if (known.body == body && known.step == timeStep && SameBits(known.from, before.getBasis()) &&
            SameBits(known.to, now.getBasis())) {
            const btVector3 velocity = (now.getOrigin() - before.getOrigin()) / timeStep;
            body->setWorldTransform(now);
            body->setLinearVelocity(velocity);
            body->setAngularVelocity(known.spin);
            body->setInterpolationLinearVelocity(velocity);
            body->setInterpolationAngularVelocity(known.spin);
            body->setInterpolationWorldTransform(now);
            continue;
        }
        known.from = before.getBasis();
        body->saveKinematicState(timeStep);
        known.body = body;
        known.step = timeStep;
        known.to = body->getWorldTransform().getBasis();
        known.spin = body->getAngularVelocity();
    }
}

}  // namespace eng::bullet
