// The user's corner handler: lining up, the user's kicker, and the hand-back.
#include "game/restarts/PCornerKickHandler.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/runtime/Engine.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/PauseController.h"
#include "game/restarts/CornerKick.h"
#include "game/restarts/RestartLineup.h"
#include "game/team/Player.h"

using eng::Vec3;
namespace r = restarts;

void PCornerKickHandler::OnFirstFrame() {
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
    if (!mCam) mCam = r::FindAnyByName(world, names::MainCamera);
    if (!sCam) sCam = r::FindAnyByName(world, "CornerCamera");
}

void PCornerKickHandler::OnFrame() {
    eng::GameObject& self = Owner();
    if (Player::noControls) {
        r::Play(self, r::Idle);
        return;
    }
    if (!r::CornerPending()) {
        ReturnToPlay();
        return;
    }

    const GameManager& manager = GameManager::SharedObject();
    const Vec3 at = manager.foulPosition;
    const r::Roles roles{player1, player2, player3, player4};
    switch (r::RoleOf(self, roles)) {
        case 0:
            if (manager.PlayerGotCornerKick) Kicker();
            else r::StandBy(self, at);
            break;
        case 1: r::LineUp(self, r::CornerSupportSpot(at, 8, -2), at); break;
        case 2: r::LineUp(self, r::CornerSupportSpot(at, 10, 2), at); break;
        case 3: r::LineUp(self, r::CornerSupportSpot(at, 5, 0), at); break;
        default: r::StandBy(self, at); break;
    }
}

void PCornerKickHandler::Kicker() {
    r::KickerFrame(Owner(), mCam.Get(), sCam.Get(), FootBall.Get(), throwing);

    // Sliding sideways while still looking at the ball turns the line of the kick; the leash of
    // the kicker's spot bounds it.
    const float h = eng::Input::Joystick(names::Joystick).x;
    const float dt = eng::Time::DeltaTime();
    if (h < 0) GetTransform().Translate({-dt, 0, 0}, eng::Space::Self);
    else if (h > 0) GetTransform().Translate({dt, 0, 0}, eng::Space::Self);

    if (r::PassButtonReleased(passButtonRect, passButtonPressed, !throwing)) {
        if (eng::Animation* a = GetComponent<eng::Animation>()) a->Play(r::KickClip);
        throwing = true;
        StartSequence(KickTheBall());
    }
}

eng::Sequence PCornerKickHandler::KickTheBall() {
    co_await eng::WaitSeconds{r::CornerWindUp};
    r::KickCorner(Owner(), ballScript.Get());
    // The restart is over once the ball is away. A ball straight out again can raise the next one
    // before any handler has had a frame without a flag to hand back in, so the next restart must
    // not find this one still under way.
    throwing = false;
}

void PCornerKickHandler::ReturnToPlay() {
    SetEnabled(false);
    if (BallScript* ball = ballScript.Get()) {
        ball->SetEnabled(true);
        ball->SetFree();
    }
    r::MainCameraBack(mCam.Get(), sCam.Get());
    if (Player* player = playerScript.Get()) player->SetEnabled(true);
    throwing = false;
}

void PCornerKickHandler::OnInterface() {
    if (PauseController::isPaused || player1.Get() != &Owner() || !GameManager::SharedObject().PlayerGotCornerKick) return;
    r::DrawPassButton(passButtonRect, passButtonPressed, passButton, passButtonSel);
}

void PCornerKickHandler::Describe(eng::TypeBuilder<PCornerKickHandler> type) {
    type.Field("passButton", &PCornerKickHandler::passButton)
        .Field("passButtonSel", &PCornerKickHandler::passButtonSel)
        .Field("mCam", &PCornerKickHandler::mCam)
        .Field("sCam", &PCornerKickHandler::sCam);
}
