// What each sub-step sees touching: trigger overlaps (ghost objects, plus a swept test that keeps a
// fast small sphere from skipping a thin volume) and solid contacts, handed to PhysicsEvents.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using bullet::Body;
using bullet::FromBt;
using bullet::Shape;

namespace {

// A manifold point this close counts as touching for collision-enter; resting contacts hover
// around zero and a rolling ball's small hops stay below it.
constexpr float TouchSlop = 0.01f;
// Relative and absolute room the swept test's first look leaves for rounding: far more than the
// exact test's own error on a pitch-sized world.
constexpr float SureSlack = 1e-3f;

// Segment p0-p1 against a box of half extents `he` centred at the origin (slab test).
bool SegmentHitsBox(const btVector3& p0, const btVector3& p1, const btVector3& he) {
    float t0 = 0, t1 = 1;
    btVector3 d = p1 - p0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-9f) {
            if (p0[i] < -he[i] || p0[i] > he[i]) return false;
            continue;
        }
        float inv = 1.0f / d[i];
        float a = (-he[i] - p0[i]) * inv, b = (he[i] - p0[i]) * inv;
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    return true;
}

bool SegmentNearPoint(const btVector3& p0, const btVector3& p1, const btVector3& c, float reach) {
    btVector3 d = p1 - p0;
    float len2 = d.length2();
    float t = len2 > 1e-12f ? std::clamp((c - p0).dot(d) / len2, 0.0f, 1.0f) : 0.0f;
    return (p0 + d * t - c).length2() <= reach * reach;
}

// Whether the segment p0-p1 certainly stays further than `reach` from c; a cheap first look that
// lets most triggers skip the exact test. Unsure answers (rounding near the edge, values that are
// not finite) say no, and the exact test decides.
bool SegmentSurelyFar(const btVector3& p0, const btVector3& p1, const btVector3& c, float reach) {
    btVector3 d = p1 - p0;
    float len2 = d.length2();
    float t = len2 > 1e-12f ? std::clamp((c - p0).dot(d) / len2, 0.0f, 1.0f) : 0.0f;
    float dist2 = (p0 + d * t - c).length2();
    float limit = reach * (1 + SureSlack) + SureSlack;
    return std::isfinite(dist2) && dist2 > limit * limit;
}

// Whether the segment p0-p1 certainly misses a box standing at c with world half extents e once
// the box is grown by r: the grown box lies within e + 2r of c along each world axis (a unit
// grown in the box's own frame spans at most sqrt(3) along a world axis). The cheapest first
// look, for the many trigger boxes nowhere near the ball; unsure answers say no.
// The segment's side of that look, worked out once for all the boxes it is held against.
struct SweptSpan {
    btVector3 lo, hi, far;  // per world axis: lowest, highest, largest magnitude
    float twoR = 0;
    SweptSpan(const btVector3& p0, const btVector3& p1, float r) : twoR(2 * r) {
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(p0[i], p1[i]);
            hi[i] = std::max(p0[i], p1[i]);
            far[i] = std::max(std::fabs(lo[i]), std::fabs(hi[i]));
        }
    }
};

bool BoxSurelyFar(const SweptSpan& s, const btVector3& c, const btVector3& e) {
    for (int i = 0; i < 3; ++i) {
        const float reach = e[i] + s.twoR;
        const float slack = SureSlack * (1 + std::fabs(c[i]) + reach + s.far[i]);
        if (s.lo[i] > c[i] + reach + slack || s.hi[i] < c[i] - reach - slack) return true;
    }
    return false;
}

}  // namespace

ShapeRef PhysicsWorld::Impl::Resolve(const btCollisionObject* co, int childIndex) const {
    BodyId id = static_cast<BodyId>(co->getUserIndex());
    int shape = co->getUserIndex2();
    if (shape >= 0) return {id, shape};  // a trigger ghost names its shape
    const Body* b = Find(id);
    if (!b) return {id, 0};
    if (b->compound) {
        if (childIndex >= 0 && childIndex < static_cast<int>(b->childToShape.size()))
            return {id, b->childToShape[childIndex]};
        return {id, b->childToShape.empty() ? 0 : b->childToShape.front()};
    }
    return {id, std::max(b->singleSolid, 0)};
}

Vec3 PhysicsWorld::Impl::SubStepVelocityOf(const btCollisionObject* co) const {
    const Body* b = Find(static_cast<BodyId>(co->getUserIndex()));
    if (!b) return {};
    if (b->kind == BodyKind::Dynamic) return FromBt(b->subStepVelocity);
    if (b->kind == BodyKind::Kinematic && b->rigid) return FromBt(b->rigid->getLinearVelocity());
    return {};
}

void PhysicsWorld::Impl::CollectTriggerOverlaps() {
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
                if (static_cast<BodyId>(other->getUserIndex()) == body->id) continue;
                for (int c = 0; c < manifold->getNumContacts(); ++c) {
                    const btManifoldPoint& pt = manifold->getContactPoint(c);
                    if (pt.getDistance() > 0) continue;
                    ShapeRef o = Resolve(other, ghostIsBody0 ? pt.m_index1 : pt.m_index0);
                    // Two triggers meet once, named from the lower one.
                    events.AddOverlap(other->getUserIndex2() >= 0 ? Ordered(self, o) : PairKey{self, o});
                    break;
                }
                // The points stay: the dispatcher clears them before it looks at the pair again.
            }
        }
    }
}

// Sub-steps alone can still let a fast small sphere skip a thin volume between two samples;
// test the path it took against each box or sphere trigger grown by its radius.
void PhysicsWorld::Impl::SweepSpheres() {
    for (Body* b : dynamics) {
        btTransform now = b->RigidPose();
        for (int i = 0; i < static_cast<int>(b->shapes.size()); ++i) {
            const Shape& s = b->shapes[i];
            if (s.desc.kind != ShapeKind::Sphere || !s.leaf) continue;
            btVector3 p0 = b->sweepStart[i];
            btVector3 p1 = now * s.local.getOrigin();
            float r = std::fabs(s.desc.radius);
            const SweptSpan span(p0, p1, r);
            for (auto [tb, ti] : triggers) {
                if (tb == b) continue;
                const Shape& t = tb->shapes[ti];
                const btTransform& tw = t.ghost->getWorldTransform();
                bool hit = false;
                if (t.desc.kind == ShapeKind::Box) {
                    if (BoxSurelyFar(span, tw.getOrigin(), t.worldHalfExtents)) continue;
                    btVector3 he(std::fabs(t.desc.halfExtents.x) + r, std::fabs(t.desc.halfExtents.y) + r,
                                 std::fabs(t.desc.halfExtents.z) + r);
                    // The grown box lies within its half-diagonal of its centre.
                    if (SegmentSurelyFar(p0, p1, tw.getOrigin(), he.length())) continue;
                    btTransform inv = tw.inverse();
                    hit = SegmentHitsBox(inv * p0, inv * p1, he);
                } else if (t.desc.kind == ShapeKind::Sphere) {
                    hit = SegmentNearPoint(p0, p1, tw.getOrigin(), std::fabs(t.desc.radius) + r);
                }
                if (!hit) continue;
                ShapeRef self{tb->id, ti}, o{b->id, i};
                events.AddOverlap(s.ghost ? Ordered(self, o) : PairKey{self, o});
            }
        }
    }
}

void PhysicsWorld::Impl::CollectTouches() {
    const int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
        btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        if (!o0->hasContactResponse() || !o1->hasContactResponse()) continue;
        bool touching = false;
        for (int c = 0; c < manifold->getNumContacts() && !touching; ++c)
            touching = manifold->getContactPoint(c).getDistance() <= TouchSlop;
        if (!touching) continue;
        const btManifoldPoint& first = manifold->getContactPoint(0);
        ShapeRef r0 = Resolve(o0, first.m_index0), r1 = Resolve(o1, first.m_index1);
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

}  // namespace eng
