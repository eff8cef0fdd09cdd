// The sub-step passes of the library's world that reuse what they worked out before: bounding
// boxes of objects that stand still, turn rates of kinematic bodies that keep their turn, and the
// points of trigger pairs that have not moved.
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

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&TriggerDispatcher::NearCallback);
}

TriggerDispatcher::Known* TriggerDispatcher::Find(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    for (Known& k : known_)
        if ((k.a == a && k.b == b) || (k.a == b && k.b == a)) return &k;
    return nullptr;
}

void TriggerDispatcher::Forget(const btBroadphaseProxy* a, const btBroadphaseProxy* b) {
    std::erase_if(known_, [&](const Known& k) { return (k.a == a && k.b == b) || (k.a == b && k.b == a); });
}

void TriggerDispatcher::ForgetObject(const btCollisionObject& object) {
    const btBroadphaseProxy* p = object.getBroadphaseHandle();
    std::erase_if(known_, [&](const Known& k) { return k.a == p || k.b == p; });
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& base,
                                     const btDispatcherInfo& info) {
    auto& self = static_cast<TriggerDispatcher&>(base);
    const auto* o0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool noResponse = !o0->hasContactResponse() || !o1->hasContactResponse();
    // Only a convex pair's test is a plain function of the two poses, and only its manifold lives
    // exactly as long as the pair; a compound keeps child tests and manifolds of its own.
    const bool convex = o0->getCollisionShape()->isConvex() && o1->getCollisionShape()->isConvex();
    // A body's trigger against its own solids: no one reads those points, and once the pair's
    // manifold exists (the islands walk every manifold, empty or not) testing it changes nothing.
    if (noResponse && convex && pair.m_algorithm && o0->getUserIndex() == o1->getUserIndex()) {
        self.manifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.manifolds_);
        if (self.manifolds_.size() > 0) return;
    }
    const bool trigger = noResponse && o0->getUserIndex() != o1->getUserIndex();
    if (!trigger) {
        defaultNearCallback(pair, base, info);
        return;
    }
    Known* known = self.Find(pair.m_pProxy0, pair.m_pProxy1);
    const bool tested = convex && pair.m_algorithm && base.needsCollision(o0, o1);
    if (tested && known && known->algorithm == pair.m_algorithm && SameBits(known->poseA, o0->getWorldTransform()) &&
        SameBits(known->poseB, o1->getWorldTransform()))
        return;
    // Kept points go stale: a ball passing straight through keeps its entry point "inside" long
    // after it left. Nothing pushes on a trigger, so each look starts from fresh points.
    if (pair.m_algorithm) {
        self.manifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(self.manifolds_);
        for (int m = 0; m < self.manifolds_.size(); ++m) self.manifolds_[m]->clearManifold();
    }
    defaultNearCallback(pair, base, info);
    if (!tested) {
        if (known) self.Forget(pair.m_pProxy0, pair.m_pProxy1);
        return;
    }
    const Known now{pair.m_pProxy0, pair.m_pProxy1, pair.m_algorithm, o0->getWorldTransform(), o1->getWorldTransform()};
    if (known) *known = now;
    else self.known_.push_back(now);
}

}  // namespace eng::bullet
