// The orbit.
#include "game/presentation/aaa.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace game {

// Turns the object about the pivot's current position by a step scaled to the frame time, 0.02 s
// giving 1.2 degrees.
void aaa::OnFrame() {
    const eng::GameObject* p = pivot.Get();
    const eng::Vec3 axis{x, y, z};
    // A near-zero axis gives no direction to turn about, so the object stays put.
    if (!p || axis.Length() < 1e-5f) return;
    GetTransform().RotateAround(p->transform.Position(), axis, DegreesPerSecond * eng::Time::DeltaTime());
}

void aaa::Describe(eng::TypeBuilder<aaa> type) {
    type.Field("pivot", &aaa::pivot).Field("x", &aaa::x).Field("y", &aaa::y).Field("z", &aaa::z);
}

}  // namespace game
