// The user's throw-in: lining up, the thrower's hold, aim and release, and the hand-back.
#include "game/restarts/PlayerFoulHandler.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/PauseController.h"
#include "game/restarts/RestartLineup.h"
#include "game/team/Player.h"

using eng::Vec3;
namespace r = restarts;

namespace {

// The user's players 2 to 4: at the user's throw level with the thrower and 8 either side, 10 and
// 8 into the pitch; at the computer's, marking 3 behind and 5 either side, 8 in.
constexpr restarts::ThrowInSpots Spots{{{{0, 10}, {8, 8}, {-8, 8}}}, {{{-3, 8}, {5, 8}, {-5, 8}}}};

}  // namespace

void PlayerFoulHandler::OnFirstFrame() {
    passButtonRect = r::PassButtonRect(eng::Screen::Width(), eng::Screen::Height());
    if (passButton.empty()) passButton = r::PassButtonTexture;
    if (passButtonSel.empty()) passButtonSel = r::PassButtonPressedTexture;
    r::RegisterPassButtonArt();

    eng::World& world = Owner().GetWorld();
    playerScript = GetComponent<Player>();
    FootBall = world.FindWithTag(tags::Ball);
    ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
    players = r::FindTeam(world, tags::Player);
    const r::Roles roles = r::FirstFour(players);
    player1 = roles[0];
    player2 = roles[1];
    player3 = roles[2];
    player4 = roles[3];

    // The walls and the hand are set in the scene where it can reach them; the team's prefab
    // cannot name the walls of another file, so they are looked up once here.
    if (!foulWall1) foulWall1 = r::FindAnyByName(world, "foulWall1");
    if (!foulWall2) foulWall2 = r::FindAnyByName(world, "foulWall2");
    if (!LeftHand)
        if (eng::Transform* hand = GetTransform().Find("LeftHand")) LeftHand = &hand->Owner();
}

bool PlayerFoulHandler::IsThrower() const { return player1.Get() == &Owner(); }

void PlayerFoulHandler::OnFrame() {
    GameManager& manager = GameManager::SharedObject();
    eng::GameObject& self = Owner();
    if (Player::noControls) {
        r::Play(self, r::Idle);
        return;
    }
    if (!r::ThrowInPending()) {
        ReturnToPlay();
        return;
    }

    const Vec3 at = manager.foulPosition;
    const bool userThrows = manager.OpponentMadeFoul;
    const r::Roles roles{player1, player2, player3, player4};
    if (r::ThrowInLineUp(self, roles, at, userThrows, Spots)) Thrower();
}

void PlayerFoulHandler::Thrower() {
    GameManager& manager = GameManager::SharedObject();
    eng::Transform& t = GetTransform();
    BallScript* ball = ballScript.Get();
    if (!ball) return;

    // 1. Taking the ball: onto the line, looking across the pitch.
    if (!ball->ownerPlayer) {
        ball->ownerPlayer = LeftHand ? LeftHand.Get() : &Owner();
        t.SetPosition(manager.foulPosition);
        r::FaceFlat(t, Vec3::Zero());
        foulTime = {};
    }
    // 2, 3. The throw's first pose is held until the throw starts.
    r::Play(Owner(), r::ThrowClip);
    if (!throwing) {
        if (eng::Animation* a = GetComponent<eng::Animation>())
            if (eng::AnimationState* s = a->State(r::ThrowClip)) s->SetNormalizedTime(0);
        if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>()) body->SetAngularVelocity(Vec3::Zero());
    }
    // 4, 5. Nobody pressed in time: stand up straight and throw.
    if (foulTime > AutoThrowSeconds) {
        t.SetRotation(eng::Quat::LookRotation(t.Forward(), Vec3::Up()));
        StartSequence(ThrowTheBall());
    }
    foulTime += eng::Time::Delta();
    // 6. The stick turns the thrower (its vertical axis is not used).
    Aim(eng::Input::Joystick(names::Joystick).x);
    // 7. The pass button throws when it is let go.
    if (r::PassButtonReleased(passButtonRect, passButtonPressed)) StartSequence(ThrowTheBall());
}

void PlayerFoulHandler::Aim(float h) {
    eng::Transform& t = GetTransform();
    const float yaw = t.EulerAngles().y;
    const float step = TurnDegreesPerSecond * eng::Time::DeltaTime();
    float turn = 0;
    if (GameManager::SharedObject().foulPosition.z >= 0) {
        // Right on the stick turns toward a smaller yaw, down to 120; left toward a larger one, up
        // to 230.
        if (h > StickThreshold && yaw > ArcLow) turn = -step;
        else if (h < -StickThreshold && yaw < ArcHigh) turn = step;
    } else {
        // The mirror image across the halfway line: yaw y there matches 180 - y here, so right on
        // the stick turns toward a larger yaw, up to 60, and left toward a smaller, down to -50.
        const float signedYaw = yaw > 180 ? yaw - 360 : yaw;
        if (h > StickThreshold && signedYaw < 180 - ArcLow) turn = step;
        else if (h < -StickThreshold && signedYaw > 180 - ArcHigh) turn = -step;
    }
    if (turn != 0) t.Rotate({0, turn, 0}, eng::Space::World);
}

eng::Sequence PlayerFoulHandler::ThrowTheBall() {
    if (throwing) co_return;
    throwing = true;
    co_await eng::WaitSeconds{WindUp};

    GameManager& manager = GameManager::SharedObject();
    if (BallScript* ball = ballScript.Get()) {
        ball->SetFree();
        // The thrower touched it last: a throw straight out again goes the other way.
        ball->lastOwnerTag = Owner().tag;
        if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>()) body->SetVelocity(GetTransform().Forward() * ThrowSpeed);
    }
    manager.PlayerMadeFoul = false;
    manager.OpponentMadeFoul = false;
    // The restart is over once the ball is away. A ball straight out again can raise the next one
    // before any handler has had a frame without a flag to hand back in, so the next restart must
    // not find this one still under way.
    throwing = false;
}

void PlayerFoulHandler::ReturnToPlay() {
    Player* player = playerScript.Get();
    if (!player || player->Enabled()) return;
    SetEnabled(false);
    player->SetEnabled(true);
    if (BallScript* ball = ballScript.Get()) ball->SetEnabled(true);
    for (const auto& wall : {foulWall1, foulWall2})
        if (eng::GameObject* w = wall.Get()) w->SetActive(true);
    throwing = false;
}

void PlayerFoulHandler::OnInterface() {
    if (PauseController::isPaused || !IsThrower() || !GameManager::SharedObject().OpponentMadeFoul) return;
    r::DrawPassButton(passButtonRect, passButtonPressed, passButton, passButtonSel);
}

void PlayerFoulHandler::Describe(eng::TypeBuilder<PlayerFoulHandler> type) {
    type.Field("foulWall1", &PlayerFoulHandler::foulWall1)
        .Field("foulWall2", &PlayerFoulHandler::foulWall2)
        .Field("passButton", &PlayerFoulHandler::passButton)
        .Field("passButtonSel", &PlayerFoulHandler::passButtonSel)
        .Field("LeftHand", &PlayerFoulHandler::LeftHand);
}
