// The rigid-body world on the simulation library: body bookkeeping, the sub-stepped tick, and what
// each sub-step sees touching: trigger overlaps (ghost objects plus a swept test for spheres) and
// solid contacts, which PhysicsEvents turns into the step's events.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsEvents.h"

namespace eng {

namespace {

// Collision groups, set explicitly for every object (the library would file kinematic bodies
// with the static ones, and triggers would never see players). Masks decide which pairs the
// broadphase forms at all: static and kinematic solids never pair with each other, so 25
// standing players and 13 walls cost nothing.
constexpr int StaticSolid = 1 << 6;
constexpr int KinematicSolid = 1 << 7;
constexpr int DynamicSolid = 1 << 8;
// Triggers are split by whether their body can move: those of static bodies never pair with each
// other, while those of kinematic and dynamic bodies pair with both kinds.
constexpr int StaticTrigger = 1 << 9;
constexpr int MovingTrigger = 1 << 10;

// The library forms a pair only if each side's mask accepts the other's group, so the table has to
// stay symmetric: StaticTrigger lists KinematicSolid and KinematicSolid lists StaticTrigger. A bit
// added to one case needs its partner in the other, or the pair silently never forms.
int MaskOf(int group) {
    switch (group) {
        case StaticSolid: return DynamicSolid;
        case KinematicSolid: return DynamicSolid | StaticTrigger | MovingTrigger;
        case DynamicSolid: return StaticSolid | KinematicSolid | DynamicSolid | StaticTrigger | MovingTrigger;
        case StaticTrigger: return KinematicSolid | DynamicSolid | MovingTrigger;
        default: return KinematicSolid | DynamicSolid | StaticTrigger | MovingTrigger;
    }
}

// A manifold point this close counts as touching for collision-enter; resting contacts hover
// around zero and a rolling ball's small hops stay below it.
constexpr float TouchSlop = 0.01f;
// Rays longer than this are cut (the game passes "infinite" distances).
constexpr float MaxRayLength = 10000.0f;
// Floor for a body's mass. The library reads mass 0 as "immovable", and AddForce divides by the
// mass.
constexpr float MinMass = 1e-6f;

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
// The engine's quaternion takes w first and the library's takes it last, so the order differs
// between the two conversions.
Quat FromBt(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
btTransform ToBt(const Vec3& p, const Quat& q) { return btTransform(ToBt(q.Normalized()), ToBt(p)); }

// Declaration order matters here: the ghost points at the leaf and a mesh leaf points at the
// triangles, both without owning them. Members die in reverse order, so each user goes before what
// it uses.
struct Shape {
    ShapeDesc desc;
    btTransform local;                                // shape frame within the body frame
    std::unique_ptr<btTriangleMesh> mesh;             // owns a mesh shape's triangles
    std::unique_ptr<btCollisionShape> leaf;           // null when the shape was left out
    std::unique_ptr<btPairCachingGhostObject> ghost;  // trigger shapes
    // Stays -1 for triggers, for shapes left out and for a body's sole solid, none of which sit in
    // a compound.
    int child = -1;                                   // index in the body's compound
};

// One body and the library objects it owns. The rigid body holds plain pointers to the motion
// state and to the compound or leaf, and the compound to the leaves, so they are declared before
// their users and outlive them. Bodies live behind unique_ptr, which keeps the Body pointers in
// the role lists valid while the bodies vector grows.
struct Body {
    BodyId id = 0;
    BodyKind kind = BodyKind::Static;
    std::vector<Shape> shapes;
    // The solid part: one leaf with its offset baked in, or a compound of several.
    std::unique_ptr<btCompoundShape> compound;
    // Compound child index to index in `shapes`. For shapes {trigger, box, sphere} it holds {1,
    // 2}, so a contact on child 0 resolves to shape 1.
    std::vector<int> childToShape;
    // Index of the one solid shape when there is no compound, else -1.
    int singleSolid = -1;
    // Stays identity for a compound, whose children carry their own poses. The rigid body's
    // transform is body pose * offset, and RigidPose undoes it.
    btTransform offset = btTransform::getIdentity();  // body frame -> rigid frame
    std::unique_ptr<btDefaultMotionState> motion;     // kinematic bodies
    std::unique_ptr<btRigidBody> rigid;               // null for trigger-only bodies
    // Body-frame pose; authoritative for trigger-only bodies, kept for kinematic sweeps.
    btTransform pose = btTransform::getIdentity();
    // Kinematic: the pose at the start of the tick and the one to reach at its end.
    btVector3 fromPos{0, 0, 0}, toPos{0, 0, 0};
    btQuaternion fromRot = btQuaternion::getIdentity(), toRot = btQuaternion::getIdentity();

    // Makes start and target equal, so the next Step sees no movement to carry out and no
    // velocity.
    void HoldAt(const btTransform& t) {
        fromPos = toPos = t.getOrigin();
        fromRot = toRot = t.getRotation();
    }
    // Average velocity over the last tick, worked out by Step from the two poses and reported by
    // Velocity.
    btVector3 kinematicVelocity{0, 0, 0};
    float mass = 1, drag = 0, angularDrag = 0.05f;
    bool useGravity = true;
    // Newtons gathered by AddForce since the last Step; applied in every sub-step in which the
    // body is awake, then cleared at the end of the tick.
    btVector3 pendingForce{0, 0, 0};
    btVector3 subStepVelocity{0, 0, 0};  // velocity going into the current sub-step
    // Sphere centres at the start of the current sub-step, per shape (swept trigger test).
    std::vector<btVector3> sweepStart;

    bool IsDynamic() const { return kind == BodyKind::Dynamic && rigid; }
    btTransform RigidPose() const { return rigid ? rigid->getWorldTransform() * offset.inverse() : pose; }
};

// Builds the library shape for one description, or returns null when a mesh has no usable
// triangle. `meshOut` is filled for meshes alone and has to live as long as the returned shape.
std::unique_ptr<btCollisionShape> MakeLeaf(const ShapeDesc& d, std::unique_ptr<btTriangleMesh>& meshOut) {
    switch (d.kind) {
        case ShapeKind::Box: {
            // Sizes may arrive negative or zero, for example from a mirrored scale; the absolute
            // value and a small floor keep the box from turning inside out or vanishing.
            btVector3 he(std::max(std::fabs(d.halfExtents.x), 1e-4f), std::max(std::fabs(d.halfExtents.y), 1e-4f),
                         std::max(std::fabs(d.halfExtents.z), 1e-4f));
            auto box = std::make_unique<btBoxShape>(he);
            // The margin lives inside the box; thin walls need a thinner one.
            float smallest = std::min({he.x(), he.y(), he.z()});
            // Example: with a smallest half extent of 0.06 and a margin of 0.04, 0.06 < 0.08, so
            // the margin drops to 0.03 and half of the thickness is left as the core.
            if (smallest < 2 * box->getMargin()) box->setMargin(smallest * 0.5f);
            return box;
        }
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(std::max(std::fabs(d.radius), 1e-4f));
        case ShapeKind::Capsule: {
            float r = std::max(std::fabs(d.radius), 1e-4f);
            // The description measures the capsule end to end, the library only the straight
            // middle part. Height 2 with radius 0.5 gives 1; a height below twice the radius gives
            // 0, which leaves a sphere.
            float cylinder = std::max(0.0f, std::fabs(d.height) - 2 * r);
            if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ShapeKind::Mesh: {
            auto mesh = std::make_unique<btTriangleMesh>();
            const int n = static_cast<int>(d.vertices.size());
            // Stepping by whole triples and testing t + 2 drops an incomplete triangle at the end
            // and also copes with an empty list, where size() - 2 would wrap around.
            for (size_t t = 0; t + 2 < d.triangles.size(); t += 3) {
                int i0 = d.triangles[t], i1 = d.triangles[t + 1], i2 = d.triangles[t + 2];
                // An index outside the vertex list costs that one triangle, not the whole mesh.
                if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
                mesh->addTriangle(ToBt(d.vertices[i0]), ToBt(d.vertices[i1]), ToBt(d.vertices[i2]));
            }
            if (mesh->getNumTriangles() == 0) return nullptr;
            auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            // The shape refers to the triangle mesh by plain pointer. Moving the unique_ptr hands
            // over ownership without moving the mesh itself, so that pointer stays good.
            meshOut = std::move(mesh);
            return shape;
        }
    }
    return nullptr;
}

// Segment p0-p1 against a box of half extents `he` centred at the origin (slab test).
bool SegmentHitsBox(const btVector3& p0, const btVector3& p1, const btVector3& he) {
    // t0..t1 is the part of the segment still inside every slab looked at so far. Example on one
    // axis: from -2 to 2 against half extent 0.5 gives d = 4, a = 1.5 / 4 = 0.375 and b = 2.5 / 4
    // = 0.625, so the middle quarter is inside.
    float t0 = 0, t1 = 1;
    btVector3 d = p1 - p0;
    for (int i = 0; i < 3; ++i) {
        // Practically parallel to this slab: dividing by d would blow up, and the start point
        // alone tells whether the segment lies between the two planes.
        if (std::fabs(d[i]) < 1e-9f) {
            if (p0[i] < -he[i] || p0[i] > he[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float a = (-he[i] - p0[i]) * inv, b = (he[i] - p0[i]) * inv;
        // Travelling in the negative direction meets the far plane first, so entry and exit trade
        // places.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // Starting from 0..1 also rejects boxes behind the start or past the end. Equality passes,
        // so grazing a face counts as a hit.
        if (t0 > t1) return false;
    }
    return true;
}

// Projects c onto the segment, clamps to its ends and compares squared distances, which saves a
// square root. A segment of almost no length uses its start point, which avoids dividing by zero
// for a sphere at rest.
bool SegmentNearPoint(const btVector3& p0, const btVector3& p1, const btVector3& c, float reach) {
    btVector3 d = p1 - p0;
    float len2 = d.length2();
    float t = len2 > 1e-12f ? std::clamp((c - p0).dot(d) / len2, 0.0f, 1.0f) : 0.0f;
    return (p0 + d * t - c).length2() <= reach * reach;
}

// Closest hit, with the compound child it came from; trigger objects only when asked. Group
// filtering is skipped: our groups are not the library's defaults.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
    // Trigger ghosts are told apart by their no-contact-response flag, so with hitTriggers off the
    // ray passes through them to whatever lies behind.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || co->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound the library puts the child index in m_triangleIndex; a plain convex shape
        // brings no local info and gives -1. On a mesh it is a real triangle number, which Resolve
        // ignores because a mesh body has no compound. Results arrive in ever closer order, so the
        // last value stored belongs to the hit that is kept.
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    bool hitTriggers;
    int part = -1;
};

}  // namespace

// The world keeps plain pointers to the configuration, dispatcher, broadphase and solver, so it is
// declared after them and destroyed before them. The bodies come later still and are gone before
// the world, which is why the destructor has to take them out first.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btGhostPairCallback ghostCallback;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

    // Indexed by id - 1; removed bodies leave a null so that ids never repeat.
    std::vector<std::unique_ptr<Body>> bodies;
    // Bodies by role, in id order, refreshed when bodies come and go.
    std::vector<Body*> dynamics, kinematics, moving;
    // A body and the index of one of its trigger shapes, for shapes that have a ghost.
    std::vector<std::pair<Body*, int>> triggers;

    PhysicsEvents events;
    // Reused from pair to pair, so collecting manifolds does not allocate each time.
    btAlignedObjectArray<btPersistentManifold*> manifoldScratch;

    Impl() {
        // Without this callback the broadphase would not tell ghost objects about their pairs, and
        // CollectTriggerOverlaps would find their caches empty.
        broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
        world.setGravity(ToBt(Gravity));
        // Objects that move are active; static ones get their boxes refreshed when teleported.
        world.setForceUpdateAllAabbs(false);
    }

    // The bodies are destroyed before the world, which would then clean up through dangling
    // pointers, so they leave it first.
    ~Impl() {
        for (auto& b : bodies)
            if (b) Detach(*b);
    }

    // Handle 0, handles never given out and handles of removed bodies all give null. Since slots
    // are not reused, an old handle cannot reach a newer body.
    Body* Find(BodyId id) const { return id >= 1 && id <= bodies.size() ? bodies[id - 1].get() : nullptr; }

    // Takes the body's objects out of the world without freeing them; it has to run before the
    // Body is destroyed.
    void Detach(Body& b) {
        for (Shape& s : b.shapes)
            if (s.ghost) world.removeCollisionObject(s.ghost.get());
        if (b.rigid) world.removeRigidBody(b.rigid.get());
    }

    // Rebuilds the lists from scratch. They hold plain pointers, so this has to follow any change
    // to `bodies` before the next Step walks them. A kinematic body with nothing but triggers is
    // still listed in `kinematics`, so code using that list checks `rigid` or `motion` first.
    void RefreshRoles() {
        dynamics.clear();
        kinematics.clear();
        moving.clear();
        triggers.clear();
        for (auto& up : bodies) {
            if (!up) continue;
            Body& b = *up;
            if (b.kind == BodyKind::Dynamic && b.rigid) dynamics.push_back(&b);
            if (b.kind == BodyKind::Kinematic) kinematics.push_back(&b);
            if (b.kind != BodyKind::Static) moving.push_back(&b);
            for (int i = 0; i < static_cast<int>(b.shapes.size()); ++i)
                if (b.shapes[i].ghost) triggers.emplace_back(&b, i);
        }
    }

    // Places every trigger ghost of the body at the body pose.
    void PlaceGhosts(Body& b, const btTransform& bodyPose) {
        for (Shape& s : b.shapes)
            if (s.ghost) s.ghost->setWorldTransform(bodyPose * s.local);
    }

    // The library keeps static bodies marked as sleeping and a step refreshes the boxes of active
    // objects only, so the broadphase would go on looking at the old place without the explicit
    // updates.
    void PlaceStatic(Body& b) {
        if (b.rigid) {
            b.rigid->setWorldTransform(b.pose * b.offset);
            b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
            world.updateSingleAabb(b.rigid.get());
        }
        PlaceGhosts(b, b.pose);
        for (Shape& s : b.shapes)
            if (s.ghost) world.updateSingleAabb(s.ghost.get());
    }

    void ApplyMass(Body& b) {
        if (!b.IsDynamic()) return;
        btVector3 inertia(0, 0, 0);
        btCollisionShape* shape = b.rigid->getCollisionShape();
        if (b.compound && b.compound->getNumChildShapes() == 0) {
            // A body without solid shapes still falls and turns like a small ball.
            inertia.setValue(0.004f * b.mass, 0.004f * b.mass, 0.004f * b.mass);
        } else {
            shape->calculateLocalInertia(b.mass, inertia);
        }
        b.rigid->setMassProps(b.mass, inertia);
        // setMassProps stores the inertia in the body's own axes; the world-space tensor the
        // solver uses has to be recomputed from it.
        b.rigid->updateInertiaTensor();
    }

    // The flag keeps the world from putting its own gravity back on the body. Adding a body to the
    // world assigns that gravity, so Add calls this afterwards.
    void ApplyGravity(Body& b) {
        if (!b.IsDynamic()) return;
        int flags = b.rigid->getFlags();
        if (b.useGravity) {
            b.rigid->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
            b.rigid->setGravity(ToBt(Gravity));
        } else {
            b.rigid->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
            b.rigid->setGravity(btVector3(0, 0, 0));
        }
    }

    // Which of the body's shapes a manifold point or ray hit belongs to, from the compound child
    // index the library reports (-1 for plain shapes).
    ShapeRef Resolve(const btCollisionObject* co, int childIndex) const {
        // Relies on the tags Add sets: the user index is the body id, and the second index is the
        // shape for a ghost and -1 for a rigid body.
        BodyId id = static_cast<BodyId>(co->getUserIndex());
        int shape = co->getUserIndex2();
        if (shape >= 0) return {id, shape};  // a trigger ghost names its shape
        const Body* b = Find(id);
        if (!b) return {id, 0};
        if (b->compound) {
            // An index outside the compound's range falls back to the first solid shape, so a
            // caller gets an index it can use.
            if (childIndex >= 0 && childIndex < static_cast<int>(b->childToShape.size()))
                return {id, b->childToShape[childIndex]};
            return {id, b->childToShape.empty() ? 0 : b->childToShape.front()};
        }
        return {id, std::max(b->singleSolid, 0)};
    }

    // Contacts are read after the solver has run, when a dynamic body's velocity already includes
    // the bounce. The value Step saved beforehand gives the speed of the approach instead. For
    // kinematic bodies the library derives the velocity from the motion of the sub-step; static
    // ones count as still.
    Vec3 SubStepVelocityOf(const btCollisionObject* co) const {
        const Body* b = Find(static_cast<BodyId>(co->getUserIndex()));
        if (!b) return {};
        if (b->kind == BodyKind::Dynamic) return FromBt(b->subStepVelocity);
        if (b->kind == BodyKind::Kinematic && b->rigid) return FromBt(b->rigid->getLinearVelocity());
        return {};
    }

    void CollectTriggerOverlaps() {
        // A ghost's own cache lists who is near by bounding box but has no collision algorithm.
        // The matching pair in the world's main cache has it, and with it the contact points.
        btOverlappingPairCache* mainPairs = world.getPairCache();
        for (auto [body, index] : triggers) {
            btPairCachingGhostObject* ghost = body->shapes[index].ghost.get();
            ShapeRef self{body->id, index};
            btBroadphasePairArray& pairs = ghost->getOverlappingPairCache()->getOverlappingPairArray();
            for (int p = 0; p < pairs.size(); ++p) {
                btBroadphasePair* pair = mainPairs->findPair(pairs[p].m_pProxy0, pairs[p].m_pProxy1);
                if (!pair || !pair->m_algorithm) continue;
                manifoldScratch.resize(0);
                pair->m_algorithm->getAllContactManifolds(manifoldScratch);
                for (int m = 0; m < manifoldScratch.size(); ++m) {
                    btPersistentManifold* manifold = manifoldScratch[m];
                    bool ghostIsBody0 = manifold->getBody0() == ghost;
                    const btCollisionObject* other = ghostIsBody0 ? manifold->getBody1() : manifold->getBody0();
                    // A body's own trigger may well overlap its own solid part; that is not an
                    // event.
                    if (static_cast<BodyId>(other->getUserIndex()) == body->id) continue;
                    for (int c = 0; c < manifold->getNumContacts(); ++c) {
                        const btManifoldPoint& pt = manifold->getContactPoint(c);
                        // Manifolds also keep points that are close but still apart; a trigger
                        // counts from zero distance inward.
                        if (pt.getDistance() > 0) continue;
                        // The child index has to come from the other object's side of the point:
                        // m_index1 when the ghost is body 0, m_index0 otherwise.
                        ShapeRef o = Resolve(other, ghostIsBody0 ? pt.m_index1 : pt.m_index0);
                        // Two triggers meet once, named from the lower one.
                        events.AddOverlap(other->getUserIndex2() >= 0 ? Ordered(self, o) : PairKey{self, o});
                        break;
                    }
                    // Kept points go stale: a ball passing straight through keeps its entry point
                    // "inside" long after it left. Nothing pushes on a trigger, so each sub-step
                    // starts from fresh points instead.
                    manifold->clearManifold();
                }
            }
        }
    }

    // Sub-steps alone can still let a fast small sphere skip a thin volume between two samples;
    // test the path it took against each box or sphere trigger grown by its radius.
    void SweepSpheres() {
        // Needs sweepStart from before stepSimulation and the poses from after it, so Step calls
        // it once the ghosts have been placed anew. Trigger spheres of dynamic bodies are swept as
        // well as solid ones.
        for (Body* b : dynamics) {
            btTransform now = b->RigidPose();
            for (int i = 0; i < static_cast<int>(b->shapes.size()); ++i) {
                const Shape& s = b->shapes[i];
                if (s.desc.kind != ShapeKind::Sphere || !s.leaf) continue;
                btVector3 p0 = b->sweepStart[i];
                btVector3 p1 = now * s.local.getOrigin();
                float r = std::fabs(s.desc.radius);
                for (auto [tb, ti] : triggers) {
                    if (tb == b) continue;
                    const Shape& t = tb->shapes[ti];
                    const btTransform& tw = t.ghost->getWorldTransform();
                    bool hit = false;
                    if (t.desc.kind == ShapeKind::Box) {
                        // Moving both end points into the box's frame turns a rotated box into an
                        // axis-aligned one. Example: a sphere of radius 0.1 going from x = -1 to 1
                        // past a box of half thickness 0.05 tests against 0.15 and is inside for t
                        // from 0.425 to 0.575, a hit although neither end touches.
                        btTransform inv = tw.inverse();
                        btVector3 he(std::fabs(t.desc.halfExtents.x) + r, std::fabs(t.desc.halfExtents.y) + r,
                                     std::fabs(t.desc.halfExtents.z) + r);
                        hit = SegmentHitsBox(inv * p0, inv * p1, he);
                    } else if (t.desc.kind == ShapeKind::Sphere) {
                        // Two spheres meet when their centres are no further apart than the sum of
                        // their radii.
                        hit = SegmentNearPoint(p0, p1, tw.getOrigin(), std::fabs(t.desc.radius) + r);
                    }
                    if (!hit) continue;
                    ShapeRef self{tb->id, ti}, o{b->id, i};
                    events.AddOverlap(s.ghost ? Ordered(self, o) : PairKey{self, o});
                }
            }
        }
    }

    void CollectTouches() {
        const int n = dispatcher.getNumManifolds();
        for (int m = 0; m < n; ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            const btCollisionObject* o0 = manifold->getBody0();
            const btCollisionObject* o1 = manifold->getBody1();
            // Leaves out manifolds with a trigger ghost on either side; those belong to
            // CollectTriggerOverlaps.
            if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
            bool touching = false;
            for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
                touching = manifold->getContactPoint(c).getDistance() <= TouchSlop;
            if (!touching) continue;
            // The first point names the shapes for the whole manifold, whether or not that point
            // itself is within the slop.
            const btManifoldPoint& first = manifold->getContactPoint(0);
            ShapeRef r0 = Resolve(o0, first.m_index0), r1 = Resolve(o1, first.m_index1);
            // The lower shape becomes `a`, so a pair has the same key whichever way round the
            // library reports it. When the two trade places, normal and relative velocity have to
            // turn with them: if body 0 is shape 7:0 and body 1 is 3:0, then a is body 1, the
            // normal is negated and the velocity is v0 - v1, still b minus a.
            bool swapped = r1 < r0;
            SolidTouch t;
            t.key = swapped ? PairKey{r1, r0} : PairKey{r0, r1};
            for (int c = 0; c < manifold->getNumContacts(); ++c) {
                const btManifoldPoint& pt = manifold->getContactPoint(c);
                if (pt.getDistance() > TouchSlop) continue;
                // The library's normal points from body 1 toward body 0.
                Vec3 normal = FromBt(pt.m_normalWorldOnB);
                t.contacts.push_back({FromBt(pt.getPositionWorldOnB()), swapped ? -normal : normal});
            }
            Vec3 v0 = SubStepVelocityOf(o0), v1 = SubStepVelocityOf(o1);
            t.relativeVelocity = swapped ? v0 - v1 : v1 - v0;
            events.AddTouch(std::move(t));
        }
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
// Defined here rather than in the header because destroying the unique_ptr needs the complete
// Impl.
PhysicsWorld::~PhysicsWorld() = default;

// Builds leaves first, then joins the solid ones into a rigid body, then gives each trigger a
// ghost, and registers the body last. The id is the slot the final push_back will fill, plus one.
BodyId PhysicsWorld::Add(const BodyDesc& desc) {
    Impl& w = *impl_;
    auto body = std::make_unique<Body>();
    Body& b = *body;
    b.id = static_cast<BodyId>(w.bodies.size() + 1);
    b.kind = desc.kind;
    b.pose = ToBt(desc.position, desc.rotation);
    b.HoldAt(b.pose);
    b.mass = std::max(desc.mass, MinMass);
    b.drag = std::max(desc.drag, 0.0f);
    b.angularDrag = std::max(desc.angularDrag, 0.0f);
    b.useGravity = desc.useGravity;

    // Shapes first; meshes only where the library can collide them (alone, on a static body).
    int solidCount = 0;
    // Counted ahead of the main loop, so a mesh is refused for a solid neighbour that comes later
    // in the list as well.
    for (const ShapeDesc& d : desc.shapes)
        if (!d.isTrigger && d.kind != ShapeKind::Mesh) ++solidCount;
    // Every description keeps its slot, even if its shape is left out, so indices in events and
    // SetShapePose match BodyDesc::shapes.
    b.shapes.resize(desc.shapes.size());
    for (size_t i = 0; i < desc.shapes.size(); ++i) {
        Shape& s = b.shapes[i];
        s.desc = desc.shapes[i];
        s.local = ToBt(s.desc.center, s.desc.rotation);
        bool meshAllowed = s.desc.kind != ShapeKind::Mesh ||
                           (desc.kind == BodyKind::Static && !s.desc.isTrigger && solidCount == 0 && b.singleSolid < 0);
        if (!meshAllowed) continue;
        s.leaf = MakeLeaf(s.desc, s.mesh);
        if (!s.leaf) continue;
        // Marks the place as taken, so any further mesh on this body is refused.
        if (s.desc.kind == ShapeKind::Mesh) b.singleSolid = static_cast<int>(i);
    }
    std::vector<int> solids;
    for (int i = 0; i < static_cast<int>(b.shapes.size()); ++i)
        if (b.shapes[i].leaf && !b.shapes[i].desc.isTrigger) solids.push_back(i);

    btCollisionShape* solidShape = nullptr;
    if (solids.size() == 1) {
        // A lone solid needs no compound: its pose within the body goes into `offset`, and the
        // rigid frame sits at the shape's centre.
        b.singleSolid = solids[0];
        b.offset = b.shapes[solids[0]].local;
        solidShape = b.shapes[solids[0]].leaf.get();
    } else if (solids.size() > 1 || desc.kind == BodyKind::Dynamic) {
        // Dynamic bodies come here even without solid shapes: an empty compound still gives them a
        // rigid body that can fall and carry triggers.
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
        for (int i : solids) {
            // Read before the child is added, the count equals the index the child is about to
            // get.
            b.shapes[i].child = b.compound->getNumChildShapes();
            b.compound->addChildShape(b.shapes[i].local, b.shapes[i].leaf.get());
            b.childToShape.push_back(i);
        }
        solidShape = b.compound.get();
    }

    // Static and kinematic bodies without solids have no rigid body; their `pose` and ghosts do
    // all the work.
    if (solidShape) {
        // Zero mass is how the library recognises a body that forces cannot move.
        float mass = desc.kind == BodyKind::Dynamic ? b.mass : 0.0f;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, solidShape);
        if (desc.kind == BodyKind::Kinematic) {
            // The library reads a kinematic body's pose from its motion state in every step, so
            // Step and Teleport move it through this object.
            b.motion = std::make_unique<btDefaultMotionState>(b.pose * b.offset);
            info.m_motionState = b.motion.get();
        }
        info.m_startWorldTransform = b.pose * b.offset;
        info.m_restitution = desc.restitution;
        info.m_friction = desc.friction;
        // Drag is ours (see Step); the library's damping would clamp it to 1.
        info.m_linearDamping = 0;
        info.m_angularDamping = 0;
        b.rigid = std::make_unique<btRigidBody>(info);
        b.rigid->setUserIndex(static_cast<int>(b.id));
        // Sets the rigid body apart from trigger ghosts, whose second index is 0 or more.
        b.rigid->setUserIndex2(-1);
        b.rigid->setWorldTransform(b.pose * b.offset);
        b.rigid->setInterpolationWorldTransform(b.pose * b.offset);
        int group = StaticSolid;
        if (desc.kind == BodyKind::Kinematic) {
            b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            group = KinematicSolid;
        } else if (desc.kind == BodyKind::Dynamic) {
            group = DynamicSolid;
            b.rigid->setSleepingThresholds(0.1f, 0.2f);
        }
        w.world.addRigidBody(b.rigid.get(), group, MaskOf(group));
        // Has to follow addRigidBody, which hands the body the world's gravity and would overwrite
        // the setting of a body that wants none.
        if (desc.kind == BodyKind::Dynamic) {
            w.ApplyMass(b);
            w.ApplyGravity(b);
            b.rigid->setLinearVelocity(ToBt(desc.velocity));
            b.rigid->setAngularVelocity(ToBt(desc.angularVelocity));
            // A body that starts asleep drops the velocities given in its description.
            if (desc.asleep) {
                b.rigid->setLinearVelocity(btVector3(0, 0, 0));
                b.rigid->setAngularVelocity(btVector3(0, 0, 0));
                b.rigid->setActivationState(ISLAND_SLEEPING);
            }
        } else if (desc.kind == BodyKind::Kinematic) {
            // Zero mass makes addRigidBody treat the body as static and mark it asleep. The forced
            // form is needed, since a plain activate() skips static and kinematic objects.
            b.rigid->activate(true);
        }
    }

    for (int i = 0; i < static_cast<int>(b.shapes.size()); ++i) {
        Shape& s = b.shapes[i];
        // A trigger whose leaf was left out, such as a mesh, gets no ghost and reports nothing.
        if (!s.desc.isTrigger || !s.leaf) continue;
        s.ghost = std::make_unique<btPairCachingGhostObject>();
        s.ghost->setCollisionShape(s.leaf.get());
        // Never pushes, never sleeps (so a resting ball inside still counts), never joins islands.
        s.ghost->setCollisionFlags(s.ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                   btCollisionObject::CF_STATIC_OBJECT);
        s.ghost->setActivationState(DISABLE_DEACTIVATION);
        s.ghost->setUserIndex(static_cast<int>(b.id));
        s.ghost->setUserIndex2(i);
        s.ghost->setWorldTransform(b.pose * s.local);
        int group = desc.kind == BodyKind::Static ? StaticTrigger : MovingTrigger;
        w.world.addCollisionObject(s.ghost.get(), group, MaskOf(group));
    }
    // One entry per shape, so that shape indices work directly; Step fills them before the sweep
    // reads them.
    b.sweepStart.assign(b.shapes.size(), btVector3(0, 0, 0));

    // Moves the pointer, not the Body, so `b` stays valid below.
    w.bodies.push_back(std::move(body));
    w.RefreshRoles();
    return b.id;
}

// The world lets go of the objects before they are freed, and the role lists are rebuilt last
// because they still point at the freed body. The slot stays behind as null.
void PhysicsWorld::Remove(BodyId id) {
    Impl& w = *impl_;
    Body* b = w.Find(id);
    if (!b) return;
    w.Detach(*b);
    w.bodies[id - 1].reset();
    w.events.Forget(id);
    w.RefreshRoles();
}

bool PhysicsWorld::Contains(BodyId id) const { return impl_->Find(id) != nullptr; }

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(
        std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](auto& b) { return b != nullptr; }));
}

Vec3 PhysicsWorld::Position(BodyId id) const {
    const Body* b = impl_->Find(id);
    return b ? FromBt(b->RigidPose().getOrigin()) : Vec3{};
}

Quat PhysicsWorld::Rotation(BodyId id) const {
    const Body* b = impl_->Find(id);
    return b ? FromBt(b->RigidPose().getRotation()).Normalized() : Quat{};
}

void PhysicsWorld::Teleport(BodyId id, const Vec3& position, const Quat& rotation) {
    Impl& w = *impl_;
    Body* b = w.Find(id);
    if (!b) return;
    b->pose = ToBt(position, rotation);
    // Also drops a kinematic target set earlier, so the next Step does not sweep the body from its
    // old place to the new one.
    b->HoldAt(b->pose);
    b->kinematicVelocity.setValue(0, 0, 0);
    if (b->kind == BodyKind::Static) {
        w.PlaceStatic(*b);
        return;
    }
    if (b->rigid) {
        btTransform t = b->pose * b->offset;
        b->rigid->setWorldTransform(t);
        // Kinematic velocity comes from the difference between these two transforms; leaving the
        // old one would turn the jump into a huge speed.
        b->rigid->setInterpolationWorldTransform(t);
        if (b->motion) b->motion->setWorldTransform(t);
        // A sleeping body's box is not refreshed by the step, so it has to be done here.
        w.world.updateSingleAabb(b->rigid.get());
    }
    w.PlaceGhosts(*b, b->pose);
}

// Only stores the target: Step covers the distance over its sub-steps. The last call before a Step
// wins, and without a new call the body stands still.
void PhysicsWorld::SetKinematicTarget(BodyId id, const Vec3& position, const Quat& rotation) {
    Body* b = impl_->Find(id);
    if (!b || b->kind != BodyKind::Kinematic) return;
    b->toPos = ToBt(position);
    b->toRot = ToBt(rotation.Normalized());
}

void PhysicsWorld::SetShapePose(BodyId id, int shape, const Vec3& center, const Quat& rotation) {
    Impl& w = *impl_;
    Body* b = w.Find(id);
    if (!b || shape < 0 || shape >= static_cast<int>(b->shapes.size())) return;
    Shape& s = b->shapes[shape];
    // Taken before the offset changes, because RigidPose divides the old one out. Read later, the
    // same rigid transform would yield a different body pose and the body would appear to jump.
    btTransform bodyPose = b->RigidPose();
    s.desc.center = center;
    s.desc.rotation = rotation;
    s.local = ToBt(center, rotation);
    if (s.ghost) {
        s.ghost->setWorldTransform(bodyPose * s.local);
    } else if (b->compound && s.child >= 0) {
        b->compound->updateChildTransform(s.child, s.local, true);
    } else if (b->rigid && b->singleSolid == shape) {
        // The body stays put and the rigid frame moves, so its transform is rebuilt from the saved
        // body pose and the new offset.
        b->offset = s.local;
        btTransform t = bodyPose * b->offset;
        b->rigid->setWorldTransform(t);
        b->rigid->setInterpolationWorldTransform(t);
        if (b->motion) b->motion->setWorldTransform(t);
    }
    if (b->rigid) w.world.updateSingleAabb(b->rigid.get());
}

Vec3 PhysicsWorld::Velocity(BodyId id) const {
    const Body* b = impl_->Find(id);
    if (!b) return {};
    if (b->kind == BodyKind::Kinematic) return FromBt(b->kinematicVelocity);
    return b->rigid && b->kind == BodyKind::Dynamic ? FromBt(b->rigid->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::SetVelocity(BodyId id, const Vec3& v) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    b->rigid->activate(true);
    b->rigid->setLinearVelocity(ToBt(v));
}

Vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const Body* b = impl_->Find(id);
    return b && b->rigid && b->kind != BodyKind::Static ? FromBt(b->rigid->getAngularVelocity()) : Vec3{};
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const Vec3& w) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    b->rigid->activate(true);
    b->rigid->setAngularVelocity(ToBt(w));
}

void PhysicsWorld::AddForce(BodyId id, const Vec3& value, ForceMode mode) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    btRigidBody& r = *b->rigid;
    r.activate(true);
    switch (mode) {
        case ForceMode::Force: b->pendingForce += ToBt(value); break;
        // Multiplied by the mass now because the library divides by it later: 10 on a body of mass
        // 2 is stored as 20 newtons and comes out as 10 again.
        case ForceMode::Acceleration: b->pendingForce += ToBt(value) * b->mass; break;
        case ForceMode::Impulse: r.setLinearVelocity(r.getLinearVelocity() + ToBt(value) / b->mass); break;
        case ForceMode::VelocityChange: r.setLinearVelocity(r.getLinearVelocity() + ToBt(value)); break;
    }
}

void PhysicsWorld::Sleep(BodyId id) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    b->rigid->setLinearVelocity(btVector3(0, 0, 0));
    b->rigid->setAngularVelocity(btVector3(0, 0, 0));
    // Otherwise force gathered earlier would push the body if something woke it before the next
    // Step.
    b->pendingForce.setValue(0, 0, 0);
    b->rigid->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
    Body* b = impl_->Find(id);
    if (b && b->rigid && b->kind != BodyKind::Static) b->rigid->activate(true);
}

bool PhysicsWorld::IsSleeping(BodyId id) const {
    const Body* b = impl_->Find(id);
    return b && b->IsDynamic() && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    b->mass = std::max(mass, MinMass);
    // Inertia grows with mass, so both are set together.
    impl_->ApplyMass(*b);
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
    if (Body* b = impl_->Find(id)) b->drag = std::max(drag, 0.0f);
}

void PhysicsWorld::SetAngularDrag(BodyId id, float angularDrag) {
    if (Body* b = impl_->Find(id)) b->angularDrag = std::max(angularDrag, 0.0f);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    Body* b = impl_->Find(id);
    if (!b || b->useGravity == useGravity) return;
    b->useGravity = useGravity;
    impl_->ApplyGravity(*b);
    // A body asleep in mid-air would otherwise hang there after gravity is switched on.
    if (b->IsDynamic()) b->rigid->activate(true);
}

void PhysicsWorld::SetMaterial(BodyId id, float restitution, float friction) {
    Body* b = impl_->Find(id);
    if (!b || !b->rigid) return;
    b->rigid->setRestitution(restitution);
    b->rigid->setFriction(friction);
}

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    // Written this way round, the test also catches NaN. Nothing moves, and pending forces and
    // kinematic targets wait for the next real step.
    if (!(dt > 0)) {
        w.events.ClearEvents();
        return;
    }
    const float h = dt / SubSteps;

    // A kinematic body that is asked to move wakes (and so wakes what it touches); one that
    // stands still may fall asleep like any other body.
    for (Body* b : w.kinematics) {
        bool moves = !(b->toPos == b->fromPos) || !(b->toRot == b->fromRot);
        if (moves && b->rigid) b->rigid->activate(true);
        b->kinematicVelocity = (b->toPos - b->fromPos) / dt;
    }

    for (int k = 1; k <= SubSteps; ++k) {
        // Each pose is interpolated from the start of the tick, not from the previous sub-step, so
        // rounding does not add up. At k = SubSteps t is 1 and the target is reached.
        const float t = static_cast<float>(k) / SubSteps;
        for (Body* b : w.kinematics) {
            btVector3 p = b->fromPos.lerp(b->toPos, t);
            // With the rotation unchanged the pose already holds it, since Teleport and the end of
            // each tick leave both in agreement; moving the origin is enough.
            if (b->fromRot == b->toRot) b->pose.setOrigin(p);
            else b->pose = btTransform(b->fromRot.slerp(b->toRot, t), p);
            // Has to happen before stepSimulation, which picks up the new pose and derives the
            // velocity that pushes dynamic bodies.
            if (b->motion) b->motion->setWorldTransform(b->pose * b->offset);
            w.PlaceGhosts(*b, b->pose);
        }
        for (Body* b : w.dynamics) {
            btRigidBody& r = *b->rigid;
            btTransform pose = b->RigidPose();
            for (size_t i = 0; i < b->shapes.size(); ++i) b->sweepStart[i] = pose * b->shapes[i].local.getOrigin();
            if (r.isActive()) {
                // Drag takes a share of the speed per sub-step: drag 2 with h = 0.005 keeps 0.99
                // of it. The floor at 0 makes a very large drag stop the body rather than reverse
                // it.
                r.setLinearVelocity(r.getLinearVelocity() * std::max(0.0f, 1.0f - b->drag * h));
                r.setAngularVelocity(r.getAngularVelocity() * std::max(0.0f, 1.0f - b->angularDrag * h));
                // Applied anew in each sub-step because the library clears forces at the end of
                // stepSimulation.
                if (!b->pendingForce.isZero()) r.applyCentralForce(b->pendingForce);
            }
            b->subStepVelocity = r.getLinearVelocity();
        }

        // Zero as the maximum number of sub-steps makes the library advance by exactly h in one
        // go, with no time carried over and no interpolated poses.
        w.world.stepSimulation(h, 0, h);

        // Ghosts are separate objects and do not follow the rigid body by themselves. The sweep
        // below reads their poses, so they move first.
        for (Body* b : w.dynamics) w.PlaceGhosts(*b, b->RigidPose());
        w.CollectTriggerOverlaps();
        w.SweepSpheres();
        w.CollectTouches();
    }

    for (Body* b : w.kinematics) {
        // Lands exactly on the target and makes it the next start, so a body given no new target
        // has no velocity in the next tick.
        b->pose = btTransform(b->toRot, b->toPos);
        b->fromPos = b->toPos;
        b->fromRot = b->toRot;
    }
    // Clears sleeping bodies too, so a force lasts for one tick at most.
    for (Body* b : w.dynamics) b->pendingForce.setValue(0, 0, 0);
    w.events.EndStep();
}

const std::vector<TriggerEvent>& PhysicsWorld::TriggerEvents() const { return impl_->events.TriggerEvents(); }
const std::vector<ContactEvent>& PhysicsWorld::ContactEvents() const { return impl_->events.ContactEvents(); }

std::optional<RayHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& dir, float maxDistance,
                                            bool hitTriggers) const {
    Vec3 unit = dir.Normalized();
    // A zero direction has no unit vector, and the negated comparison turns away NaN as well as
    // zero and negative distances.
    if (unit == Vec3{} || !(maxDistance > 0)) return std::nullopt;
    float length = std::min(maxDistance, MaxRayLength);
    btVector3 from = ToBt(origin), to = ToBt(origin + unit * length);
    RayCallback cb(from, to, hitTriggers);
    cb.m_collisionFilterGroup = -1;
    cb.m_collisionFilterMask = -1;
    impl_->world.rayTest(from, to, cb);
    if (!cb.hasHit()) return std::nullopt;
    RayHit hit;
    hit.shape = impl_->Resolve(cb.m_collisionObject, cb.part);
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld.normalized());
    // The hit fraction refers to the ray as cast, so it is scaled by the capped length, not by
    // maxDistance: 0.25 on a ray of 40 is a distance of 10.
    hit.distance = cb.m_closestHitFraction * length;
    return hit;
}

}  // namespace eng
