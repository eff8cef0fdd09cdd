// Turning raw input events into per-frame states, and the game's view of them.
#include "engine/input/Input.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/EngineContext.h"

namespace eng {

namespace {
// Two taps count as one multi-tap when they are this close in time and space.
constexpr double kMultiTapSeconds = 0.3;
constexpr float kMultiTapPixels = 40;

// Names that stand for other keys as well as themselves. The back key is also the gamepad's B
// and Back buttons, as a phone takes them; the interface moves its focus and presses with the
// keyboard's arrows and Enter or the pad's direction buttons, stick and A alike.
struct Alias {
    const char* name;
    std::initializer_list<const char*> sources;
};
const Alias kAliases[] = {
    {"escape", {"gamepad b", "gamepad back"}},
    {"ui submit", {"return", "keypad enter", "gamepad a"}},
    {"ui left", {"left", "gamepad dpad left", "gamepad stick left"}},
    {"ui right", {"right", "gamepad dpad right", "gamepad stick right"}},
    {"ui up", {"up", "gamepad dpad up", "gamepad stick up"}},
    {"ui down", {"down", "gamepad dpad down", "gamepad stick down"}},
};

// The stick holds a direction's key once pushed this far along it, and lets go below the second
// figure, so a thumb resting near the threshold does not press again and again.
constexpr float kStickPress = 0.5f;
constexpr float kStickLetGo = 0.3f;
// Left, right, up, down, in the order of InputState::stickHeld_.
const char* const kStickKeys[4] = {"gamepad stick left", "gamepad stick right", "gamepad stick up",
                                   "gamepad stick down"};

bool Contains(std::initializer_list<const char*> list, std::string_view key) {
    return std::any_of(list.begin(), list.end(), [&](const char* k) { return key == k; });
}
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
    for (const auto& k : physical_) keyEvents_.push_back({k, false});
    for (auto& [id, f] : fingers_) {
        f.down = false;
        f.cancelled = true;
    }
}

bool InputState::LogicallyHeld(std::string_view name) const {
    if (physical_.count(name)) return true;
    for (const Alias& a : kAliases)
        if (name == a.name)
            for (const char* s : a.sources)
                if (physical_.count(std::string_view(s))) return true;
    return false;
}

void InputState::ApplyKeyEvent(const KeyEventRec& e) {
    // The key itself and every name that stands for it may change with this event.
    std::vector<std::string_view> names{e.key};
    for (const Alias& a : kAliases)
        if (Contains(a.sources, e.key)) names.push_back(a.name);
    std::vector<bool> before;
    for (std::string_view n : names) before.push_back(LogicallyHeld(n));
    if (e.down) physical_.insert(e.key);
    else physical_.erase(e.key);
    for (size_t i = 0; i < names.size(); ++i) {
        const bool after = LogicallyHeld(names[i]);
        if (after && !before[i]) wentDown_.insert(std::string(names[i]));
        if (!after && before[i]) wentUp_.insert(std::string(names[i]));
    }
}

void InputState::QueueStickKeys() {
    const float along[4] = {-gamepad_.x, gamepad_.x, gamepad_.y, -gamepad_.y};
    for (int i = 0; i < 4; ++i) {
        const bool held = stickHeld_[i] ? along[i] > kStickLetGo : along[i] >= kStickPress;
        if (held != stickHeld_[i]) keyEvents_.push_back({kStickKeys[i], held});
        stickHeld_[i] = held;
    }
}

void InputState::BeginFrame(double realNow) {
    now_ = realNow;
    wentDown_.clear();
    wentUp_.clear();
    QueueStickKeys();
    for (const auto& e : keyEvents_) ApplyKeyEvent(e);
    keyEvents_.clear();
    held_ = physical_;
    for (const Alias& a : kAliases)
        if (LogicallyHeld(a.name)) held_.insert(a.name);

    // Touches that ended last frame are gone now; the rest report this frame's phase.
    for (auto it = hiddenFingers_.begin(); it != hiddenFingers_.end();)
        it = fingers_.count(*it) ? std::next(it) : hiddenFingers_.erase(it);
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        t.deltaPosition = f.position - f.lastPosition;
        if (f.fresh) {
            bool repeat =
                now_ - lastTapTime_ <= kMultiTapSeconds && (f.position - lastTapPosition_).Length() <= kMultiTapPixels;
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

    // The game's view, until SetCaptured says otherwise: everything but the hidden fingers, and a
    // key's release only if the game saw the key held.
    gameHeldBefore_ = gameHeld_;
    capturedBefore_ = captured_;
    captured_ = false;
    gameHeld_ = held_;
    gameDown_ = wentDown_;
    gameUp_.clear();
    for (const auto& k : wentUp_)
        if (gameHeldBefore_.count(k) || wentDown_.count(k)) gameUp_.insert(k);
    gameTouches_.clear();
    for (const Touch& t : touches_) {
        // A new press is the game's even if its finger id was last hidden (the mouse is always 0).
        if (t.phase == TouchPhase::Began) hiddenFingers_.erase(t.fingerId);
        if (!hiddenFingers_.count(t.fingerId)) gameTouches_.push_back(t);
    }
}

void InputState::SetCaptured(bool captured) {
    if (!captured) return;
    captured_ = true;
    // The first captured frame lets go of whatever the game held; later ones show it nothing.
    gameUp_.clear();
    if (!capturedBefore_) gameUp_ = gameHeldBefore_;
    gameHeld_.clear();
    gameDown_.clear();
    std::vector<Touch> cancelled;
    for (const Touch& t : touches_) {
        if (t.phase != TouchPhase::Began && !hiddenFingers_.count(t.fingerId)) {
            Touch c = t;
            c.phase = TouchPhase::Cancelled;
            cancelled.push_back(c);
        }
        hiddenFingers_.insert(t.fingerId);
    }
    gameTouches_ = std::move(cancelled);
}

bool InputState::Key(std::string_view key) const { return gameHeld_.find(key) != gameHeld_.end(); }
bool InputState::KeyDown(std::string_view key) const { return gameDown_.find(key) != gameDown_.end(); }
bool InputState::KeyUp(std::string_view key) const { return gameUp_.find(key) != gameUp_.end(); }
bool InputState::RawKey(std::string_view key) const { return held_.find(key) != held_.end(); }
bool InputState::RawKeyDown(std::string_view key) const { return wentDown_.find(key) != wentDown_.end(); }
bool InputState::RawKeyUp(std::string_view key) const { return wentUp_.find(key) != wentUp_.end(); }

Vec2 InputState::GamepadStick() const { return captured_ ? Vec2{} : gamepad_; }

float InputState::Axis(std::string_view axis) const {
    float v = 0;
    const bool wasd = axesFromWasdAndGamepad_;
    const Vec2 stick = GamepadStick();
    if (axis == "Horizontal") {
        v = static_cast<float>((Key("right") || (wasd && Key("d"))) - (Key("left") || (wasd && Key("a"))));
        if (wasd) v += stick.x;
    } else if (axis == "Vertical") {
        v = static_cast<float>((Key("up") || (wasd && Key("w"))) - (Key("down") || (wasd && Key("s"))));
        if (wasd) v += stick.y;
    }
    return math::Clamp(v, -1, 1);
}

Vec2 InputState::Joystick(std::string_view control) const {
    if (captured_) return {};
    auto it = joysticks_.find(control);
    return it == joysticks_.end() ? Vec2{} : it->second;
}

namespace {
const InputState* Active() {
    EngineContext* e = EngineContext::CurrentOrNull();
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
