// The user's outfield player: decides each frame whether it is the one the user steers, follows
// the joystick and the buttons when it is, runs to its role's position when it is not, and walks
// back to its set position while play is stopped.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ai/AiSteering.h"

namespace game {

class BallScript;

}  // namespace game

namespace eng {
class Animation;
class UIText;
}  // namespace eng

namespace game {

class Player : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Player> type);
    // "Left" roles keep to the +z half of the pitch, "Right" roles to the -z half.
    enum class PlayerType {
        AttackerLeft = 0,
        AttackerRight = 1,
        DefenderLeft = 2,
        DefenderRight = 3,
        MidFielderLeft = 4,
        MidFielderRight = 5
    };

    // Speed factors; the player covers moveSpeed x UnitsPerSpeed units a second.
    static constexpr int NormalSpeed = 5;
    static constexpr int SprintSpeed = 8;
    static constexpr float UnitsPerSpeed = 0.65f;
    // Joystick values this small in both axes count as a resting stick.
    static constexpr float StickDeadZone = 0.1f;
    static constexpr eng::Duration SprintSeconds{10.0};
    static constexpr eng::Duration TackleCooldown{3.0};
    static constexpr float TackleReach = 1.0f;
    // Pick-up radius once anyone has passed; it never goes back to the starting 0.5.
    static constexpr float PassPickUpDistance = 2.5f;
    // How long a pass keeps the steered player off the joystick.
    static constexpr float ButtonPassWait = 3.5f;
    static constexpr float KeyboardPassWait = 6.0f;
    // The wind-up before a pass or shot strikes.
    static constexpr float WindUpSeconds = 0.3f;
    // Receivers are teammates farther than this and nearer than that.
    static constexpr float PassMinDistance = 2.0f;
    static constexpr float PassMaxDistance = 60.0f;
    static constexpr float PassImpulsePerUnit = 95.0f;
    static constexpr float ShotImpulse = 2500.0f;
    // A full shot rises this many degrees.
    static constexpr float ShotRiseDegrees = 15.0f;

    // Process-wide: the half is over and the players stand idle. Set and cleared by the match
    // controller.
    static bool noControls;
    // Process-wide: a pass is on its way; the steered player ignores the joystick unless it holds
    // the ball. Each pass schedules its own clearing.
    static bool waitForPass;
    // Process-wide: a free ball this close is taken. Becomes 2.5 with the first pass of the run.
    static float ballGetableDistance;

    // The Sprint button is held (copied from the controls while this player is steered).
    bool sprintButtonPressed = false;
    // Speed factor: NormalSpeed, or SprintSpeed while sprinting.
    int moveSpeed = NormalSpeed;
    // The player moved this frame (the ball rolls at its feet).
    bool isMoving = false;
    // Strength of a pending shot or pass, 0 to 1; above 0, a shot is pending.
    float progress = 0;
    eng::Ref<eng::GameObject> theBall;
    eng::Ref<BallScript> theBallScript;
    // Every "Player"-tagged object when this one started, this one included, in scene order.
    std::vector<eng::Ref<eng::GameObject>> players;
    // The marker drawn under the steered player.
    eng::Ref<eng::GameObject> highlight;
    // The set position; the kick-off positioning overwrites it before each kick-off.
    eng::Vec3 initialPosition;
    // Where an off-ball player is heading.
    eng::Vec3 targetPosition;
    PlayerType playerType = PlayerType::AttackerLeft;
    // Sprint left in this half; never refilled.
    eng::Duration sprintStamina = SprintSeconds;
    // Time of this player's last tackle attempt that met the conditions.
    eng::Instant lastTackleTime;

    // The steered player as this player sees it: itself when it holds the ball, else the
    // teammate nearest the ball, ties going to the earlier candidate (this player first).
    eng::GameObject* ControllablePlayer() const;
    bool HasTheBall() const;

    // The button actions of the steered player.
    void PassBtnClick();
    void ShootBtnClick();
    void TackleBtnClick();
    // The delayed call that ends the wait of a pass.
    void waitForPassMethod();

    // The joystick's horizontal and vertical values as a heading about the vertical axis, in
    // degrees, for a view whose own heading is `viewYawDeg`: pushing right runs toward the right
    // of the screen and pushing up runs away from the viewer, whichever way the view faces.
    static float StickHeading(float h, float v, float viewYawDeg);

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ShowButtons();
    void Steer(bool holdsBall);
    void Keyboard();
    void RunToBall();
    void MoveToRolePosition();
    void PickRoleTarget();
    // Turns about the vertical axis toward `target` (fraction frame time x 100, in practice at once).
    void TurnTowards(const eng::Vec3& target);
    void MoveAlong(const eng::Vec3& target);
    void MoveForward();
    // The heading of the "Main Camera" (0 in the first half, 180 in the second).
    float ViewYaw();

    eng::Sequence PassSequence();
    eng::Sequence ShotSequence();
    // Turns the passer to the receiver and the ball to the passer's angles.
    void Aim(const eng::GameObject& receiver);

    eng::Animation* Anim() const;
    eng::SiblingRef<eng::Animation> anim_;
    bool Playing(std::string_view clip) const;
    void Play(std::string_view clip);
    // Plays `clip` unless it or any of `unless` is already playing.
    void PlayUnless(std::string_view clip, std::initializer_list<std::string_view> unless);
    void SetClipSpeed(std::string_view clip, float speed);

    eng::Ref<eng::GameObject> viewObject_;
    // A stick readout as last written: a stick at rest, frame after frame, makes no new text.
    struct ShownReadout {
        uint32_t valueBits = 0;
        std::string text;
        bool valid = false;
    };
    static void ShowReadout(eng::UIText& readout, std::string_view label, float value, ShownReadout& shown);
    ShownReadout readoutX_, readoutY_;
    // The buttons and the frame both ask who is steered; kept through each frame hook.
    eng::GameObject* FindControllable() const;
    ControllableMemo controllable_;
};

}  // namespace game
