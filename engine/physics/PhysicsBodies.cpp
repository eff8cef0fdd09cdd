// The physics world's bodies and shapes: building them on the simulation library, removing them,
// and reading or changing their poses, velocities, sleep and mass properties.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using bullet::Body;
using bullet::FromBt;
using bullet::Shape;
using bullet::ToBt;

namespace {

// Collision groups, set explicitly for every object (the library would file kinematic bodies
// with the static ones, and triggers would never see players). Masks decide which pairs the
// broadphase forms at all: static and kinematic solids never pair with each other, so 25
// standing players and 13 walls cost nothing.
constexpr int StaticSolid = 1 << 6;
// The groups use bits 6 to 10, above the library's built-in filter groups, which end at bit 5.
constexpr int KinematicSolid = 1 << 7;
constexpr int DynamicSolid = 1 << 8;
constexpr int StaticTrigger = 1 << 9;
constexpr int MovingTrigger = 1 << 10;

// The broadphase pairs two objects only if each one's mask holds the other's group, so the table
// must stay symmetric: a bit added to one case needs its partner in the other. Two static triggers
// never pair, nor do a static trigger and a static solid. The default case is MovingTrigger.
int MaskOf(int group) {
    switch (group) {
        case StaticSolid: return DynamicSolid;
        case KinematicSolid: return DynamicSolid | StaticTrigger | MovingTrigger;
        case DynamicSolid: return StaticSolid | KinematicSolid | DynamicSolid | StaticTrigger | MovingTrigger;
        case StaticTrigger: return KinematicSolid | DynamicSolid | MovingTrigger;
        default: return KinematicSolid | DynamicSolid | StaticTrigger | MovingTrigger;
    }
}

// The library takes mass 0 to mean immovable, and AddForce divides by the mass, so a dynamic body
// must stay above zero.
constexpr float MinMass = 1e-6f;

// Builds the library shape for one description, without its local pose, which the caller applies.
// Returns null for a mesh with no usable triangle. Sizes lose their sign and are held to at least
// 1e-4, so a mirrored or flattened object still gives a valid shape.
std::unique_ptr<btCollisionShape> MakeLeaf(const ShapeDesc& d, std::unique_ptr<btTriangleMesh>& meshOut) {
    switch (d.kind) {
        case ShapeKind::Box: {
            btVector3 he(std::max(std::fabs(d.halfExtents.x), 1e-4f), std::max(std::fabs(d.halfExtents.y), 1e-4f),
                         std::max(std::fabs(d.halfExtents.z), 1e-4f));
            auto box = std::make_unique<btBoxShape>(he);
            // The margin lives inside the box; thin walls need a thinner one.
            float smallest = std::min({he.x(), he.y(), he.z()});
            // Half the smallest half extent leaves a core of positive thickness: at 0.02 the
            // margin becomes 0.01.
            if (smallest < 2 * box->getMargin()) box->setMargin(smallest * 0.5f);
            return box;
        }
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(std::max(std::fabs(d.radius), 1e-4f));
        case ShapeKind::Capsule: {
            float r = std::max(std::fabs(d.radius), 1e-4f);
            // The library measures a capsule between the centres of its caps, the description from
            // end to end. Height 2 with radius 0.5 gives 1; height 0.6 with the same radius gives
            // 0, which is a ball of diameter 1.
            float cylinder = std::max(0.0f, std::fabs(d.height) - 2 * r);
            if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
        case ShapeKind::Mesh: {
            auto mesh = std::make_unique<btTriangleMesh>();
            const int n = static_cast<int>(d.vertices.size());
            // Leftover indices that do not fill a triangle are ignored: with 7 indices the loop
            // takes those at 0 and 3 and stops.
            for (size_t t = 0; t + 2 < d.triangles.size(); t += 3) {
                int i0 = d.triangles[t], i1 = d.triangles[t + 1], i2 = d.triangles[t + 2];
                // A triangle with an index outside the vertex list is dropped on its own; the rest
                // of the mesh is kept.
                if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
                mesh->addTriangle(ToBt(d.vertices[i0]), ToBt(d.vertices[i1]), ToBt(d.vertices[i2]));
            }
            if (mesh->getNumTriangles() == 0) return nullptr;
            auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
            // The shape only points at the triangle data, so the caller must keep the mesh alive
            // for as long as the shape.
            meshOut = std::move(mesh);
            return shape;
        }
    }
    return nullptr;
}

}  // namespace

PhysicsWorld::Impl::Impl() {
    // Without this callback the pair-caching ghost objects used for triggers would never be told
    // of their overlaps.
    broadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&ghostCallback);
    world.setGravity(ToBt(Gravity));
    // Objects that move are active; static ones get their boxes refreshed when teleported.
    world.setForceUpdateAllAabbs(false);
}

// The library world holds raw pointers to the objects the bodies own, so each is taken out while
// both sides still exist. Removed bodies leave null slots.
PhysicsWorld::Impl::~Impl() {
    for (auto& b : bodies)
        if (b) Detach(*b);
}

void PhysicsWorld::Impl::Detach(Body& b) {
    for (Shape& s : b.shapes)
        if (s.ghost) world.removeCollisionObject(s.ghost.get());
    if (b.rigid) world.removeRigidBody(b.rigid.get());
    // What the world and dispatcher remember is dropped whenever the set of objects changes, here
    // as in Add.
    world.ForgetAll();
    dispatcher.ForgetAll();
}

// Rebuilds the role lists from scratch. They hold raw pointers into `bodies`, so this must follow
// each addition or removal. The pointers survive growth of the vector because each body is
// allocated separately. A kinematic body appears in both kinematics and moving, and a body has one
// entry in triggers for each ghost.
void PhysicsWorld::Impl::RefreshRoles() {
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

void PhysicsWorld::Impl::PlaceGhosts(Body& b, const btTransform& bodyPose) {
    for (Shape& s : b.shapes)
        if (s.ghost) s.PlaceGhostOn(bodyPose);
}

// Moves a static body's objects to b.pose. The transforms must be set before the boxes are
// updated, since each box is computed from the current transform and the world does not refresh
// idle objects by itself.
void PhysicsWorld::Impl::PlaceStatic(Body& b) {
    if (b.rigid) {
        b.rigid->setWorldTransform(b.pose * b.offset);
        b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
        world.updateSingleAabb(b.rigid.get());
    }
    PlaceGhosts(b, b.pose);
    for (Shape& s : b.shapes)
        if (s.ghost) world.updateSingleAabb(s.ghost.get());
}

// Sets mass and inertia together, because the inertia scales with the mass.
void PhysicsWorld::Impl::ApplyMass(Body& b) {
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
    // The world-space tensor is derived from the local inertia and the rotation, so it has to be
    // recomputed after the change.
    b.rigid->updateInertiaTensor();
}

// The flag stops the world from giving the body its own gravity again, for example when it is
// added; the explicit setGravity changes the value already stored in the body.
void PhysicsWorld::Impl::ApplyGravity(Body& b) {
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

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

// Builds the shapes first, then one rigid object for all the solid ones, then one ghost for each
// trigger, and files the body last. A body may end up with no rigid object at all, when it is
// static or kinematic and has no usable solid shape.
BodyId PhysicsWorld::Add(const BodyDesc& desc) {
    Impl& w = *impl_;
    auto body = std::make_unique<Body>();
    Body& b = *body;
    // Ids are slot number plus one, so 0 is never handed out. Remove empties a slot without
    // erasing it, so ids are not reused. Nothing may be added to `bodies` between here and the
    // push_back below.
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
    for (const ShapeDesc& d : desc.shapes)
        if (!d.isTrigger && d.kind != ShapeKind::Mesh) ++solidCount;
    // Each description keeps its slot even if its shape is left out, so shape numbers match the
    // caller's list.
    b.shapes.resize(desc.shapes.size());
    for (size_t i = 0; i < desc.shapes.size(); ++i) {
        Shape& s = b.shapes[i];
        s.desc = desc.shapes[i];
        s.local = ToBt(s.desc.center, s.desc.rotation);
        // A mesh gets in only if no other kind of solid is present and no earlier mesh was
        // accepted. A static body with a mesh and a box keeps just the box; one with two valid
        // meshes keeps the first.
        bool meshAllowed = s.desc.kind != ShapeKind::Mesh ||
                           (desc.kind == BodyKind::Static && !s.desc.isTrigger && solidCount == 0 && b.singleSolid < 0);
        if (!meshAllowed) continue;
        s.leaf = MakeLeaf(s.desc, s.mesh);
        if (!s.leaf) continue;
        if (s.desc.kind == ShapeKind::Mesh) b.singleSolid = static_cast<int>(i);
    }
    std::vector<int> solids;
    for (int i = 0; i < static_cast<int>(b.shapes.size()); ++i)
        if (b.shapes[i].leaf && !b.shapes[i].desc.isTrigger) solids.push_back(i);

    btCollisionShape* solidShape = nullptr;
    // A lone solid shape is used directly, without a compound. Its local pose then moves into
    // `offset`, and the rigid object sits at pose * offset instead of at the body's own pose.
    if (solids.size() == 1) {
        b.singleSolid = solids[0];
        b.offset = b.shapes[solids[0]].local;
        solidShape = b.shapes[solids[0]].leaf.get();
    } else if (solids.size() > 1 || desc.kind == BodyKind::Dynamic) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
        for (int i : solids) {
            // The child number must be read before the shape is added. For a trigger, a box and a
            // sphere in that order, the box becomes child 0 and the sphere child 1, and
            // childToShape is {1, 2}.
            b.shapes[i].child = b.compound->getNumChildShapes();
            b.compound->addChildShape(b.shapes[i].local, b.shapes[i].leaf.get());
            b.childToShape.push_back(i);
        }
        solidShape = b.compound.get();
    }

    if (solidShape) {
        // Mass 0 is how the library is told that a body does not respond to forces.
        float mass = desc.kind == BodyKind::Dynamic ? b.mass : 0.0f;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, solidShape);
        if (desc.kind == BodyKind::Kinematic) {
            // The library reads a kinematic body's pose from its motion state as it steps, so one
            // is needed here.
            b.motion = std::make_unique<bullet::KinematicMotion>(b.pose * b.offset);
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
        // Ghosts carry their shape number in this index; a rigid object can stand for several
        // shapes, so it carries -1.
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
        if (desc.kind == BodyKind::Dynamic) {
            // Mass and gravity come after addRigidBody, which assigns the world's gravity to a
            // dynamic body and would otherwise override useGravity = false.
            w.ApplyMass(b);
            w.ApplyGravity(b);
            b.rigid->setLinearVelocity(ToBt(desc.velocity));
            b.rigid->setAngularVelocity(ToBt(desc.angularVelocity));
            if (desc.asleep) {
                // A body that starts asleep drops the velocities given in the description.
                b.rigid->setLinearVelocity(btVector3(0, 0, 0));
                b.rigid->setAngularVelocity(btVector3(0, 0, 0));
                b.rigid->setActivationState(ISLAND_SLEEPING);
            }
        } else if (desc.kind == BodyKind::Kinematic) {
            // The library ignores activate() on static and kinematic objects unless it is forced,
            // hence the true.
            b.rigid->activate(true);
        }
    }

    for (int i = 0; i < static_cast<int>(b.shapes.size()); ++i) {
        Shape& s = b.shapes[i];
        // Each trigger shape has a ghost of its own, so overlaps can be told apart by shape; the
        // two user indices lead back to the body and the shape.
        if (!s.desc.isTrigger || !s.leaf) continue;
        s.ghost = std::make_unique<btPairCachingGhostObject>();
        s.ghost->setCollisionShape(s.leaf.get());
        // Never pushes, never sleeps (so a resting ball inside still counts), never joins islands.
        s.ghost->setCollisionFlags(s.ghost->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                   btCollisionObject::CF_STATIC_OBJECT);
        s.ghost->setActivationState(DISABLE_DEACTIVATION);
        s.ghost->setUserIndex(static_cast<int>(b.id));
        s.ghost->setUserIndex2(i);
        // The ghost is placed before it is added, since adding it computes its first broadphase
        // box from its transform.
        s.PlaceGhost(b.pose * s.local);
        int group = desc.kind == BodyKind::Static ? StaticTrigger : MovingTrigger;
        w.world.addCollisionObject(s.ghost.get(), group, MaskOf(group));
    }
    b.sweepStart.assign(b.shapes.size(), btVector3(0, 0, 0));
    w.world.ForgetAll();
    w.dispatcher.ForgetAll();

    w.bodies.push_back(std::move(body));
    w.RefreshRoles();
    return b.id;
}

// The objects must leave the library world before reset() frees them, and the role lists are
// rebuilt only once the slot is null. Other bodies keep their ids. An unknown id is ignored.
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
    // Counts the filled slots, because the vector's size includes removed bodies.
    return static_cast<size_t>(
        std::count_if(impl_->bodies.begin(), impl_->bodies.end(), [](auto& b) { return b != nullptr; }));
}

// An unknown id gives the origin, which a real body may also have; Contains tells them apart.
Vec3 PhysicsWorld::Position(BodyId id) const {
    const Body* b = impl_->Find(id);
    return b ? FromBt(b->RigidPose().getOrigin()) : Vec3{};
}

Quat PhysicsWorld::Rotation(BodyId id) const {
    const Body* b = impl_->Find(id);
    return b ? FromBt(b->RigidPose().getRotation()).Normalized() : Quat{};
}

// Jumps to a pose without travelling there. The reported kinematic velocity is cleared so that the
// jump does not count as speed, while a dynamic body keeps its velocities and is not woken.
void PhysicsWorld::Teleport(BodyId id, const Vec3& position, const Quat& rotation) {
    Impl& w = *impl_;
    Body* b = w.Find(id);
    if (!b) return;
    b->pose = ToBt(position, rotation);
    b->HoldAt(b->pose);
    b->placed = false;
    b->kinematicVelocity.setValue(0, 0, 0);
    if (b->kind == BodyKind::Static) {
        w.PlaceStatic(*b);
        return;
    }
    if (b->rigid) {
        btTransform t = b->pose * b->offset;
        b->rigid->setWorldTransform(t);
        b->rigid->setInterpolationWorldTransform(t);
        // Otherwise the next step would read the old pose from the motion state and put the body
        // back.
        if (b->motion) b->motion->setWorldTransform(t);
        w.world.updateSingleAabb(b->rigid.get());
    }
    w.PlaceGhosts(*b, b->pose);
}

// Only records where the body should go; nothing moves here, and a second call replaces the first
// target. Other kinds of body ignore it.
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
    b->placed = false;
    // Taken before local and offset change, because the new transforms below are built on the
    // body's current pose.
    btTransform bodyPose = b->RigidPose();
    s.desc.center = center;
    s.desc.rotation = rotation;
    s.local = ToBt(center, rotation);
    s.onBody.Forget();
    if (s.ghost) {
        s.PlaceGhost(bodyPose * s.local);
    } else if (b->compound && s.child >= 0) {
        // The true makes the compound recompute its bounds, which the box update at the end relies
        // on.
        b->compound->updateChildTransform(s.child, s.local, true);
        w.world.ForgetBox(*b->rigid);
        w.dispatcher.ForgetObject(*b->rigid);
    } else if (b->rigid && b->singleSolid == shape) {
        // The body stays put while its rigid object shifts: with an unrotated body at x = 5 and
        // the centre moved from 0 to 1, the offset becomes 1 and the rigid object moves to x = 6.
        b->offset = s.local;
        b->target.Forget();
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
    // A kinematic body reports the velocity kept beside it, not the library's; a static one
    // reports zero.
    if (b->kind == BodyKind::Kinematic) return FromBt(b->kinematicVelocity);
    return b->rigid && b->kind == BodyKind::Dynamic ? FromBt(b->rigid->getLinearVelocity()) : Vec3{};
}

void PhysicsWorld::SetVelocity(BodyId id, const Vec3& v) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    // A sleeping body is not moved by the step, so it is woken for the new velocity to show.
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

// Force and Acceleration collect in pendingForce, while the other two change the velocity at once.
// For mass 2 and value 10, Force adds 10 and Acceleration 20 to the pending force; Impulse adds 5
// and VelocityChange 10 to the velocity.
void PhysicsWorld::AddForce(BodyId id, const Vec3& value, ForceMode mode) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    btRigidBody& r = *b->rigid;
    r.activate(true);
    switch (mode) {
        case ForceMode::Force: b->pendingForce += ToBt(value); break;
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
    // Force gathered before the call is dropped, so it cannot act after a later wake-up.
    b->pendingForce.setValue(0, 0, 0);
    b->rigid->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::WakeUp(BodyId id) {
    Body* b = impl_->Find(id);
    if (b && b->rigid && b->kind != BodyKind::Static) b->rigid->activate(true);
}

// False for static, kinematic and unknown bodies alike.
bool PhysicsWorld::IsSleeping(BodyId id) const {
    const Body* b = impl_->Find(id);
    return b && b->IsDynamic() && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

// Recomputes the inertia as well. Acceleration already gathered in pendingForce was scaled by the
// old mass and stays so.
void PhysicsWorld::SetMass(BodyId id, float mass) {
    Body* b = impl_->Find(id);
    if (!b || !b->IsDynamic()) return;
    b->mass = std::max(mass, MinMass);
    impl_->ApplyMass(*b);
}

void PhysicsWorld::SetDrag(BodyId id, float drag) {
    // Stored for any kind of body and not passed to the library, whose own damping is kept at 0.
    if (Body* b = impl_->Find(id)) b->drag = std::max(drag, 0.0f);
}

void PhysicsWorld::SetAngularDrag(BodyId id, float angularDrag) {
    if (Body* b = impl_->Find(id)) b->angularDrag = std::max(angularDrag, 0.0f);
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    Body* b = impl_->Find(id);
    // Setting the same value again returns early, so repeated calls do not keep the body awake.
    if (!b || b->useGravity == useGravity) return;
    b->useGravity = useGravity;
    impl_->ApplyGravity(*b);
    // A body asleep in mid-air would otherwise stay there after gravity is turned on.
    if (b->IsDynamic()) b->rigid->activate(true);
}

// One material covers all solid shapes of the body; without a rigid object there is nothing to
// set.
void PhysicsWorld::SetMaterial(BodyId id, float restitution, float friction) {
    Body* b = impl_->Find(id);
    if (!b || !b->rigid) return;
    b->rigid->setRestitution(restitution);
    b->rigid->setFriction(friction);
}

}  // namespace eng
