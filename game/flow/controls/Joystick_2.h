// A touch-pad joystick: a finger that goes down inside a screen rectangle is latched, and its
// drag from where it went down becomes a two-axis value from -1 to 1, with a dead zone,
// rescaling and snapping per axis.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/math/Vec3.h"
#include "game/flow/controls/Boundary.h"

namespace game {

// A screen rectangle in pixels, bottom-left origin like the touches it is tested against. Scene
// files write it as [x, y, width, height].
struct ScreenRect : eng::Rect {};

class Joystick_2 : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Joystick_2> type);
    // Process-wide: every joystick of the scene, gathered by the first one to run a frame.
    static std::vector<eng::Ref<Joystick_2>> joysticks;
    static bool enumeratedJoysticks;
    // A new touch within this long counts as a further tap.
    static eng::Duration tapTimeDelta;

    // Only touch pads produce output.
    bool touchPad = false;
    float touchPadPressed = 0.15f;
    float touchPadReleased = 0.025f;
    ScreenRect touchZone;
    float maximumOffset = 0.5f;
    // Per axis, in output units.
    eng::Vec2 deadZone;
    // Rescale each axis outside its dead zone to the full range.
    bool normalize = false;
    bool roundVertical = false;
    bool roundHorizontal = false;
    float roundThreshold = 0.5f;
    // The output, each axis in [-1, 1].
    eng::Vec2 position;
    int tapCount = 0;
    // The latched finger, -1 for none.
    int lastFingerId = -1;
    // What is left of the current tap window.
    eng::Duration tapTimeWindow;
    eng::Vec2 fingerDownPos;
    float fingerDownTime = 0;
    float firstDeltaTime = 0.5f;
    eng::Rect defaultRect;
    Boundary guiBoundary;
    eng::Vec2 guiTouchOffset;
    eng::Vec2 guiCenter;
    eng::Vec3 tmpv3;
    eng::Rect tmprect;
    eng::Color tmpclr;

    // Lets go of the finger and reports (0, 0).
    void ResetJoystick();
    bool IsFingerDown() const { return lastFingerId != -1; }
    // Another joystick took this finger: let go of it if it is ours.
    void LatchedFinger(int fingerId);
    // Switches the joystick's object off; every joystick gathers the list again next frame.
    void Disable();

    // The dead zone, rescaling and snapping applied to one axis.
    static float ShapeAxis(float value, float dead, bool normalise, bool round, float threshold);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
