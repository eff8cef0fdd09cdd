// The touch pad's latch, drag and output shaping.
#include "game/flow/controls/Joystick_2.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace eng::detail {
// The touch pad's zone is written as [x, y, width, height], through the four-number reader.
template <>
struct FieldTraits<game::ScreenRect> {
    // Declaring the zone as a Color makes the reader deliver four numbers in one value, which
    // Assign then unpacks.
    static void Describe(FieldDesc& d) { d.kind = FieldKind::Color; }
    static void Assign(game::ScreenRect& out, const FieldValue& v) {
        // Relies on the kind set in Describe: std::get throws if the variant holds anything but a
        // Color.
        const Color c = std::get<Color>(v.v);
        out.x = c.r;
        out.y = c.g;
        out.width = c.b;
        out.height = c.a;
    }
};
}  // namespace eng::detail

namespace game {

// One list and one flag serve all joysticks: whichever runs OnFrame first fills the list, and the
// others reuse it.
std::vector<eng::Ref<Joystick_2>> Joystick_2::joysticks;
bool Joystick_2::enumeratedJoysticks = false;
eng::Duration Joystick_2::tapTimeDelta{0.1};

void Joystick_2::OnFirstFrame() {
    // Only a drawn joystick has a knob area; nothing reads it afterwards.
    if (touchPad) return;
    // With a width of 100 and a maximumOffset of 0.5 the offset is 50, so the centre lies 50 right
    // of the rectangle's edge and the area spans its full width.
    guiTouchOffset = {defaultRect.width * maximumOffset, defaultRect.height * maximumOffset};
    guiCenter = {defaultRect.x + guiTouchOffset.x, defaultRect.y + guiTouchOffset.y};
    guiBoundary.min = {guiCenter.x - guiTouchOffset.x, guiCenter.y - guiTouchOffset.y};
    guiBoundary.max = {guiCenter.x + guiTouchOffset.x, guiCenter.y + guiTouchOffset.y};
}

void Joystick_2::ResetJoystick() {
    // No finger is held at -1. The tap count and its window are left alone, so a second tap can
    // still be counted after the first finger lifts.
    lastFingerId = -1;
    position = {0, 0};
    fingerDownPos = {0, 0};
}

// Called by another joystick that has just latched this finger; letting go here keeps one finger
// from driving two sticks.
void Joystick_2::LatchedFinger(int fingerId) {
    if (lastFingerId == fingerId) ResetJoystick();
}

void Joystick_2::Disable() {
    Owner().SetActive(false);
    // Makes the next joystick to run OnFrame rebuild the shared list.
    enumeratedJoysticks = false;
}

float Joystick_2::ShapeAxis(float value, float dead, bool normalise, bool round, float threshold) {
    if (std::fabs(value) < dead) return 0;
    if (!normalise) return value;
    const float sign = value < 0 ? -1.0f : 1.0f;
    // Rescaling makes the output start from 0 at the edge of the dead zone and still reach 1 at
    // full drag.
    value = sign * (std::fabs(value) - dead) / (1 - dead);
    if (!round) return value;
    if (value > 0 && value > threshold) return 1;
    if (value < 0 && value < -threshold) return -1;
    return 0;
}

void Joystick_2::OnFrame() {
    // 1. The list of joysticks, once per scene (and again after a Disable).
    if (!enumeratedJoysticks) {
        joysticks.clear();
        for (Joystick_2* j : Owner().GetWorld().FindAllComponents<Joystick_2>()) joysticks.emplace_back(j);
        enumeratedJoysticks = true;
    }

    // 2. The tap window closes after tapTimeDelta.
    if (tapTimeWindow > eng::Duration{}) tapTimeWindow -= eng::Time::Delta();
    else tapCount = 0;

    // 3. Latch and track, touch by touch.
    const int count = eng::Input::TouchCount();
    if (count == 0) {
        ResetJoystick();
    } else {
        for (int i = 0; i < count; ++i) {
            const eng::Touch touch = eng::Input::GetTouch(i);
            // The touch's phase is not checked, so a finger that slides into the zone latches just
            // like one put down there.
            if (touchPad && touchZone.Contains(touch.position) && lastFingerId != touch.fingerId) {
                lastFingerId = touch.fingerId;
                // The drag is measured from here, so the stick reads zero wherever in the zone the
                // finger lands.
                fingerDownPos = touch.position;
                fingerDownTime = eng::Time::Now();
                if (tapTimeWindow > eng::Duration{}) {
                    // A further tap does not extend the window, which runs from the first tap.
                    tapCount += 1;
                } else {
                    tapCount = 1;
                    tapTimeWindow = tapTimeDelta;
                }
                for (const eng::Ref<Joystick_2>& other : joysticks)
                    if (Joystick_2* j = other.Get(); j && j != this) j->LatchedFinger(touch.fingerId);
            }
            // Not an else branch: a finger latched just above is tracked in the same frame.
            if (lastFingerId == touch.fingerId) {
                if (touch.tapCount > tapCount) tapCount = touch.tapCount;
                if (touchPad) {
                    const float halfWidth = touchZone.width * 0.5f;
                    const float halfHeight = touchZone.height * 0.5f;
                    // In a zone 200 wide, a drag of 50 gives 0.5 and one of 150 is held at 1. A
                    // zone without width gives 0 instead of dividing by zero.
                    position.x =
                        halfWidth > 0 ? eng::math::Clamp((touch.position.x - fingerDownPos.x) / halfWidth, -1, 1) : 0;
                    position.y =
                        halfHeight > 0 ? eng::math::Clamp((touch.position.y - fingerDownPos.y) / halfHeight, -1, 1) : 0;
                }
                // Comes after the tracking so that the frame in which the finger lifts already
                // reports a centred stick.
                if (touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Cancelled) ResetJoystick();
            }
        }
    }

    // 4-5. Dead zone, rescaling and snapping, per axis.
    position.x = ShapeAxis(position.x, deadZone.x, normalize, roundHorizontal, roundThreshold);
    position.y = ShapeAxis(position.y, deadZone.y, normalize, roundVertical, roundThreshold);
}

void Joystick_2::Describe(eng::TypeBuilder<Joystick_2> type) {
    // touchZone is read through the FieldTraits above. defaultRect and tapTimeDelta are not
    // listed, so scene files cannot set them through this table.
    type.Field("touchPad", &Joystick_2::touchPad)
        .Field("touchPadPressed", &Joystick_2::touchPadPressed)
        .Field("touchPadReleased", &Joystick_2::touchPadReleased)
        .Field("touchZone", &Joystick_2::touchZone)
        .Field("maximumOffset", &Joystick_2::maximumOffset)
        .Field("deadZone", &Joystick_2::deadZone)
        .Field("normalize", &Joystick_2::normalize)
        .Field("roundVertical", &Joystick_2::roundVertical)
        .Field("roundHorizontal", &Joystick_2::roundHorizontal)
        .Field("roundThreshold", &Joystick_2::roundThreshold)
        .Field("firstDeltaTime", &Joystick_2::firstDeltaTime);
}

}  // namespace game
