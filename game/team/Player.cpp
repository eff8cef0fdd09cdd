// The user's outfield player: who is steered, steering by joystick and keyboard, the off-ball
// runs by role, and the walk back to the set position while play is stopped.
#include "game/team/Player.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Interface.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/Tags.h"
#include "game/presentation/PauseController.h"
#include "game/team/GameUIHandler.h"

namespace game {

using eng::Time;
using eng::Vec3;

bool Player::noControls = false;
bool Player::waitForPass = false;
float Player::ballGetableDistance = 0.5f;

namespace {

// The restart handlers of throw-ins and corners take the player over while their restart is
// pending; they live beside Player on the same object once that part of the match exists.
constexpr const char* FoulHandler = "PlayerFoulHandler";
constexpr const char* CornerHandler = "PCornerKickHandler";

// Role rules: how close to its target a player must be before it picks a new one, and how far the
// ball may stray from the target before the player follows it.
constexpr float RoleArrived = 1.0f;
constexpr float AttackerBallRange = 15.0f;
constexpr float DefenderBallRange = 25.0f;
constexpr float AttackerLead = 10.0f;
constexpr float MidfielderLead = -10.0f;
constexpr float DefenderLead = -20.0f;
// A defender only re-targets while its target is this close to its set position, and goes back
// to the set position once the target is farther than the leash.
constexpr float DefenderRange = 40.0f;
constexpr float DefenderLeash = 42.0f;
// The lanes a new target's z is drawn from, by side.
constexpr float LaneInner = 5.0f;
constexpr float LaneOuter = 36.0f;
// The steered player stops running to the ball this close to it.
constexpr float BallArrived = 0.5f;
constexpr float HighlightHeight = 0.01f;
constexpr float KeyboardTurnPerSpeed = 20.0f;
constexpr float SprintClipSpeed = 1.5f;
// A keyboard charge stops growing at full strength; released above KeyboardShotCharge it shoots,
// at or below it passes.
constexpr float FullCharge = 1.0f;
constexpr float KeyboardShotCharge = 0.5f;
// Significant digits of the joystick readouts.
constexpr int ReadoutDigits = 6;

void Show(const eng::Ref<eng::GameObject>& button, bool shown) {
    if (eng::GameObject* b = button.Get()) b->SetActive(shown);
}

// The label and the value as printf's %g writes it (six significant digits, the shorter of the
// fixed and the exponent form), made every frame for both axes without printf's own cost.
std::string Readout(std::string_view label, float value) {
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<double>(value),
                                   std::chars_format::general, ReadoutDigits)
                         .ptr;
    std::string text(label);
    text.append(digits, end);
    return text;
}

bool IsLeft(Player::PlayerType t) {
    return t == Player::PlayerType::AttackerLeft || t == Player::PlayerType::DefenderLeft ||
           t == Player::PlayerType::MidFielderLeft;
}

// Hands this player over to a restart handler on the same object (absent: nothing takes over).
void HandOver(Player& player, const char* handler) {
    player.SetEnabled(false);
    if (auto* b = dynamic_cast<eng::Behaviour*>(player.Owner().GetComponentByName(handler))) b->SetEnabled(true);
}

}  // namespace

float Player::StickHeading(float h, float v, float viewYawDeg) {
    return std::atan2(-v, h) * eng::math::Rad2Deg + 90.0f + viewYawDeg;
}

// --- lookups ---

eng::Animation* Player::Anim() const { return anim_.Get(*this); }

bool Player::Playing(std::string_view clip) const {
    const eng::Animation* a = Anim();
    return a && a->IsPlaying(clip);
}

void Player::Play(std::string_view clip) {
    if (eng::Animation* a = Anim()) a->Play(clip);
}

void Player::PlayUnless(std::string_view clip, std::initializer_list<std::string_view> unless) {
    if (Playing(clip)) return;
    for (std::string_view other : unless)
        if (Playing(other)) return;
    Play(clip);
}

void Player::SetClipSpeed(std::string_view clip, float speed) {
    if (eng::Animation* a = Anim())
        if (eng::AnimationState* s = a->State(clip)) s->speed = speed;
}

bool Player::HasTheBall() const {
    const BallScript* ball = theBallScript.Get();
    return ball && ball->ownerPlayer.Get() == &Owner();
}

eng::GameObject* Player::ControllablePlayer() const {
    const BallScript* ball = theBallScript.Get();
    return controllable_.Get(ball ? ball->ownerPlayer.Get() : nullptr, [this] { return FindControllable(); });
}

eng::GameObject* Player::FindControllable() const {
    eng::GameObject* self = &Owner();
    if (HasTheBall()) return self;
    const eng::GameObject* ball = theBall.Get();
    if (!ball) return self;
    const Vec3 b = ball->transform.Position();
    eng::GameObject* candidate = self;
    float best = eng::Distance(self->transform.Position(), b);
    for (const auto& ref : players) {
        eng::GameObject* p = ref.Get();
        if (!p) continue;
        const float d = eng::Distance(p->transform.Position(), b);
        // Strictly nearer only: a tie keeps the earlier candidate.
        if (d < best) {
            candidate = p;
            best = d;
        }
    }
    return candidate;
}

float Player::ViewYaw() {
    if (!viewObject_) viewObject_ = Owner().GetWorld().Find(names::MainCamera);
    const eng::GameObject* view = viewObject_.Get();
    if (!view) return 0;
    // The heading of the view's forward axis on the ground; its downward pitch does not count.
    const Vec3 f = view->transform.Forward();
    if (std::fabs(f.x) < 1e-5f && std::fabs(f.z) < 1e-5f) return 0;
    return std::atan2(f.x, f.z) * eng::math::Rad2Deg;
}

// --- the frame ---

void Player::OnFirstFrame() {
    waitForPass = false;
    lastTackleTime = Time::Stamp();
    initialPosition = GetTransform().Position();
    targetPosition = initialPosition;
    eng::World& world = Owner().GetWorld();
    highlight = world.Find(names::Highlight);
    theBall = world.FindWithTag(tags::Ball);
    theBallScript = theBall ? theBall->GetComponent<BallScript>() : nullptr;
    players.clear();
    for (eng::GameObject* p : world.FindAllWithTag(tags::Player)) players.emplace_back(p);
}

void Player::ShowButtons() {
    GameUIHandler* ui = GameUIHandler::Instance.Get();
    if (!ui) return;
    if (HasTheBall()) {
        Show(ui->SprintBtnObj, true);
        Show(ui->PassBtnObj, true);
        Show(ui->ShootBtnObj, true);
        Show(ui->TackleBtnObj, false);
    } else if (ControllablePlayer() == &Owner()) {
        Show(ui->PassBtnObj, false);
        Show(ui->ShootBtnObj, false);
        Show(ui->SprintBtnObj, true);
        // Within the cooldown the Tackle button keeps whatever it showed.
        if (Time::Stamp() - lastTackleTime > TackleCooldown) Show(ui->TackleBtnObj, true);
    }
}

// Every frame, in this order: the buttons, the end of the half, the restart hand-over, the
// pick-up, the steered player's controls, the runs of its own, the clip, and back to the ground.
void Player::OnFrame() {
    GameManager& manager = GameManager::SharedObject();
    const auto keep = controllable_.Keep();

    // The action buttons follow whoever is steered, only in open play of a running half.
    if (!PauseController::isPaused && !InitGame::halfComplete && !InitGame::matchcomplete && manager.IsGameReady)
        ShowButtons();

    // The half is over: stand idle.
    if (noControls) {
        PlayUnless("reposo", {});
        return;
    }

    // A throw-in or a corner is pending: its handler takes over until the restart is taken.
    if (manager.OpponentMadeFoul || manager.PlayerMadeFoul) {
        HandOver(*this, FoulHandler);
        return;
    }
    if (manager.PlayerGotCornerKick || manager.OpponentGotCornerKick) {
        HandOver(*this, CornerHandler);
        return;
    }

    eng::Transform& self = GetTransform();

    // A free ball within reach is ours.
    if (eng::GameObject* ball = theBall.Get()) {
        if (eng::Distance(self.Position(), ball->transform.Position()) < ballGetableDistance && manager.IsGameReady)
            if (BallScript* script = theBallScript.Get()) script->SetOwnerIfPossible(&Owner());
    }

    // Whatever moves the player below sets this again.
    isMoving = false;

    // The steered player follows the user.
    const bool steered = ControllablePlayer() == &Owner();
    if (steered) Steer(HasTheBall());

    // The stick rests, or someone else is steered: the player runs on its own. A tackled player
    // stays down while its "entrada" plays.
    const bool holds = HasTheBall();
    if (!isMoving && steered && !holds && !Playing("entrada")) RunToBall();
    if (!steered && !holds && !Playing("entrada")) MoveToRolePosition();

    // Idle or running, unless an action's clip is playing.
    if (!isMoving) PlayUnless("reposo", {"tiro", "pase", "entrada"});
    else PlayUnless("corriendo", {"tiro", "entrada"});

    // Players stay on the ground whatever they ran into.
    Vec3 p = self.Position();
    self.SetPosition({p.x, 0, p.z});
}

void Player::ShowReadout(eng::UIText& readout, std::string_view label, float value, ShownReadout& shown) {
    // The same bits make the same text; it is written again only if something else changed it.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    if (shown.valid && shown.valueBits == bits && readout.text == shown.text) return;
    readout.text = Readout(label, value);
    shown.valueBits = bits;
    shown.text = readout.text;
    shown.valid = true;
}

void Player::Steer(bool holdsBall) {
    eng::Transform& self = GetTransform();
    GameUIHandler* ui = GameUIHandler::Instance.Get();

    // The marker under the steered player.
    if (eng::GameObject* marker = highlight.Get()) {
        const Vec3 p = self.Position();
        marker->transform.SetPosition({p.x, HighlightHeight, p.z});
    }

    const eng::Vec2 stick = eng::Input::Joystick(names::Joystick);
    const float h = stick.x, v = stick.y;
    if (ui) {
        if (eng::UIText* x = ui->JoystickX.Get()) ShowReadout(*x, "XVal=", h, readoutX_);
        if (eng::UIText* y = ui->JoystickY.Get()) ShowReadout(*y, "YVal=", v, readoutY_);
    }

    // The stick steers unless a pass is on its way to someone else. The heading goes through
    // the view's own, so that in the second half, with the view turned round, right on the stick is
    // still right on the screen.
    if ((std::fabs(h) > StickDeadZone || std::fabs(v) > StickDeadZone) && (!waitForPass || holdsBall)) {
        if (!Playing("tiro")) MoveForward();
        isMoving = true;
        PlayUnless("corriendo", {"tiro"});
        self.SetRotation(eng::Quat::Euler(0, StickHeading(h, v, ViewYaw()), 0));
    }

    // The buttons, in this order; each one-shot record is used up here.
    if (ui) {
        sprintButtonPressed = ui->SprintBtnPressed;
        if (ui->PassBtnPressed) {
            PassBtnClick();
            ui->PassBtnPressed = false;
        }
        if (ui->ShootBtnPressed) {
            ShootBtnClick();
            ui->ShootBtnPressed = false;
        }
        if (ui->TackleBtnPressed) {
            TackleBtnClick();
            ui->TackleBtnPressed = false;
        }
    }
    // A pending shot or pass starts another shot sequence every frame until the first strike sets
    // progress back to 0.
    if (progress > 0) StartSequence(ShotSequence());

    // Sprint, while stamina lasts.
    if (sprintButtonPressed && sprintStamina > eng::Duration{}) {
        sprintStamina -= Time::Delta();
        moveSpeed = SprintSpeed;
        SetClipSpeed("corriendo", SprintClipSpeed);
    } else {
        SetClipSpeed("corriendo", 1);
        moveSpeed = NormalSpeed;
    }

    // The desktop testing path: arrows and space.
    Keyboard();
}

void Player::Keyboard() {
    eng::Transform& self = GetTransform();
    const bool busy = Playing("tiro") || Playing("pase") || Playing("entrada");
    if (eng::Input::GetAxis("Vertical") > StickDeadZone) {
        if (!busy) MoveForward();
        isMoving = true;
        PlayUnless("corriendo", {"tiro", "pase", "entrada"});
    }
    const float turn = eng::Input::GetAxis("Horizontal");
    if (turn != 0) {
        const float sign = turn < 0 ? -1.0f : 1.0f;
        if (!busy)
            self.Rotate({0, sign * KeyboardTurnPerSpeed * static_cast<float>(moveSpeed) * Time::DeltaTime(), 0},
                        eng::Space::World);
        PlayUnless("corriendo", {"tiro", "pase", "entrada"});
    }

    // Space charges a shot while held; on release a weak charge passes and a strong one shoots.
    // The charge is the time held, so it grows by the frame's exact time: the strength carried
    // over from the last frame is a whole number of ticks, and half a second of frames reads
    // exactly 0.5.
    if (eng::Input::GetKey("space") && HasTheBall()) {
        progress = std::min((eng::Duration(progress) + Time::Delta()).Seconds(), FullCharge);
    } else if (progress > 0 && HasTheBall()) {
        if (progress > KeyboardShotCharge) {
            StartSequence(ShotSequence());
        } else {
            StartSequence(PassSequence());
            ballGetableDistance = PassPickUpDistance;
            waitForPass = true;
            CallLater("waitForPassMethod", KeyboardPassWait, [this] { waitForPassMethod(); });
        }
    }
}

void Player::MoveForward() {
    GetTransform().Translate({0, 0, Time::DeltaTime() * static_cast<float>(moveSpeed) * UnitsPerSpeed},
                             eng::Space::Self);
}

void Player::TurnTowards(const Vec3& target) {
    eng::Transform& self = GetTransform();
    Vec3 d = target - self.Position();
    d.y = 0;
    const eng::Quat goal = eng::Quat::LookRotation(d);
    self.SetRotation(eng::Quat::Slerp(self.Rotation(), goal, Time::DeltaTime() * 100.0f));
}

void Player::MoveAlong(const Vec3& target) {
    eng::Transform& self = GetTransform();
    const Vec3 d = (target - self.Position()).Normalized();
    self.Translate(d * (Time::DeltaTime() * static_cast<float>(moveSpeed) * UnitsPerSpeed), eng::Space::World);
}

void Player::RunToBall() {
    if (Playing("tiro") || Playing("pase") || Playing("entrada")) return;
    const eng::GameObject* ball = theBall.Get();
    if (!ball) return;
    eng::Transform& self = GetTransform();
    const Vec3 b = ball->transform.Position();
    Vec3 target{b.x, self.Position().y, b.z};
    if (!GameManager::SharedObject().IsGameReady) target = initialPosition;
    TurnTowards(target);
    if (eng::Distance(self.Position(), target) > BallArrived) {
        MoveAlong(target);
        isMoving = true;
        PlayUnless("corriendo", {});
    }
}

void Player::PickRoleTarget() {
    const eng::GameObject* ball = theBall.Get();
    if (!ball) return;
    const Vec3 self = GetTransform().Position();
    const Vec3 b = ball->transform.Position();
    const bool arrived = eng::Distance(self, targetPosition) <= RoleArrived;
    const float ballToTarget = eng::Distance(b, targetPosition);
    // The new target's lane: the own side's half of the pitch, away from the centre line.
    auto lane = [this] {
        return IsLeft(playerType) ? eng::Random::Range(LaneInner, LaneOuter)
                                  : eng::Random::Range(-LaneOuter, -LaneInner);
    };

    switch (playerType) {
        case PlayerType::AttackerLeft:
        case PlayerType::AttackerRight:
            if (arrived && (b.x > self.x || ballToTarget > AttackerBallRange))
                targetPosition = {b.x + AttackerLead, self.y, lane()};
            break;
        case PlayerType::MidFielderLeft:
        case PlayerType::MidFielderRight:
            if (arrived && (b.x < self.x || ballToTarget > AttackerBallRange))
                targetPosition = {b.x + MidfielderLead, self.y, lane()};
            break;
        case PlayerType::DefenderLeft:
        case PlayerType::DefenderRight:
            if (arrived && eng::Distance(targetPosition, initialPosition) <= DefenderRange &&
                (b.x < self.x || ballToTarget > DefenderBallRange)) {
                targetPosition = {b.x + DefenderLead, self.y, lane()};
            } else if (eng::Distance(targetPosition, initialPosition) > DefenderLeash) {
                targetPosition = initialPosition;
            }
            break;
    }
}

void Player::MoveToRolePosition() {
    if (GameManager::SharedObject().IsGameReady) PickRoleTarget();
    else targetPosition = initialPosition;

    eng::Transform& self = GetTransform();
    if (eng::Distance(self.Position(), targetPosition) > RoleArrived) {
        isMoving = true;
        TurnTowards(targetPosition);
        MoveAlong(targetPosition);
    } else {
        isMoving = false;
        if (const eng::GameObject* ball = theBall.Get()) TurnTowards(ball->transform.Position());
    }
    if (isMoving || Playing("entrada")) PlayUnless("corriendo", {});
    else PlayUnless("reposo", {});
}

void Player::Describe(eng::TypeBuilder<Player> type) {
    using T = PlayerType;
    type.Enum("playerType", &Player::playerType,
              {{"AttackerLeft", T::AttackerLeft},
               {"AttackerRight", T::AttackerRight},
               {"DefenderLeft", T::DefenderLeft},
               {"DefenderRight", T::DefenderRight},
               {"MidFielderLeft", T::MidFielderLeft},
               {"MidFielderRight", T::MidFielderRight}})
        .Operation("PassBtnClick", &Player::PassBtnClick)
        .Operation("ShootBtnClick", &Player::ShootBtnClick)
        .Operation("TackleBtnClick", &Player::TackleBtnClick)
        .Operation("waitForPassMethod", &Player::waitForPassMethod);
}

}  // namespace game
