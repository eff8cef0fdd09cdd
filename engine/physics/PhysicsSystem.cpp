// The engine's physics: groups colliders into bodies, keeps the world's bodies in step with the
// components and transforms, and turns the world's reports into per-object events.
//
// A group is what becomes one body in the world: a Rigidbody with every collider on its object
// and on children without a Rigidbody of their own, or the colliders of one object without any
// (a static body), or one static mesh collider alone. Groups are worked out again whenever a
// collider or rigidbody comes or goes; bodies are (re)built lazily at the next step.
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

PhysicsSystem*& ActiveSlot() {
    static PhysicsSystem* active = nullptr;
    return active;
}

// A kinematic body asked to move further than this in one step is placed there, not swept:
// a player reset to the kick-off spot must not plough through the ball on the way.
constexpr float TeleportDistance = 1.0f;

Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vec3 Mul(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Changes whenever the transform or any ancestor is written or the chain changes shape.
unsigned PoseStamp(const Transform& t) {
    unsigned s = 0;
    for (const Transform* p = &t; p; p = p->Parent()) s = s * 31u + p->ChangeCount() + 1u;
    return s;
}

bool InScene(const Collider& c) {
    return c.IsAlive() && c.enabled && c.Owner().IsAlive() && c.Owner().ActiveInHierarchy();
}

// The shape of a collider in its group's body frame. Mesh data is copied only when asked.
ShapeDesc Describe(const Collider& c, const GameObject& root, bool withMesh) {
    ShapeDesc d;
    const Transform& t = c.Owner().transform;
    const Vec3 scale = t.LossyScale();
    const Vec3 s = Abs(scale);
    d.kind = c.Kind();
    d.isTrigger = c.isTrigger;
    switch (d.kind) {
        case ShapeKind::Box: d.halfExtents = Mul(static_cast<const BoxCollider&>(c).size, s) * 0.5f; break;
        case ShapeKind::Sphere:
            d.radius = static_cast<const SphereCollider&>(c).radius * std::max({s.x, s.y, s.z});
            break;
        case ShapeKind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            d.axis = std::clamp(cap.direction, 0, 2);
            float along = d.axis == 0 ? s.x : d.axis == 1 ? s.y : s.z;
            float across = d.axis == 0 ? std::max(s.y, s.z) : d.axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
            d.radius = cap.radius * across;
            d.height = cap.height * along;
            break;
        }
        case ShapeKind::Mesh:
            if (withMesh) {
                const auto& mesh = static_cast<const MeshCollider&>(c);
                d.vertices.reserve(mesh.vertices.size());
                for (const Vec3& v : mesh.vertices) d.vertices.push_back(Mul(v, scale));
                d.triangles = mesh.triangles;
            }
            break;
    }
    if (&c.Owner() == &root) {
        d.center = Mul(c.center, scale);
    } else {
        const Quat inv = root.transform.Rotation().Inverse();
        d.center = inv * (t.TransformPoint(c.center) - root.transform.Position());
        d.rotation = (inv * t.Rotation()).Normalized();
    }
    return d;
}

// Everything Describe reads from one collider besides mesh data: its own fields and, for a
// collider on the body's root, the object's scale; for one on a child, the local pose of every
// transform from its object up to the top of the hierarchy (change counts, which every write
// bumps). Equal inputs describe equal shapes.
struct ShapeInputs {
    const Collider* collider = nullptr;
    ShapeKind kind = ShapeKind::Box;
    bool isTrigger = false;
    bool onRoot = false;
    Vec3 center, size, scale;
    float radius = 0, height = 0;
    int direction = 0;
    size_t chainEnd = 0;  // end of a child's transforms in the group's chain list

    // The collider is the one read (so of the same kind) and its fields still hold.
    bool SameFields(const Collider& c) const {
        if (collider != &c || isTrigger != c.isTrigger || !(center == c.center)) return false;
        switch (kind) {
            case ShapeKind::Box: return size == static_cast<const BoxCollider&>(c).size;
            case ShapeKind::Sphere: return radius == static_cast<const SphereCollider&>(c).radius;
            case ShapeKind::Capsule: {
                const auto& cap = static_cast<const CapsuleCollider&>(c);
                return radius == cap.radius && height == cap.height && direction == cap.direction;
            }
            case ShapeKind::Mesh: return false;
        }
        return false;
    }

    void Read(const Collider& c, const GameObject& root) {
        collider = &c;
        kind = c.Kind();
        isTrigger = c.isTrigger;
        center = c.center;
        onRoot = &c.Owner() == &root;
        if (onRoot) scale = c.Owner().transform.LossyScale();
        switch (kind) {
            case ShapeKind::Box: size = static_cast<const BoxCollider&>(c).size; break;
            case ShapeKind::Sphere: radius = static_cast<const SphereCollider&>(c).radius; break;
            case ShapeKind::Capsule: {
                const auto& cap = static_cast<const CapsuleCollider&>(c);
                radius = cap.radius;
                height = cap.height;
                direction = cap.direction;
                break;
            }
            case ShapeKind::Mesh: break;
        }
    }
};

struct ChainLink {
    const Transform* transform = nullptr;
    unsigned changes = 0;
    bool operator==(const ChainLink&) const = default;
};

bool SameMesh(const Collider& c, const ShapeDesc& built, const Vec3& scale) {
    const auto& mesh = static_cast<const MeshCollider&>(c);
    if (mesh.triangles != built.triangles || mesh.vertices.size() != built.vertices.size()) return false;
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        if (!(Mul(mesh.vertices[i], scale) == built.vertices[i])) return false;
    return true;
}

}  // namespace

struct PhysicsSystem::Impl {
    struct Group {
        GameObject* root = nullptr;
        Rigidbody* rb = nullptr;
        const Collider* meshOwner = nullptr;
        std::vector<Collider*> members;  // registration order
        // What the world holds for it.
        BodyId body = 0;
        BodyKind kind = BodyKind::Static;
        std::vector<Collider*> built;   // shape index -> collider
        std::vector<ShapeDesc> shapes;  // as built (poses kept up to date)
        unsigned stamp = 0;
        Vec3 target;
        // Rigidbody fields as last given to the world.
        float mass = 0, drag = 0, angularDrag = 0, bounciness = 0;
        bool useGravity = true;
        // What the built shapes were last compared against; empty when they must be described
        // again (a mesh among them, or nothing recorded yet).
        std::vector<ShapeInputs> inputs;
        std::vector<ChainLink> chain;
    };

    PhysicsSystem* self = nullptr;
    PhysicsSystem* previous = nullptr;
    PhysicsWorld world;
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> rigidbodies;
    std::vector<std::unique_ptr<Group>> groups;
    std::vector<Group*> byBody;  // indexed by body id
    bool regroup = false;
    std::vector<PhysicsEvent> events;
    std::vector<Collider*> liveScratch;
    std::vector<ShapeDesc> shapeScratch;

    Collider* ColliderOf(ShapeRef r) const {
        if (r.body >= byBody.size() || !byBody[r.body]) return nullptr;
        const Group& g = *byBody[r.body];
        return r.shape >= 0 && r.shape < static_cast<int>(g.built.size()) ? g.built[r.shape] : nullptr;
    }

    Rigidbody* BodyFor(const Collider& c) const {
        for (const Transform* t = &c.Owner().transform; t; t = t->Parent())
            for (const auto& comp : t->Owner().Components())
                if (comp->IsAlive())
                    if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->system_ == self) return rb;
        return nullptr;
    }

    void Unbuild(Group& g) {
        if (!g.body) return;
        if (g.rb && g.rb->body_ == g.body) {
            if (g.kind == BodyKind::Dynamic) {
                g.rb->velocity_ = world.Velocity(g.body);
                g.rb->angularVelocity_ = world.AngularVelocity(g.body);
                g.rb->asleep_ = world.IsSleeping(g.body);
            }
            g.rb->body_ = 0;
        }
        world.Remove(g.body);
        byBody[g.body] = nullptr;
        g.body = 0;
        g.built.clear();
        g.shapes.clear();
        g.inputs.clear();
        g.chain.clear();
    }

    static void RecordInputs(Group& g, const std::vector<Collider*>& live) {
        g.inputs.clear();
        g.chain.clear();
        for (const Collider* c : live)
            if (c->Kind() == ShapeKind::Mesh) return;  // mesh data is compared in full every step
        // A shape that does not equal itself (a NaN somewhere) is rebuilt every step, as before.
        for (const ShapeDesc& d : g.shapes)
            if (!(d.halfExtents == d.halfExtents && d.radius == d.radius && d.height == d.height &&
                  d.center == d.center && d.rotation == d.rotation))
                return;
        for (const Collider* c : live) {
            ShapeInputs in;
            in.Read(*c, *g.root);
            if (!in.onRoot)
                for (const Transform* t = &c->Owner().transform; t; t = t->Parent())
                    g.chain.push_back({t, t->ChangeCount()});
            in.chainEnd = g.chain.size();
            g.inputs.push_back(in);
        }
    }

    void Regroup() {
        regroup = false;
        std::vector<std::unique_ptr<Group>> next;
        std::unordered_map<const void*, Group*> byKey;
        auto make = [&](const void* key, GameObject* root, Rigidbody* rb, const Collider* mesh) {
            next.push_back(std::make_unique<Group>());
            Group* g = next.back().get();
            g->root = root;
            g->rb = rb;
            g->meshOwner = mesh;
            byKey[key] = g;
            return g;
        };
        for (Rigidbody* rb : rigidbodies)
            if (rb->IsAlive()) make(&rb->Owner(), &rb->Owner(), rb, nullptr);
        for (Collider* c : colliders) {
            if (!c->IsAlive()) continue;
            Rigidbody* rb = BodyFor(*c);
            if (rb && !rb->IsAlive()) rb = nullptr;
            const bool ownMesh = !rb && c->Kind() == ShapeKind::Mesh;
            const void* key = rb        ? static_cast<const void*>(&rb->Owner())
                              : ownMesh ? static_cast<const void*>(c)
                                        : &c->Owner();
            auto it = byKey.find(key);
            Group* g = it != byKey.end() ? it->second : make(key, &c->Owner(), nullptr, ownMesh ? c : nullptr);
            g->members.push_back(c);
        }
        // Groups that did not change keep their bodies; the rest are rebuilt at the next step.
        for (auto& g : next) {
            for (auto& old : groups) {
                if (!old || old->root != g->root || old->rb != g->rb || old->meshOwner != g->meshOwner ||
                    old->members != g->members)
                    continue;
                g = std::move(old);
                break;
            }
        }
        for (auto& old : groups)
            if (old) Unbuild(*old);
        groups = std::move(next);
        for (auto& g : groups)
            if (g->body) byBody[g->body] = g.get();
    }

    void Build(Group& g, BodyKind kind) {
        BodyDesc d;
        d.kind = kind;
        d.position = g.root->transform.Position();
        d.rotation = g.root->transform.Rotation();
        d.shapes.reserve(liveScratch.size());
        for (Collider* c : liveScratch) d.shapes.push_back(Describe(*c, *g.root, true));
        if (Rigidbody* rb = g.rb) {
            d.mass = g.mass = rb->mass;
            d.drag = g.drag = rb->drag;
            d.angularDrag = g.angularDrag = rb->angularDrag;
            d.useGravity = g.useGravity = rb->useGravity;
            g.bounciness = rb->bounciness;
            if (kind == BodyKind::Dynamic) {
                d.restitution = rb->bounciness;
                d.velocity = rb->velocity_;
                d.angularVelocity = rb->angularVelocity_;
                d.asleep = rb->asleep_;
            }
        }
        g.kind = kind;
        g.body = world.Add(d);
        g.built = liveScratch;
        g.shapes = std::move(d.shapes);
        g.stamp = PoseStamp(g.root->transform);
        g.target = d.position;
        if (byBody.size() <= g.body) byBody.resize(g.body + 1, nullptr);
        byBody[g.body] = &g;
        if (Rigidbody* rb = g.rb) {
            rb->body_ = g.body;
            if (kind == BodyKind::Dynamic && !(rb->pendingForce_ == Vec3{}))
                world.AddForce(g.body, rb->pendingForce_, ForceMode::Force);
            rb->pendingForce_ = Vec3{};
        }
    }

    static BodyKind KindOf(const Group& g) {
        return g.rb ? (g.rb->isKinematic ? BodyKind::Kinematic : BodyKind::Dynamic) : BodyKind::Static;
    }
    static bool Active(const Group& g) {
        return !g.rb || (g.rb->IsAlive() && g.rb->Owner().IsAlive() && g.rb->Owner().ActiveInHierarchy());
    }

    // The common case, in one pass and without gathering the live colliders: the body exists,
    // its colliders in the scene are exactly the built ones, in order, and each reads exactly as
    // when the shapes were last described. Inputs are recorded for every built collider or for
    // none, and never for an empty list, so the body has shapes and nothing would drop it.
    // `stamp == g.stamp` says no transform from the root up has been written since the group's
    // stamp was taken (which is never before its inputs were read); the root's scale then holds.
    static bool Standing(const Group& g, unsigned stamp) {
        if (!g.body || g.inputs.empty() || g.inputs.size() != g.built.size() || g.kind != KindOf(g) || !Active(g))
            return false;
        const bool poseKept = stamp == g.stamp;
        const size_t count = g.built.size();
        size_t n = 0, link = 0;
        for (Collider* c : g.members) {
            if (!InScene(*c)) continue;
            if (n == count || g.built[n] != c) return false;
            const ShapeInputs& in = g.inputs[n++];
            if (!in.SameFields(*c)) return false;
            const Transform& own = c->Owner().transform;
            if (in.onRoot) {
                if (!poseKept && !(own.LossyScale() == in.scale)) return false;
                continue;
            }
            for (const Transform* t = &own; t; t = t->Parent(), ++link)
                if (link >= in.chainEnd || !(g.chain[link] == ChainLink{t, t->ChangeCount()})) return false;
            if (link != in.chainEnd) return false;
        }
        return n == count;
    }

    // Builds, rebuilds or drops the group's body so that it matches the components. Returns
    // whether a body exists afterwards.
    bool Reconcile(Group& g, unsigned stamp) {
        if (Standing(g, stamp)) return true;
        const BodyKind kind = KindOf(g);
        const bool active = Active(g);
        liveScratch.clear();
        shapeScratch.clear();
        if (active)
            for (Collider* c : g.members)
                if (InScene(*c)) liveScratch.push_back(c);
        // A dynamic body without colliders still falls; a static or kinematic one is nothing.
        if (!active || (liveScratch.empty() && kind != BodyKind::Dynamic)) {
            Unbuild(g);
            return false;
        }
        for (Collider* c : liveScratch) shapeScratch.push_back(Describe(*c, *g.root, false));
        if (g.body) {
            bool same = g.kind == kind && g.built == liveScratch;
            bool posesOnly = true;
            for (size_t i = 0; same && i < shapeScratch.size(); ++i) {
                ShapeDesc& now = shapeScratch[i];
                const ShapeDesc& was = g.shapes[i];
                if (now.kind == ShapeKind::Mesh) {
                    if (!SameMesh(*liveScratch[i], was, liveScratch[i]->Owner().transform.LossyScale())) same = false;
                }
                same = same && now.kind == was.kind && now.isTrigger == was.isTrigger &&
                       now.halfExtents == was.halfExtents && now.radius == was.radius && now.height == was.height &&
                       now.axis == was.axis;
                posesOnly = posesOnly && now.center == was.center && now.rotation == was.rotation;
            }
            if (!same) {
                Unbuild(g);
            } else if (!posesOnly) {
                // An animated child collider (a keeper's hand) moves within its body.
                for (size_t i = 0; i < shapeScratch.size(); ++i) {
                    ShapeDesc& was = g.shapes[i];
                    if (shapeScratch[i].center == was.center && shapeScratch[i].rotation == was.rotation) continue;
                    was.center = shapeScratch[i].center;
                    was.rotation = shapeScratch[i].rotation;
                    world.SetShapePose(g.body, static_cast<int>(i), was.center, was.rotation);
                }
            }
        }
        if (!g.body) Build(g, kind);
        RecordInputs(g, liveScratch);
        return true;
    }

    // `stamp` is the root's pose stamp as the step found it.
    void SyncBody(Group& g, unsigned stamp) {
        Transform& t = g.root->transform;
        if (Rigidbody* rb = g.rb) {
            if (rb->mass != g.mass) world.SetMass(g.body, g.mass = rb->mass);
            if (rb->drag != g.drag) world.SetDrag(g.body, g.drag = rb->drag);
            if (rb->angularDrag != g.angularDrag) world.SetAngularDrag(g.body, g.angularDrag = rb->angularDrag);
            if (rb->useGravity != g.useGravity) world.SetUseGravity(g.body, g.useGravity = rb->useGravity);
            if (rb->bounciness != g.bounciness && g.kind == BodyKind::Dynamic)
                world.SetMaterial(g.body, g.bounciness = rb->bounciness, BodyDesc{}.friction);
        }
        if (stamp == g.stamp) return;
        g.stamp = stamp;
        const Vec3 p = t.Position();
        const Quat q = t.Rotation();
        if (g.kind == BodyKind::Kinematic && Distance(p, g.target) <= TeleportDistance) {
            world.SetKinematicTarget(g.body, p, q);
        } else {
            world.Teleport(g.body, p, q);
        }
        g.target = p;
    }

    void WriteBack(Group& g) {
        if (g.kind != BodyKind::Dynamic || world.IsSleeping(g.body)) return;
        Transform& t = g.root->transform;
        t.SetPosition(world.Position(g.body));
        t.SetRotation(world.Rotation(g.body));
        g.stamp = PoseStamp(t);
    }

    void MakeEvents() {
        events.clear();
        for (const TriggerEvent& e : world.TriggerEvents()) {
            Collider* trigger = ColliderOf(e.trigger);
            Collider* other = ColliderOf(e.other);
            if (!trigger || !other) continue;
            PhysicsEvent::Kind kind = e.phase == OverlapPhase::Enter  ? PhysicsEvent::Kind::TriggerEnter
                                      : e.phase == OverlapPhase::Stay ? PhysicsEvent::Kind::TriggerStay
                                                                      : PhysicsEvent::Kind::TriggerExit;
            events.push_back({kind, trigger, other, {}, {}});
            events.push_back({kind, other, trigger, {}, {}});
        }
        for (const ContactEvent& e : world.ContactEvents()) {
            Collider* a = ColliderOf(e.a);
            Collider* b = ColliderOf(e.b);
            if (!a || !b) continue;
            PhysicsEvent forA{PhysicsEvent::Kind::CollisionEnter, a, b, {}, e.relativeVelocity};
            PhysicsEvent forB{PhysicsEvent::Kind::CollisionEnter, b, a, {}, -e.relativeVelocity};
            for (const SurfacePoint& p : e.contacts) {
                forA.contacts.push_back({p.point, p.normal});
                forB.contacts.push_back({p.point, -p.normal});
            }
            events.push_back(std::move(forA));
            events.push_back(std::move(forB));
        }
    }

    // Brings the world up to date with the components. When stepping, poses follow too.
    void Sync(bool stepping) {
        for (Rigidbody* rb : rigidbodies)
            if (!rb->IsAlive() && rb->body_) regroup = true;  // destroyed: its colliders turn static
        for (auto& g : groups)
            if (g->rb && !g->rb->IsAlive()) regroup = true;
        if (regroup) Regroup();
        for (auto& g : groups) {
            const bool existed = g->body != 0;
            if (!existed && !stepping) {
                Reconcile(*g, PoseStamp(g->root->transform));
                continue;
            }
            if (!stepping) continue;
            // Taken once: nothing between here and the body's sync writes a transform.
            const unsigned stamp = PoseStamp(g->root->transform);
            if (Reconcile(*g, stamp) && existed && g->body) SyncBody(*g, stamp);
        }
    }
};

PhysicsSystem::PhysicsSystem() : impl_(std::make_unique<Impl>()) {
    impl_->self = this;
    impl_->previous = ActiveSlot();
    ActiveSlot() = this;
}

PhysicsSystem::~PhysicsSystem() {
    // Components outlive us in some tests: cut them loose so their destructors do not call back.
    for (Collider* c : impl_->colliders) c->system_ = nullptr;
    for (Rigidbody* rb : impl_->rigidbodies) {
        rb->system_ = nullptr;
        rb->body_ = 0;
    }
    if (ActiveSlot() == this) ActiveSlot() = impl_->previous;
}

PhysicsSystem* PhysicsSystem::Active() { return ActiveSlot(); }
void PhysicsSystem::SetActive(PhysicsSystem* system) { ActiveSlot() = system; }

PhysicsWorld& PhysicsSystem::Simulation() { return impl_->world; }

void PhysicsSystem::Register(Collider& collider) {
    collider.system_ = this;
    impl_->colliders.push_back(&collider);
    impl_->regroup = true;
}

void PhysicsSystem::Unregister(Collider& collider) {
    Impl& s = *impl_;
    std::erase(s.colliders, &collider);
    // Its body goes at once, so that no event or ray can name it again.
    for (auto& g : s.groups) {
        if (std::find(g->members.begin(), g->members.end(), &collider) == g->members.end()) continue;
        s.Unbuild(*g);
        std::erase(g->members, &collider);
    }
    collider.system_ = nullptr;
    s.regroup = true;
}

void PhysicsSystem::Register(Rigidbody& body) {
    body.system_ = this;
    impl_->rigidbodies.push_back(&body);
    impl_->regroup = true;
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    Impl& s = *impl_;
    std::erase(s.rigidbodies, &body);
    for (auto& g : s.groups) {
        if (g->rb != &body) continue;
        s.Unbuild(*g);
        g->rb = nullptr;
    }
    body.system_ = nullptr;
    body.body_ = 0;
    s.regroup = true;
}

const std::vector<PhysicsEvent>& PhysicsSystem::Step(float dt) {
    Impl& s = *impl_;
    s.Sync(true);
    s.world.Step(dt);
    for (auto& g : s.groups)
        if (g->body) s.WriteBack(*g);
    s.MakeEvents();
    return s.events;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(Vec3 origin, Vec3 dir, float maxDistance, bool hitTriggers) {
    Impl& s = *impl_;
    s.Sync(false);
    auto hit = s.world.Raycast(origin, dir, maxDistance, hitTriggers);
    if (!hit) return std::nullopt;
    Collider* c = s.ColliderOf(hit->shape);
    if (!c) return std::nullopt;
    return RaycastHit{c, hit->point, hit->normal, hit->distance};
}

}  // namespace eng
