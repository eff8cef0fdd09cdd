// Keys, named axes, touches (the mouse is finger 0) and named virtual joysticks.
//
// Backends (the SDL window, the headless harness) queue raw events on the InputState at any time;
// phase 1 of the frame turns them into this frame's states, so "went down this frame" is true
// for exactly one frame and every hook of a frame sees the same input.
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
    // "left", "right", "left shift", ...
    void KeyEvent(std::string_view key, bool down);
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position, bool cancelled = false);
    // A virtual joystick control's value (each axis clamped to -1..1).
    void SetJoystick(std::string_view control, Vec2 value);
    // A gamepad's left stick, added to the "Horizontal" / "Vertical" axes.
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

    // --- this frame's states ---
    bool Key(std::string_view key) const;
    bool KeyDown(std::string_view key) const;
    bool KeyUp(std::string_view key) const;
    float Axis(std::string_view axis) const;
    const std::vector<Touch>& Touches() const { return touches_; }
    Vec2 Joystick(std::string_view control) const;
    // The gamepad's left stick as the backend last reported it (after its dead zone).
    Vec2 GamepadStick() const { return gamepad_; }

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
    std::vector<KeyEventRec> keyEvents_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> wentDown_;
    std::set<std::string, std::less<>> wentUp_;
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    std::map<std::string, Vec2, std::less<>> joysticks_;
    Vec2 gamepad_;
    bool axesFromWasdAndGamepad_ = true;
    // Where and when the last tap ended, for tap counts.
    Vec2 lastTapPosition_;
    double lastTapTime_ = -1e9;
    int lastTapCount_ = 0;
    double now_ = 0;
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
