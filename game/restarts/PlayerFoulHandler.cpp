// The user's throw-in: its line-up spots, the thrower's hold, aim and release, the pass button.
#include "game/restarts/PlayerFoulHandler.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/PauseController.h"
#include "game/team/Player.h"

namespace game {

using eng::Vec3;
namespace {

// The user's players 2 to 4: at the user's throw level with the thrower and 8 either side, 10 and
// 8 into the pitch; at the computer's, marking 3 behind and 5 either side, 8 in.
constexpr ThrowInSpots Spots{{{{0, 10}, {8, 8}, {-8, 8}}}, {{{-3, 8}, {5, 8}, {-5, 8}}}};

}  // namespace

PlayerFoulHandler::PlayerFoulHandler()
    : ThrowInHandler(Rules{tags::Player, &GameManager::OpponentMadeFoul, true, Spots}) {}

void PlayerFoulHandler::OnFirstFrame() {
    SetUpPassButton(passButtonRect, passButton, passButtonSel);
    playerScript = GetComponent<Player>();
    ThrowInHandler::OnFirstFrame();
}

eng::Behaviour* PlayerFoulHandler::SidePlayer() const { return playerScript.Get(); }

void PlayerFoulHandler::TookBall() {
    eng::Transform& t = GetTransform();
    t.SetPosition(GameManager::SharedObject().foulPosition);
    FaceFlat(t, Vec3::Zero());
    foulTime = {};
}

void PlayerFoulHandler::Holding() {
    eng::Transform& t = GetTransform();
    // Nobody pressed in time: stand up straight and throw.
    if (foulTime > AutoThrowSeconds) {
        t.SetRotation(eng::Quat::LookRotation(t.Forward(), Vec3::Up()));
        StartSequence(ThrowTheBall());
    }
    foulTime += eng::Time::Delta();
    // The stick turns the thrower (its vertical axis is not used).
    Aim(eng::Input::Joystick(names::Joystick).x);
    // The pass button throws when it is let go.
    if (PassButtonReleased(passButtonRect, passButtonPressed)) StartSequence(ThrowTheBall());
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

void PlayerFoulHandler::OnInterface() {
    if (PauseController::isPaused || !IsThrower() || !GameManager::SharedObject().OpponentMadeFoul) return;
    DrawPassButton(passButtonRect, passButtonPressed, passButton, passButtonSel);
}

void PlayerFoulHandler::Describe(eng::TypeBuilder<PlayerFoulHandler> type) {
    ThrowInHandler::Describe(type);
    type.Field("passButton", &PlayerFoulHandler::passButton).Field("passButtonSel", &PlayerFoulHandler::passButtonSel);
}

}  // namespace game
