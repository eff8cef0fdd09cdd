// Keys, named axes, touches (the mouse is finger 0) and named virtual joysticks.
//
// Backends (the SDL window, the headless harness) queue raw events on the InputState at any time;
// phase 1 of the frame turns them into this frame's states, so "went down this frame" is true
// for exactly one frame and every hook of a frame sees the same input.
//
// Two views of a frame: the interface reads every key and touch (its buttons, its focus, and a
// screen that has taken the input, such as a full-screen ad); the game reads what is left for it,
// which is nothing at all while such a screen shows (see SetCaptured).
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    // Pixels, origin at the bottom-left of the screen.
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

class InputState {
public:
    // --- raw events, from a backend or a test ---
    // Key names are lower case: "a".."z", "0".."9", "space", "escape", "return", "up", "down",
    // "left", "right", "left shift", ...; a gamepad's buttons are "gamepad a", "gamepad b",
    // "gamepad x", "gamepad y", "gamepad start", "gamepad back" and "gamepad dpad up" (down, left,
    // right). Some names also stand for others (the table at the top of Input.cpp): the back key
    // "escape" is also the pad's B and Back buttons, and "ui left" .. "ui down" and "ui submit"
    // gather the arrows, the pad's direction buttons, its stick, Enter and the pad's A.
    void KeyEvent(std::string_view key, bool down);
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position, bool cancelled = false);
    // A virtual joystick control's value (each axis clamped to -1..1).
    void SetJoystick(std::string_view control, Vec2 value);
    // A gamepad's left stick, added to the "Horizontal" / "Vertical" axes. Pushed far enough in a
    // direction it also holds the key "gamepad stick left" (right, up, down).
    void SetGamepadStick(Vec2 value);
    // Whether the "Horizontal" / "Vertical" axes also read WASD and the gamepad's stick (the
    // default) or the arrow keys only. A game that steers something else with WASD and the stick
    // turns this off, so that no key moves two things at once.
    void SetAxesFromWasdAndGamepad(bool on) { axesFromWasdAndGamepad_ = on; }
    bool AxesFromWasdAndGamepad() const { return axesFromWasdAndGamepad_; }
    // Drops every held key and finger (focus lost).
    void ReleaseAll();

    // Phase 1: this frame's states from the events queued since the last frame.
    void BeginFrame(double realNow);
    // Phase 1, once the interface has read the frame: whether a screen has taken every key and
    // touch (true for each frame it shows). Then the game's view of this frame is:
    // - on the first captured frame, every key the game held goes up and every finger it had is
    //   cancelled, so nothing stays pressed under the screen;
    // - while captured, no key, touch, stick or joystick value at all;
    // - afterwards, a finger that went down meanwhile stays the screen's until it lifts, and keys
    //   still held read as held, without a new press.
    void SetCaptured(bool captured);
    bool Captured() const { return captured_; }

    // --- this frame's states, as the game sees them ---
    bool Key(std::string_view key) const;
    bool KeyDown(std::string_view key) const;
    bool KeyUp(std::string_view key) const;
    float Axis(std::string_view axis) const;
    const std::vector<Touch>& Touches() const { return gameTouches_; }
    Vec2 Joystick(std::string_view control) const;
    // The gamepad's left stick as the backend last reported it (after its dead zone).
    Vec2 GamepadStick() const;

    // --- this frame's states before the game's view: for the interface ---
    bool RawKey(std::string_view key) const;
    bool RawKeyDown(std::string_view key) const;
    bool RawKeyUp(std::string_view key) const;
    const std::vector<Touch>& RawTouches() const { return touches_; }

private:
    struct Finger {
        Vec2 position;
        Vec2 lastPosition;
        bool down = true;
        bool cancelled = false;
        bool fresh = true;
        // Went up before its first frame; it ends one frame after it began.
        bool upPending = false;
        int tapCount = 1;
    };
    struct KeyEventRec {
        std::string key;
        bool down;
    };
    using KeySet = std::set<std::string, std::less<>>;
    // Whether `name` is held, given the keys physically down.
    bool LogicallyHeld(std::string_view name) const;
    void ApplyKeyEvent(const KeyEventRec& e);
    void QueueStickKeys();

    std::vector<KeyEventRec> keyEvents_;
    // Keys physically down, and every name held (these and the names that stand for them).
    KeySet physical_;
    KeySet held_;
    KeySet wentDown_;
    KeySet wentUp_;
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    std::map<std::string, Vec2, std::less<>> joysticks_;
    Vec2 gamepad_;
    // The stick's four directions as keys, held with some slack so a wobble is not a new press.
    bool stickHeld_[4] = {};
    bool axesFromWasdAndGamepad_ = true;
    // Where and when the last tap ended, for tap counts.
    Vec2 lastTapPosition_;
    double lastTapTime_ = -1e9;
    int lastTapCount_ = 0;
    double now_ = 0;

    // The game's view of the frame (SetCaptured).
    bool captured_ = false;
    bool capturedBefore_ = false;
    KeySet gameHeld_;
    KeySet gameHeldBefore_;
    KeySet gameDown_;
    KeySet gameUp_;
    std::vector<Touch> gameTouches_;
    // Fingers the game does not see: cancelled for it when a capture began, or gone down during
    // one. Each stays hidden until it lifts.
    std::set<int> hiddenFingers_;
};

// Game code's view of the active engine's input.
class Input {
public:
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    static float GetAxis(std::string_view axis);
    static int TouchCount();
    static Touch GetTouch(int index);
    static Vec2 Joystick(std::string_view control);
};

}  // namespace eng
