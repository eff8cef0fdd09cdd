// Questions put to the physics world between steps: the nearest shape along a ray.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using bullet::FromBt;
using bullet::ToBt;

namespace {

// Rays longer than this are cut (the game passes "infinite" distances).
constexpr float MaxRayLength = 10000.0f;

// Closest hit, with the compound child it came from; trigger objects only when asked. Group
// filtering is skipped: our groups are not the library's defaults.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), hitTriggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return hitTriggers || co->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    bool hitTriggers;
    int part = -1;
};

}  // namespace

std::optional<RayHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& dir, float maxDistance,
                                            bool hitTriggers) const {
    Vec3 unit = dir.Normalized();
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
    hit.distance = cb.m_closestHitFraction * length;
    return hit;
}

}  // namespace eng
