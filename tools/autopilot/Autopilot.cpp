// The autopilot: chases the ball, carries it toward the +x goal, passes when pressed, shoots in
// range and takes the user's kick-offs, through the joystick and taps on the buttons only; between
// the halves and at full time it presses on through the dialogs and the kick-off screen.
#include "tools/autopilot/Autopilot.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Interface.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/core/Tags.h"
#include "game/restarts/CornerKick.h"
#include "game/restarts/RestartLineup.h"
#include "game/team/GameUIHandler.h"
#include "game/team/PlayerPosition.h"
#include "tools/autopilot/TouchPoint.h"

using namespace game;

using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

namespace {

// Finger ids of the autopilot's two thumbs: one rests on Sprint, the other taps.
constexpr int SprintFinger = 20;
constexpr int TapFinger = 21;
// The kick-off screen's way into the match.
constexpr const char* KickOffScreenButton = "KickOffButton";

// The computer's goal, and the box from which a shot is worth it.
constexpr float GoalX = 55.0f;
constexpr float PostZ = 2.5f;
constexpr float ShootFromX = 34.0f;
constexpr float ShootWithinZ = 16.0f;
// Too close to the goal line to shoot (or over it, in the net): take the ball back out first.
constexpr float ShootUpToX = 52.0f;
// An opponent this close counts as pressing; this close in the path makes the carrier swerve.
constexpr float PressedDistance = 3.0f;
constexpr float SwerveDistance = 6.0f;
// A teammate this far ahead of the carrier is worth a pass now and then.
constexpr float OpenTeammateLead = 15.0f;
// Keeps the carrier off the touchlines.
constexpr float TouchlineMargin = 33.0f;
// Taps come no faster than a thumb moves, and a missed tackle is not tried again at once.
constexpr float TapInterval = 0.3f;
constexpr float TackleInterval = 2.5f;
// Chasing a computer player who carries the ball, a person holds Sprint only some of the time:
// decided once for each carrier. Always sprinting wins every ball back before the computer's
// runners (3.25 units/s) get within shooting range, which no modest player does.
constexpr float ChaseSprintShare = 0.5f;
// A human looks again this often, and misses the line by up to this many degrees.
constexpr float LookMin = 0.12f, LookMax = 0.25f;
constexpr float AimNoiseDegrees = 8.0f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

bool IsOpponent(const GameObject& o) {
    return o.tag == tags::AIStriker || o.tag == tags::AIMidfielder || o.tag == tags::AIDefender ||
           o.tag == tags::ComputerPlayer;
}
bool IsBall(const GameObject& o) { return o.tag == tags::Ball; }
bool IsPlayer(const GameObject& o) { return o.tag == tags::Player; }

std::string At(const char* what, Vec3 p) {
    char line[96];
    std::snprintf(line, sizeof line, "autopilot: %s at (%.1f, %.1f)", what, static_cast<double>(p.x),
                  static_cast<double>(p.z));
    return line;
}

}  // namespace

Autopilot::Autopilot(eng::Engine& engine, uint32_t seed)
    : engine_(engine), random_(seed), balls_(IsBall), players_(IsPlayer), opponents_(IsOpponent) {}

const std::vector<GameObject*>& Autopilot::Live(Kind& kind) {
    // Tags are set as a scene is made, so the kinds change only as objects come and go: with
    // nothing new and nothing destroyed every pointer kept is still that object.
    const eng::World& world = engine_.GetWorld();
    if (kind.objectCount == world.ObjectCount() && kind.destroyCount == eng::Object::DestroyCount())
        return kind.objects;
    kind.objects.clear();
    for (const auto& o : world.Objects())
        if (o->IsAlive() && kind.matches(*o)) kind.objects.push_back(o.get());
    kind.objectCount = world.ObjectCount();
    kind.destroyCount = eng::Object::DestroyCount();
    return kind.objects;
}

Autopilot::~Autopilot() {
    char line[128];
    std::snprintf(line, sizeof line, "autopilot: %d kick-offs, %d passes, %d shots, %d tackles", kickOffs_, passes_,
                  shots_, tackles_);
    eng::Log::Write(line);
}

float Autopilot::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

bool Autopilot::Chance(float perSecond) { return Uniform(0, 1) < perSecond * eng::Time::DeltaTime(); }

GameObject* Autopilot::ButtonObject(Button button) const {
    const GameUIHandler* ui = GameUIHandler::Instance.Get();
    if (!ui) return nullptr;
    switch (button) {
        case Button::Pass: return ui->PassBtnObj.Get();
        case Button::Shoot: return ui->ShootBtnObj.Get();
        case Button::Tackle: return ui->TackleBtnObj.Get();
        case Button::Sprint: return ui->SprintBtnObj.Get();
    }
    return nullptr;
}

bool Autopilot::Shown(Button button) const {
    const GameObject* b = ButtonObject(button);
    return b && b->ActiveInHierarchy() && b->GetComponent<eng::UIButton>();
}

bool Autopilot::Tap(Button button) {
    if (!Shown(button)) return false;
    return TapButton(*ButtonObject(button)->GetComponent<eng::UIButton>());
}

bool Autopilot::TapButton(const eng::UIButton& button) {
    if (tapFinger_ >= 0 || eng::Time::Now() - lastTap_ < TapInterval) return false;
    // Nowhere to press it (something lies over all of it): try again later.
    const std::optional<Vec2> at = TouchPointOn(button, engine_.ScreenWidth(), engine_.ScreenHeight());
    if (!at) return false;
    tapAt_ = *at;
    engine_.GetInput().FingerDown(TapFinger, tapAt_);
    tapFinger_ = TapFinger;
    lastTap_ = eng::Time::Now();
    return true;
}

bool Autopilot::TapAt(Vec2 touch) {
    if (tapFinger_ >= 0 || eng::Time::Now() - lastTap_ < TapInterval) return false;
    tapAt_ = touch;
    engine_.GetInput().FingerDown(TapFinger, tapAt_);
    tapFinger_ = TapFinger;
    lastTap_ = eng::Time::Now();
    return true;
}

bool Autopilot::TakeRestart() {
    const GameManager& m = GameManager::SharedObject();
    const bool userThrow = m.OpponentMadeFoul, userCorner = m.PlayerGotCornerKick && !userThrow;
    if (!userThrow && !userCorner && !m.PlayerMadeFoul && !m.OpponentGotCornerKick) {
        restartGo_ = -1;
        restartPressed_ = false;
        return false;
    }
    HoldSprint(false);
    stick_ = {};
    Vec2 stick;
    if (userThrow || userCorner) {
        const float now = eng::Time::Now();
        if (restartGo_ < 0) restartGo_ = now + (userCorner ? Uniform(1.2f, 2.6f) : Uniform(0.8f, 2.5f));
        // The kicker looks at the ball from behind it, along the goal line: sliding out beyond the
        // line turns the kick into the pitch. Which way that is on the stick depends on the corner.
        if (userCorner && now < restartGo_) {
            const Vec3 spot = KickerSpot(m.foulPosition);
            const GameObject* kicker = nullptr;
            for (const GameObject* p : Live(players_))
                if (p->ActiveInHierarchy() && (!kicker || eng::Distance(p->transform.Position(), spot) <
                                                              eng::Distance(kicker->transform.Position(), spot)))
                    kicker = p;
            if (kicker) stick.x = kicker->transform.Right().x * m.foulPosition.x > 0 ? 1.0f : -1.0f;
        }
        const eng::Rect r = PassButtonRect(engine_.ScreenWidth(), engine_.ScreenHeight());
        const Vec2 centre{r.x + r.width / 2, static_cast<float>(engine_.ScreenHeight()) - (r.y + r.height / 2)};
        if (!restartPressed_ && now >= restartGo_ && TapAt(centre)) {
            restartPressed_ = true;
            ++(userCorner ? corners_ : throwIns_);
            eng::Log::Write(userCorner ? "autopilot: corner" : "autopilot: throw-in");
        }
    }
    engine_.GetInput().SetJoystick(names::Joystick, stick);
    return true;
}

bool Autopilot::PressScreenButton() {
    // The screen that waits for a press, and what pressing it means.
    const eng::UIButton* button = nullptr;
    const char* what = "";
    int* count = nullptr;
    if (const InitGame* game = InitGame::Instance.Get()) {
        const GameObject* half = game->halfTimeDialog.Get();
        const GameObject* end = game->matchEndDialog.Get();
        if (half && half->ActiveInHierarchy()) {
            button = half->GetComponentInChildren<eng::UIButton>();
            what = "autopilot: second half";
            count = &secondHalves_;
        } else if (end && end->ActiveInHierarchy()) {
            button = end->GetComponentInChildren<eng::UIButton>();
            what = "autopilot: full time, leaving the match";
            count = &finishes_;
        }
    }
    if (!button && eng::Scenes::ActiveName() == scenes::KickOffScene) {
        if (const GameObject* kickOff = engine_.GetWorld().Find(KickOffScreenButton))
            button = kickOff->GetComponent<eng::UIButton>();
        what = "autopilot: kick-off screen";
        count = &kickOffScreens_;
    }
    if (!button || !button->Visible() || !button->interactable) {
        screenReadUntil_ = -1;
        return false;
    }
    if (pressedScreenButton_ == button) return true;
    const float now = eng::Time::Now();
    if (screenReadUntil_ < 0) screenReadUntil_ = now + Uniform(1.2f, 2.2f);
    if (now >= screenReadUntil_ && TapButton(*button)) {
        ++*count;
        eng::Log::Write(what);
        pressedScreenButton_ = button;
        screenReadUntil_ = -1;
    }
    return true;
}

void Autopilot::HoldSprint(bool hold) {
    if (hold && !sprintHeld_ && Shown(Button::Sprint)) {
        const std::optional<Vec2> at = TouchPointOn(*ButtonObject(Button::Sprint)->GetComponent<eng::UIButton>(),
                                                    engine_.ScreenWidth(), engine_.ScreenHeight());
        if (!at) return;
        sprintAt_ = *at;
        engine_.GetInput().FingerDown(SprintFinger, sprintAt_);
        sprintHeld_ = true;
    } else if (!hold && sprintHeld_) {
        engine_.GetInput().FingerUp(SprintFinger, sprintAt_);
        sprintHeld_ = false;
    }
}

Vec2 Autopilot::StickFor(const Vec3& worldDirection) const {
    // What a person sees: right on the screen is the camera's right, up on the screen is where
    // the camera looks, both laid flat on the pitch.
    Vec3 right{1, 0, 0}, up{0, 0, 1};
    if (const GameObject* cam = engine_.GetWorld().Find(names::MainCamera)) {
        const Vec3 f = Flat(cam->transform.Forward()).Normalized();
        if (f.SqrLength() > 0) {
            up = f;
            right = {f.z, 0, -f.x};
        }
    }
    const Vec3 d = Flat(worldDirection).Normalized();
    return {eng::Dot(d, right), eng::Dot(d, up)};
}

void Autopilot::LiftTap() {
    if (tapFinger_ >= 0) {
        engine_.GetInput().FingerUp(tapFinger_, tapAt_);
        tapFinger_ = -1;
    }
}

void Autopilot::LetGo() {
    LiftTap();
    HoldSprint(false);
    engine_.GetInput().SetJoystick(names::Joystick, {});
    stick_ = {};
}

void Autopilot::BeforeFrame() {
    // A tap lasts one frame: the finger that went down last frame lifts now.
    LiftTap();
    if (PressScreenButton()) {
        HoldSprint(false);
        return;
    }
    GameObject* ball = nullptr;
    for (GameObject* o : Live(balls_))
        if (o->ActiveInHierarchy()) {
            ball = o;
            break;
        }
    if (!ball || !GameUIHandler::Instance) {
        HoldSprint(false);
        return;
    }
    Play(*ball);
}

void Autopilot::Play(GameObject& ball) {
    const BallScript* script = ball.GetComponent<BallScript>();
    GameObject* holder = script ? script->ownerPlayer.Get() : nullptr;
    const Vec3 b = ball.transform.Position();

    // The player the game steers: the one of ours holding the ball, else the one nearest it.
    GameObject* me = nullptr;
    if (holder && holder->tag == tags::Player) {
        me = holder;
    } else {
        float best = 1e9f;
        for (GameObject* p : Live(players_)) {
            if (!p->ActiveInHierarchy()) continue;
            const float d = eng::Distance(p->transform.Position(), b);
            if (d < best) {
                best = d;
                me = p;
            }
        }
    }
    if (!me) return;
    if (TakeRestart()) return;
    // A stoppage: hands off the stick; take our kick-off after a short look at the pitch.
    if (!GameManager::SharedObject().IsGameReady) {
        engine_.GetInput().SetJoystick(names::Joystick, {});
        stick_ = {};
        HoldSprint(false);
        const bool ours =
            PlayerPosition::PlayerTurn && eng::Distance(me->transform.Position(), b) < PlayerPosition::KickOffReach;
        if (!ours || !Shown(Button::Pass)) {
            kickOffSeen_ = -1;
            return;
        }
        const float now = eng::Time::Now();
        if (kickOffSeen_ < 0) kickOffSeen_ = now + Uniform(0.6f, 1.4f);
        if (now >= kickOffSeen_ && Tap(Button::Pass)) {
            ++kickOffs_;
            eng::Log::Write("autopilot: kick-off");
            kickOffSeen_ = -1;
        }
        return;
    }
    kickOffSeen_ = -1;

    const Intent intent = holder == me ? WithTheBall(*me) : WithoutTheBall(*me, ball, holder);
    if (holder != me) lastHolder_ = nullptr;

    const float now = eng::Time::Now();
    if (now >= nextLook_) {
        nextLook_ = now + Uniform(LookMin, LookMax);
        if (intent.run) {
            const Vec3 d = Flat(intent.runTo - me->transform.Position());
            const float noise = Uniform(-AimNoiseDegrees, AimNoiseDegrees) * eng::math::Deg2Rad;
            const Vec3 turned{d.x * std::cos(noise) - d.z * std::sin(noise), 0,
                              d.x * std::sin(noise) + d.z * std::cos(noise)};
            stick_ = StickFor(turned);
        } else {
            stick_ = {};
        }
    }
    // Shooting needs the line to the goal now, not a moment ago.
    const float x = me->transform.Position().x;
    if (holder == me && intent.run && x > ShootFromX && x < ShootUpToX)
        stick_ = StickFor(intent.runTo - me->transform.Position());
    engine_.GetInput().SetJoystick(names::Joystick, stick_);
    HoldSprint(intent.sprint);
}

Autopilot::Intent Autopilot::WithTheBall(const GameObject& me) {
    const Vec3 p = me.transform.Position();
    if (lastHolder_.Get() != &me) {
        lastHolder_ = &me;
        aimZ_ = Uniform(-PostZ, PostZ);
    }
    const Vec3 goal{GoalX, 0, aimZ_};
    const Vec3 toGoal = Flat(goal - p).Normalized();

    // The nearest opponent, and whether one stands in the way.
    const eng::GameObject* nearest = nullptr;
    float nearestDistance = 1e9f;
    Vec3 swerve;
    for (const GameObject* o : Live(opponents_)) {
        if (!o->ActiveInHierarchy()) continue;
        const Vec3 to = Flat(o->transform.Position() - p);
        const float d = to.Length();
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = o;
        }
        // In the path ahead: lean away from it, harder the closer it is.
        if (d < SwerveDistance && eng::Dot(to.Normalized(), toGoal) > 0.5f) {
            const Vec3 side{-toGoal.z, 0, toGoal.x};
            const float sign = eng::Dot(to, side) > 0 ? -1.0f : 1.0f;
            swerve = swerve + side * (sign * (SwerveDistance - d) / SwerveDistance);
        }
    }

    Intent intent;
    intent.run = true;
    Vec3 dir = toGoal + swerve * 1.5f;
    if (std::fabs(p.z) > TouchlineMargin) dir.z -= std::copysign(1.0f, p.z);
    intent.runTo = p + dir.Normalized() * 5.0f;

    if (p.x > ShootUpToX) {
        intent.runTo = {ShootFromX + 6, 0, 0};
        return intent;
    }
    const bool inRange = p.x > ShootFromX && std::fabs(p.z) < ShootWithinZ;
    if (inRange) {
        intent.runTo = goal;
        const Vec3 facing = Flat(me.transform.Forward()).Normalized();
        if (eng::Dot(facing, toGoal) > 0.97f && Tap(Button::Shoot)) {
            ++shots_;
            eng::Log::Write(At("shot", p));
        }
        return intent;
    }

    // Pressed: an opponent close, and not already left behind.
    const bool pressed = nearest && nearestDistance < PressedDistance &&
                         eng::Dot(Flat(nearest->transform.Position() - p).Normalized(), toGoal) > -0.3f;
    bool openTeammate = false;
    for (const GameObject* mate : Live(players_))
        if (mate->ActiveInHierarchy() && mate != &me && mate->transform.Position().x > p.x + OpenTeammateLead)
            openTeammate = true;
    if ((pressed && Chance(3.0f)) || (openTeammate && Chance(0.25f))) {
        if (Tap(Button::Pass)) {
            ++passes_;
            eng::Log::Write(At("pass", p));
        }
    }
    // Sprint into open space in the own half and midfield; save it when someone is close.
    intent.sprint = !pressed && nearestDistance > 5.0f && p.x < ShootFromX - 5.0f;
    return intent;
}

Autopilot::Intent Autopilot::WithoutTheBall(const GameObject& me, const GameObject& ball, const GameObject* holder) {
    Intent intent;
    const Vec3 p = me.transform.Position();
    // A keeper's ball, or a teammate's: nothing to chase.
    if (holder && !IsOpponent(*holder)) return intent;
    intent.run = true;
    if (holder) {
        if (chased_.Get() != holder) {
            chased_ = holder;
            chaseSprint_ = Uniform(0, 1) < ChaseSprintShare;
        }
        intent.runTo = holder->transform.Position();
        const float d = eng::Distance(p, intent.runTo);
        if (d < 0.9f && eng::Time::Now() - lastTackle_ > TackleInterval && Tap(Button::Tackle)) {
            lastTackle_ = eng::Time::Now();
            ++tackles_;
            eng::Log::Write(At("tackle", p));
        }
        intent.sprint = chaseSprint_ && d < 10.0f;
        return intent;
    }
    // A free ball: run to where it will be a moment from now.
    Vec3 lead;
    if (const auto* body = ball.GetComponent<eng::Rigidbody>()) lead = Flat(body->Velocity()) * 0.3f;
    intent.runTo = ball.transform.Position() + lead;
    intent.sprint = eng::Distance(p, intent.runTo) > 8.0f;
    return intent;
}
