// Turning a drag on the on-screen joystick into its control's value.
#include "engine/render/VirtualJoystick.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"

namespace eng {

namespace {
// A press counts as on the joystick a little outside its ring: thumbs are wide.
constexpr float kGrabRadius = 1.4f;
}  // namespace

// Reference pixels become screen pixels through the interface's scale; with no active interface
// the smaller of the two axis ratios to 1280 x 720 stands in, so a 640 x 720 screen halves the
// radius from 90 to 45.
float VirtualJoystick::PixelRadius(int w, int h) const {
    const Interface* ui = Interface::Active();
    const float s = ui ? ui->Scale(w, h) : std::min(static_cast<float>(w) / 1280.0f, static_cast<float>(h) / 720.0f);
    return radius * s;
}

Vec2 VirtualJoystick::Centre(int w, int h) const {
    const Interface* ui = Interface::Active();
    const float s = ui ? ui->Scale(w, h) : std::min(static_cast<float>(w) / 1280.0f, static_cast<float>(h) / 720.0f);
    const Vec3 shift = GetTransform().Position();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Screen y grows downward while the object's y goes up, hence the minus. At 1280 x 720 and
    // scale 1 the defaults give (170, 550); an object y of 2 gives 550 - 1440 = -890.
    return {anchor.x * fw + offset.x * s + shift.x * fw, anchor.y * fh + offset.y * s - shift.y * fh};
}

bool VirtualJoystick::OnScreen(int w, int h) const {
    const Vec2 c = Centre(w, h);
    const float r = PixelRadius(w, h);
    // The ring's bounding square must overlap the screen; merely touching an edge does not count.
    return c.x + r > 0 && c.y + r > 0 && c.x - r < static_cast<float>(w) && c.y - r < static_cast<float>(h);
}

void VirtualJoystick::OnLateFrame() {
    EngineContext* e = EngineContext::CurrentOrNull();
    if (!e) return;
    InputState& input = e->GetInput();
    const int w = e->ScreenWidth(), h = e->ScreenHeight();
    const Vec2 centre = Centre(w, h);
    // At least one pixel, since the drag is divided by it below.
    const float r = std::max(PixelRadius(w, h), 1.0f);
    const bool onScreen = OnScreen(w, h);

    for (const Touch& t : input.Touches()) {
        // Touches count from the bottom-left, the joystick's centre from the top-left.
        const Vec2 p{t.position.x, static_cast<float>(h) - t.position.y};
        const Vec2 d = p - centre;
        // Only a fresh press takes a free joystick, so a finger sliding in or a second finger does
        // not. A radius of 90 accepts presses up to 126 pixels away.
        if (finger_ < 0 && t.phase == TouchPhase::Began && onScreen && d.Length() <= r * kGrabRadius)
            finger_ = t.fingerId;
        if (t.fingerId != finger_) continue;
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            Release();
            continue;
        }
        // Screen y grows downward; the control's y is up.
        Vec2 v{d.x / r, -d.y / r};
        const float len = v.Length();
        // Past the ring only direction counts: a drag of 120 right and 90 down at radius 90 gives
        // (1.33, -1), cut to (0.8, -0.6).
        if (len > 1) v = v * (1 / len);
        input.SetJoystick(control, v);
    }
    // The finger vanished without an end (focus lost drops every finger).
    if (finger_ >= 0) {
        const auto& touches = input.Touches();
        const bool present =
            std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger_; });
        if (!present) Release();
    }
}

void VirtualJoystick::OnDisabled() {
    // Without a held finger the control is left alone, as another device may be setting it.
    if (finger_ >= 0) Release();
}

void VirtualJoystick::Release() {
    // Cleared even when no engine is current; any negative value means free.
    finger_ = -1;
    if (EngineContext* e = EngineContext::CurrentOrNull()) e->GetInput().SetJoystick(control, {});
}

// The strings must match the scene files; the held finger is run-time state and is not listed.
void VirtualJoystick::Describe(eng::TypeBuilder<VirtualJoystick> type) {
    type.Field("control", &VirtualJoystick::control)
        .Field("radius", &VirtualJoystick::radius)
        .Field("anchor", &VirtualJoystick::anchor)
        .Field("offset", &VirtualJoystick::offset)
        .Field("baseTexture", &VirtualJoystick::baseTexture)
        .Field("knobTexture", &VirtualJoystick::knobTexture)
        .Field("color", &VirtualJoystick::color)
        .Field("layer", &VirtualJoystick::layer);
}

}  // namespace eng
