// Camera follow: damped height and heading, placed behind the target and looking at it.
#include "engine/render/CameraFollow.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace eng {

float LerpAngle(float fromDeg, float toDeg, float t) {
    float delta = std::fmod(toDeg - fromDeg, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return fromDeg + delta * math::Clamp01(t);
}

void CameraFollow::OnLateFrame() { Follow(Time::DeltaTime()); }

void CameraFollow::Follow(float dt) {
    GameObject* t = target.Get();
    if (!t) return;
    Transform& self = GetTransform();
    const Vec3 targetPos = t->transform.Position();

    const float wantedHeading = followHeading ? t->transform.EulerAngles().y : self.EulerAngles().y;
    const float heading = LerpAngle(self.EulerAngles().y, wantedHeading, rotationDamping * dt);
    const float currentHeight = self.Position().y;
    const float newHeight = currentHeight + (targetPos.y + height - currentHeight) * math::Clamp01(heightDamping * dt);

    const Vec3 back = Quat::Euler(0, heading, 0) * Vec3::Forward() * distance;
    Vec3 p = targetPos - back;
    p.y = newHeight;
    self.SetPosition(p);
    // Looking at the target turns the camera to the eased heading (it sits behind the target
    // along it), pitched down towards the target.
    if ((targetPos - p).SqrLength() > 1e-10f) self.LookAt(targetPos);
}

void CameraFollow::Describe(eng::TypeBuilder<CameraFollow> type) {
    type.Field("target", &CameraFollow::target)
        .Field("distance", &CameraFollow::distance)
        .Field("height", &CameraFollow::height)
        .Field("heightDamping", &CameraFollow::heightDamping)
        .Field("rotationDamping", &CameraFollow::rotationDamping)
        .Field("followHeading", &CameraFollow::followHeading);
}

}  // namespace eng
