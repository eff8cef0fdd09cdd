// Turning raw input events into per-frame states.
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

namespace {
// Two taps count as one multi-tap when they are this close in time and space.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40;
}  // namespace

void InputState::KeyEvent(std::string_view key, bool down) { keyEvents_.push_back({std::string(key), down}); }

void InputState::FingerDown(int fingerId, Vec2 position) {
    Finger f;
    f.position = f.lastPosition = position;
    fingers_[fingerId] = f;
}

void InputState::FingerMove(int fingerId, Vec2 position) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end() && it->second.down) it->second.position = position;
}

void InputState::FingerUp(int fingerId, Vec2 position, bool cancelled) {
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    f.position = position;
    f.cancelled = cancelled;
    // Down and up between two frames (a quick tap, a slow frame): the finger still begins in the
    // next frame and ends in the one after, so a press is never lost.
    if (f.fresh) f.upPending = true;
    else f.down = false;
}

void InputState::SetJoystick(std::string_view control, Vec2 value) {
    value.x = math::Clamp(value.x, -1, 1);
    value.y = math::Clamp(value.y, -1, 1);
    joysticks_[std::string(control)] = value;
}

void InputState::SetGamepadStick(Vec2 value) { gamepad_ = value; }

void InputState::ReleaseAll() {
    for (const auto& k : held_) keyEvents_.push_back({k, false});
    for (auto& [id, f] : fingers_) {
        f.down = false;
        f.cancelled = true;
    }
}

void InputState::BeginFrame(double realNow) {
    now_ = realNow;
    wentDown_.clear();
    wentUp_.clear();
    for (const auto& e : keyEvents_) {
        if (e.down) {
            if (!held_.count(e.key)) wentDown_.insert(e.key);
            held_.insert(e.key);
        } else if (held_.erase(e.key)) {
            wentUp_.insert(e.key);
        }
    }
    keyEvents_.clear();

    // Touches that ended last frame are gone now; the rest report this frame's phase.
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastPosition;
        if (f.fresh) {
            bool repeat = now_ - lastTapTime_ <= kMultiTapSeconds && (f.position - lastTapPosition_).Length() <= kMultiTapPixels;
            f.tapCount = repeat ? lastTapCount_ + 1 : 1;
        }
        t.tapCount = f.tapCount;
        if (!f.down) {
            t.phase = f.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
            lastTapTime_ = now_;
            lastTapPosition_ = f.position;
            lastTapCount_ = f.tapCount;
        } else if (f.fresh) {
            t.phase = TouchPhase::Began;
        } else {
            t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        touches_.push_back(t);
        f.fresh = false;
        f.lastPosition = f.position;
        if (!f.down) {
            it = fingers_.erase(it);
            continue;
        }
        if (f.upPending) f.down = false;
        ++it;
    }
}

bool InputState::Key(std::string_view key) const { return held_.find(key) != held_.end(); }
bool InputState::KeyDown(std::string_view key) const { return wentDown_.find(key) != wentDown_.end(); }
bool InputState::KeyUp(std::string_view key) const { return wentUp_.find(key) != wentUp_.end(); }

float InputState::Axis(std::string_view axis) const {
    float v = 0;
    const bool wasd = axesFromWasdAndGamepad_;
    if (axis == "Horizontal") {
        v = static_cast<float>((Key("right") || (wasd && Key("d"))) - (Key("left") || (wasd && Key("a"))));
        if (wasd) v += gamepad_.x;
    } else if (axis == "Vertical") {
        v = static_cast<float>((Key("up") || (wasd && Key("w"))) - (Key("down") || (wasd && Key("s"))));
        if (wasd) v += gamepad_.y;
    }
    return math::Clamp(v, -1, 1);
}

Vec2 InputState::Joystick(std::string_view control) const {
    auto it = joysticks_.find(control);
    return it == joysticks_.end() ? Vec2{} : it->second;
}

namespace {
const InputState* Active() {
    Engine* e = Engine::CurrentOrNull();
    return e ? &e->GetInput() : nullptr;
}
}  // namespace

bool Input::GetKey(std::string_view key) { return Active() && Active()->Key(key); }
bool Input::GetKeyDown(std::string_view key) { return Active() && Active()->KeyDown(key); }
bool Input::GetKeyUp(std::string_view key) { return Active() && Active()->KeyUp(key); }
float Input::GetAxis(std::string_view axis) { return Active() ? Active()->Axis(axis) : 0.0f; }
int Input::TouchCount() { return Active() ? static_cast<int>(Active()->Touches().size()) : 0; }
Touch Input::GetTouch(int index) {
    const InputState* s = Active();
    if (!s || index < 0 || index >= static_cast<int>(s->Touches().size())) return {};
    return s->Touches()[static_cast<size_t>(index)];
}
Vec2 Input::Joystick(std::string_view control) { return Active() ? Active()->Joystick(control) : Vec2{}; }

}  // namespace eng
