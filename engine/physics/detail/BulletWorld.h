// The physics world's private side on the simulation library: the body and shape records, the
// library's world they live in, and the conversions both ways. Shared by the physics world's own
// sources (bodies, touches, the step, queries) and nothing else.
#pragma once

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace bullet {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q.Normalized()), ToBt(p)); }

// Where a kinematic body is told to be; the library reads it at the start of every sub-step the
// body is awake. Unlike the library's default state it keeps no centre-of-mass offset, so a read
// is a copy rather than a product with an inverse.
struct KinematicMotion final : btMotionState {
    explicit KinematicMotion(const btTransform& t) : pose(t) {}
    void getWorldTransform(btTransform& out) const override { out = pose; }
    void setWorldTransform(const btTransform& t) override { pose = t; }
    btTransform pose;
};

// Bit for bit, so that a remembered answer is reused only where the library would have computed
// exactly the same one (a negative zero or a NaN falls through to the library).
inline bool SameBits(const btVector3& a, const btVector3& b) {
    return std::memcmp(&a.x(), &b.x(), 3 * sizeof(btScalar)) == 0;
}
inline bool SameBits(const btMatrix3x3& a, const btMatrix3x3& b) {
    return SameBits(a[0], b[0]) && SameBits(a[1], b[1]) && SameBits(a[2], b[2]);
}
inline bool SameBits(const btTransform& a, const btTransform& b) {
    return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis(), b.getBasis());
}

// The library's world with two of its per-sub-step passes taught to reuse answers they already
// gave. Most objects (walls, triggers, standing players) do not move between sub-steps, yet the
// library refreshes every active object's bounding box and every kinematic body's velocity from
// scratch each time. Both passes still make the same calls on the same objects in the same order
// with the same values, so the broadphase, and with it the order pairs and contacts are found in,
// stays exactly as it would have been.
class SteppedWorld final : public btDiscreteDynamicsWorld {
public:
    SteppedWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                 btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), tree_(broadphase) {}

    // Objects that come or go move others in the library's object list; a shape changed in place
    // (a compound child moved) changes a box without moving its object. Both must be told.
    void ForgetAll() {
        boxes_.clear();
        spins_.clear();
    }
    void ForgetBox(const btCollisionObject& object) {
        const int i = object.getWorldArrayIndex();
        if (i >= 0 && i < static_cast<int>(boxes_.size())) boxes_[static_cast<size_t>(i)].object = nullptr;
    }

    void updateAabbs() override;

protected:
    // What the broadphase does with a box it already holds: the box stays, and the object only
    // counts as seen this round (so it is not filed away with the objects that stopped moving).
    // Anything else is left to the broadphase itself.
    void HandOver(btCollisionObject& object, const btVector3& min, const btVector3& max);
    void saveKinematicState(btScalar timeStep) override;

private:
    // A box handed to the broadphase, and what it was made from.
    struct KnownBox {
        const btCollisionObject* object = nullptr;
        const btCollisionShape* shape = nullptr;
        btTransform pose;
        btVector3 min, max;
    };
    // A kinematic body's turn rate, worked out by the library from the orientations before and
    // after one sub-step of this length.
    struct KnownSpin {
        const btRigidBody* body = nullptr;
        btScalar step = 0;
        btMatrix3x3 from, to;
        btVector3 spin;
    };
    // Both by the object's place in the library's object list.
    btDbvtBroadphase* tree_;
    std::vector<KnownBox> boxes_;
    std::vector<KnownSpin> spins_;
};

// The library's dispatcher, with trigger pairs that have not moved left as they are. A trigger
// pair (one side without contact response, the two on different bodies) only ever has its
// points read for overlap and starts every sub-step from an empty manifold, so when both of its
// objects stand bit for bit where they stood at its last look, the convex test would find again
// exactly the points it found then, and those points are still there. Nothing else reads them:
// the solver and the islands take only pairs with contact response. Pairs with contact response,
// a body's trigger against its own solids and pairs the library would not test all go through
// the library's own callback as before.
class TriggerDispatcher final : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* config);

    // A pair that leaves the broadphase takes its record along; so does every pair of an object
    // whose shape changed in place, and every pair when objects come or go.
    void Forget(const btBroadphaseProxy* a, const btBroadphaseProxy* b);
    void ForgetObject(const btCollisionObject& object);
    void ForgetAll() { known_.clear(); }

private:
    struct Known {
        const btBroadphaseProxy* a = nullptr;
        const btBroadphaseProxy* b = nullptr;
        const btCollisionAlgorithm* algorithm = nullptr;
        btTransform poseA, poseB;
    };
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
    Known* Find(const btBroadphaseProxy* a, const btBroadphaseProxy* b);

    // A few dozen trigger pairs at most: a plain list beats hashing.
    std::vector<Known> known_;
    btAlignedObjectArray<btPersistentManifold*> manifolds_;
};

// Tells the dispatcher about pairs leaving the broadphase, besides keeping the ghosts' own lists.
struct GhostPairs final : btGhostPairCallback {
    explicit GhostPairs(TriggerDispatcher& d) : dispatcher(d) {}
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher* d) override {
        dispatcher.Forget(a, b);
        return btGhostPairCallback::removeOverlappingPair(a, b, d);
    }
    TriggerDispatcher& dispatcher;
};

// frame * offset for a frame that moves more often than it turns: while the frame's turn stays
// bit for bit, only the origin changes, so the turned part of the product is kept. The same
// operations as btTransform's own product, so the result is the same to the bit.
struct TurnedOffset {
    bool known = false;
    btMatrix3x3 from, basis;
    btVector3 shift{0, 0, 0};

    // Whether the turn was new (and the kept part worked out again).
    bool Follow(const btMatrix3x3& turn, const btTransform& offset) {
        if (known && SameBits(from, turn)) return false;
        from = turn;
        basis = turn * offset.getBasis();
        shift = offset.getOrigin().dot3(turn[0], turn[1], turn[2]);
        known = true;
        return true;
    }
    btTransform At(const btVector3& origin) const { return btTransform(basis, shift + origin); }
    // Whenever the offset changes.
    void Forget() { known = false; }
};

struct Shape {
    ShapeDesc desc;
    btTransform local;                                // shape frame within the body frame
    std::unique_ptr<btTriangleMesh> mesh;             // owns a mesh shape's triangles
    std::unique_ptr<btCollisionShape> leaf;           // null when the shape was left out
    std::unique_ptr<btPairCachingGhostObject> ghost;  // trigger shapes
    int child = -1;                                   // index in the body's compound
    // A box trigger's half extents along the world axes where it stands, so that the swept test
    // can pass over boxes far from the ball with a few comparisons.
    btVector3 worldHalfExtents{0, 0, 0};

    // Trigger shapes: every move of the ghost goes through here, so the extents follow it.
    void PlaceGhost(const btTransform& world) {
        ghost->setWorldTransform(world);
        const btVector3 he(std::fabs(desc.halfExtents.x), std::fabs(desc.halfExtents.y), std::fabs(desc.halfExtents.z));
        const btMatrix3x3 r = world.getBasis().absolute();
        worldHalfExtents.setValue(r[0].dot(he), r[1].dot(he), r[2].dot(he));
    }
    // Places the ghost at body * local; the extents follow the turn alone, so they are worked
    // out again only when it changes. Forgotten whenever `local` changes.
    TurnedOffset onBody;
    void PlaceGhostOn(const btTransform& body) {
        if (onBody.Follow(body.getBasis(), local)) PlaceGhost(onBody.At(body.getOrigin()));
        else ghost->setWorldTransform(onBody.At(body.getOrigin()));
    }
};

struct Body {
    BodyId id = 0;
    BodyKind kind = BodyKind::Static;
    std::vector<Shape> shapes;
    // The solid part: one leaf with its offset baked in, or a compound of several.
    std::unique_ptr<btCompoundShape> compound;
    std::vector<int> childToShape;
    int singleSolid = -1;
    btTransform offset = btTransform::getIdentity();  // body frame -> rigid frame
    std::unique_ptr<KinematicMotion> motion;          // kinematic bodies
    std::unique_ptr<btRigidBody> rigid;               // null for trigger-only bodies
    // Body-frame pose; authoritative for trigger-only bodies, kept for kinematic sweeps.
    btTransform pose = btTransform::getIdentity();
    // Kinematic: the pose at the start of the tick and the one to reach at its end.
    btVector3 fromPos{0, 0, 0}, toPos{0, 0, 0};
    btQuaternion fromRot = btQuaternion::getIdentity(), toRot = btQuaternion::getIdentity();

    void HoldAt(const btTransform& t) {
        fromPos = toPos = t.getOrigin();
        fromRot = toRot = t.getRotation();
    }
    // Kinematic: the motion state and trigger ghosts already stand at `pose`, so a sub-step of a
    // tick in which the body stands still has nothing to place. Cleared by anything that moves
    // the pose, the offset or a shape.
    bool placed = false;
    // Kinematic, for the current tick: whether it turns, and whether it stands still altogether.
    bool turns = false, still = false;
    btVector3 kinematicVelocity{0, 0, 0};
    float mass = 1, drag = 0, angularDrag = 0.05f;
    bool useGravity = true;
    btVector3 pendingForce{0, 0, 0};
    btVector3 subStepVelocity{0, 0, 0};  // velocity going into the current sub-step
    // Sphere centres at the start of the current sub-step, per shape (swept trigger test).
    std::vector<btVector3> sweepStart;

    // Kinematic: pose * offset, for the motion state. Forgotten by anything that changes the
    // offset.
    TurnedOffset target;
    btTransform RigidTarget() {
        target.Follow(pose.getBasis(), offset);
        return target.At(pose.getOrigin());
    }

    bool IsDynamic() const { return kind == BodyKind::Dynamic && rigid; }
    btTransform RigidPose() const { return rigid ? rigid->getWorldTransform() * offset.inverse() : pose; }
};

}  // namespace bullet

struct PhysicsWorld::Impl {
    using Body = bullet::Body;
    using Shape = bullet::Shape;

    // A match has a few dozen touching pairs at most; the library's default pools hold 4,096
    // contacts and pair handlers each, written through at start (4 MiB resident). Past the pool it
    // allocates as usual.
    static constexpr int PooledPairs = 256;
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
        info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
        return info;
    }

    btDefaultCollisionConfiguration config{PoolSizes()};
    bullet::TriggerDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    bullet::GhostPairs ghostCallback{dispatcher};
    btSequentialImpulseConstraintSolver solver;
    bullet::SteppedWorld world{&dispatcher, &broadphase, &solver, &config};

    // Indexed by id - 1; removed bodies leave a null so that ids never repeat.
    std::vector<std::unique_ptr<Body>> bodies;
    // Bodies by role, in id order, refreshed when bodies come and go.
    std::vector<Body*> dynamics, kinematics, moving;
    std::vector<std::pair<Body*, int>> triggers;

    PhysicsEvents events;
    btAlignedObjectArray<btPersistentManifold*> manifoldScratch;

    // Bodies and shapes (PhysicsBodies.cpp).
    Impl();
    ~Impl();
    Body* Find(BodyId id) const { return id >= 1 && id <= bodies.size() ? bodies[id - 1].get() : nullptr; }
    void Detach(Body& b);
    void RefreshRoles();
    // Places every trigger ghost of the body at the body pose.
    void PlaceGhosts(Body& b, const btTransform& bodyPose);
    void PlaceStatic(Body& b);
    void ApplyMass(Body& b);
    void ApplyGravity(Body& b);

    // What touches what after a sub-step (PhysicsTouches.cpp).
    // Which of the body's shapes a manifold point or ray hit belongs to, from the compound child
    // index the library reports (-1 for plain shapes).
    ShapeRef Resolve(const btCollisionObject* co, int childIndex) const;
    Vec3 SubStepVelocityOf(const btCollisionObject* co) const;
    void CollectTriggerOverlaps();
    void SweepSpheres();
    void CollectTouches();
};

}  // namespace eng
