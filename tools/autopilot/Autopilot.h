// A stand-in for a person holding the phone: plays the user's side of a match only through the
// on-screen joystick's value and taps on the four action buttons, as a modest human would, and
// taps on through the half-time dialog, the kick-off screen and the full-time dialog, so a whole
// match plays out. For demos and long simulated matches; it never calls the game's rules itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace eng {
class Engine;
class GameObject;
class UIButton;
}  // namespace eng

class Autopilot {
public:
    explicit Autopilot(eng::Engine& engine, uint32_t seed);
    // Writes the summary of what it did to the log.
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // Before each frame: looks at the pitch as the last frame left it and queues this frame's
    // joystick value and touches.
    void BeforeFrame();
    // Takes both thumbs off the screen and the stick back to rest, for a while that the match is
    // not in view (an ad over it); BeforeFrame picks up again afterwards.
    void LetGo();

    // Taps made so far, by button.
    int KickOffs() const { return kickOffs_; }
    int Passes() const { return passes_; }
    int Shots() const { return shots_; }
    int Tackles() const { return tackles_; }
    // Screen buttons pressed so far: the half-time dialog's, the kick-off screen's and the
    // full-time dialog's.
    int SecondHalves() const { return secondHalves_; }
    int KickOffScreens() const { return kickOffScreens_; }
    int Finishes() const { return finishes_; }
    // The user's throw-ins and corners taken with the restart's pass button.
    int ThrowIns() const { return throwIns_; }
    int Corners() const { return corners_; }

private:
    enum class Button { Pass, Shoot, Tackle, Sprint };

    // What to do this frame, worked out from the pitch.
    struct Intent {
        eng::Vec3 runTo;
        bool run = false;
        bool sprint = false;
    };

    // Every live object of a kind, in creation order, active or not; sorted out of the world again
    // only once objects have come or gone since.
    struct Kind {
        explicit Kind(bool (*test)(const eng::GameObject&)) : matches(test) {}
        bool (*matches)(const eng::GameObject&);
        size_t objectCount = SIZE_MAX;
        uint64_t destroyCount = 0;
        std::vector<eng::GameObject*> objects;
    };
    const std::vector<eng::GameObject*>& Live(Kind& kind);

    void Play(eng::GameObject& ball);
    Intent WithTheBall(const eng::GameObject& me);
    Intent WithoutTheBall(const eng::GameObject& me, const eng::GameObject& ball, const eng::GameObject* holder);
    // A finger down on the button's centre now, up in the next frame; false if it is not shown.
    bool Tap(Button button);
    // A finger down on the centre of any shown button now, up in the next frame.
    bool TapButton(const eng::UIButton& button);
    // A finger down at `touch` (pixels, bottom-left origin) now, up in the next frame.
    bool TapAt(eng::Vec2 touch);
    // The tapping finger, if down since the last frame, goes up.
    void LiftTap();
    // A throw-in or corner is pending: the user's own is taken as a person would (a look, for a
    // corner a slide round the ball so the kick goes into the pitch, then the restart's pass
    // button); the computer's is watched with the stick at rest. True while one is pending.
    bool TakeRestart();
    // Between the halves and at full time: after a moment to read the dialog or the kick-off
    // screen, the button a person would press to go on. True while such a screen is up.
    bool PressScreenButton();
    void HoldSprint(bool hold);
    // The joystick value that runs toward `worldDirection` as seen through the main camera.
    eng::Vec2 StickFor(const eng::Vec3& worldDirection) const;
    eng::GameObject* ButtonObject(Button button) const;
    bool Shown(Button button) const;
    bool Chance(float perSecond);
    float Uniform(float lo, float hi);

    eng::Engine& engine_;
    std::mt19937 random_;
    Kind balls_, players_, opponents_;
    // A human does not react at once: the stick follows a target picked a moment ago.
    float nextLook_ = 0;
    eng::Vec2 stick_;
    // Where the current carry aims within the goal mouth.
    float aimZ_ = 0;
    eng::Ref<eng::GameObject> lastHolder_;
    // The computer's carrier being chased, and whether this chase is at a sprint.
    eng::Ref<eng::GameObject> chased_;
    bool chaseSprint_ = false;
    // Taps in flight (a finger that goes up next frame), by finger id.
    int tapFinger_ = -1;
    eng::Vec2 tapAt_;
    bool sprintHeld_ = false;
    eng::Vec2 sprintAt_;
    // When the kick-off button was first seen, so the tap comes after a human pause.
    float kickOffSeen_ = -1;
    float lastTap_ = -10;
    float lastTackle_ = -10;
    int kickOffs_ = 0;
    int passes_ = 0;
    int shots_ = 0;
    int tackles_ = 0;
    // When the current dialog or screen was first seen plus the time to read it, and the last
    // screen button pressed, which is not pressed again while its screen goes (a reference, not
    // an address: the next match's button may be made where this one was).
    float screenReadUntil_ = -1;
    eng::Ref<eng::UIButton> pressedScreenButton_;
    int secondHalves_ = 0;
    int kickOffScreens_ = 0;
    int finishes_ = 0;
    // The user's pending restart: when to press its button (-1: none pending, past: pressed).
    float restartGo_ = -1;
    bool restartPressed_ = false;
    int throwIns_ = 0;
    int corners_ = 0;
};
