// The on-screen joystick: a base ring and a knob at the bottom-left. A finger (or the mouse) that
// goes down inside it steers the named control until it lifts; with no finger on it the control
// keeps whatever the keyboard or a gamepad sets. The renderer draws it with the knob showing the
// control's value, whoever set it.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Interface.h"

namespace eng {

class VirtualJoystick : public Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<VirtualJoystick> type);
    std::string control = "UJoyStick";
    // Radius of the base ring in reference pixels (1280 x 720); the knob travels this far.
    float radius = 90;
    // Where the centre sits: `anchor` is a point of the screen (0, 0 top-left .. 1, 1
    // bottom-right) and `offset` moves from it in reference pixels. The object's own x and y
    // move it further in viewport units, as an overlay element moves, so y = 20 hides it.
    Vec2 anchor{0, 1};
    Vec2 offset{170, -170};
    // Textures of the base and the knob; empty ones are drawn as plain rings made by the engine.
    std::string baseTexture;
    std::string knobTexture;
    Color color{1, 1, 1, 0.75f};
    // Its place among the interface's layers (a dialog or panel above it covers it).
    int layer = ImmediateLayer;

    // The centre in screen pixels (top-left origin) and the radius in pixels on a w x h screen.
    Vec2 Centre(int w, int h) const;
    float PixelRadius(int w, int h) const;
    // On screen at all (an overlay moved to y = 2 or 20 is not).
    bool OnScreen(int w, int h) const;
    bool IsHeld() const { return finger_ >= 0; }

protected:
    // Late in the frame, after every frame hook has read the control: the value a drag gives
    // becomes what the next frame reads, so every hook of a frame sees the same value whatever
    // the creation order.
    void OnLateFrame() override;
    // Letting go of a joystick that disappears leaves the control centred.
    void OnDisabled() override;

private:
    void Release();
    int finger_ = -1;
};

}  // namespace eng
