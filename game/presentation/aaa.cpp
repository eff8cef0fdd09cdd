// The orbit.
#include "game/presentation/aaa.h"

#include "engine/core/Time.h"

void aaa::OnFrame() {
    const eng::GameObject* p = pivot.Get();
    const eng::Vec3 axis{x, y, z};
    if (!p || axis.Length() < 1e-5f) return;
    GetTransform().RotateAround(p->transform.Position(), axis, DegreesPerSecond * eng::Time::DeltaTime());
}
