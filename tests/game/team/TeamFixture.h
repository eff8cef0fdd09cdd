// A small pitch for the user's team: a ball on the ground, a view object, the match controls
// with their four buttons, and players placed where a test wants them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Interface.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/presentation/PauseController.h"
#include "game/team/DesktopControls.h"
#include "game/team/GameUIHandler.h"
#include "game/team/Player.h"
#include "game/team/PlayerPosition.h"
#include "support/Harness.h"

using namespace game;

namespace teamtest {

// Mass of the match ball: impulses divided by this are speeds.
constexpr float BallMass = 125.0f;

// What a test puts on the small pitch.
struct Setup {
    // The user's players, facing +x, in this order.
    std::vector<eng::Vec3> players{};
    eng::Vec3 ball{0, 0.16f, 0};
    // Computer players (tagged "AIStriker", with an animation), for tackles and pressure.
    std::vector<eng::Vec3> rivals{};
    // Heading of the "Main Camera": 0 in a first half, 180 in a second.
    float viewYaw = 0;
    bool desktopControls = false;
    // Roles of the first players (the rest keep the default).
    std::vector<Player::PlayerType> roles{};
    // Players whose behaviour is off from the start: they stand where they are put, and still
    // count as teammates for who is nearest the ball.
    std::vector<size_t> idle{};
    // Anything else, made after the rest.
    std::function<void(eng::World&)> extra{};
    double frameSeconds = 1.0 / 60;
};

struct TeamScene {
    test::Harness h;
    eng::GameObject* ballObject = nullptr;
    BallScript* ball = nullptr;
    eng::GameObject* view = nullptr;
    eng::GameObject* highlight = nullptr;
    GameUIHandler* ui = nullptr;
    std::vector<Player*> players;
    std::vector<eng::GameObject*> rivals;

    explicit TeamScene(Setup setup) : h(Options(setup)) {
        ResetStatics();
        h.BuildScene("Team", [&](eng::World& w) {
            view = &w.CreateObject("Main Camera");
            view->transform.SetEulerAngles({25.65f, setup.viewYaw, 0});

            eng::GameObject& ground = w.CreateObject("Ground");
            ground.transform.SetPosition({0, -0.5f, 0});
            ground.AddComponent<eng::BoxCollider>().size = {200, 1, 200};

            ballObject = &w.CreateObject("SoccerBall");
            ballObject->tag = "TheSoccerBall";
            ballObject->transform.SetPosition(setup.ball);
            auto& body = ballObject->AddComponent<eng::Rigidbody>();
            body.mass = BallMass;
            body.drag = 0.4f;
            ballObject->AddComponent<eng::SphereCollider>().radius = 0.16f;
            ball = &ballObject->AddComponent<BallScript>();

            eng::GameObject& gui = w.CreateObject("GameGUI");
            ui = &gui.AddComponent<GameUIHandler>();
            if (setup.desktopControls) gui.AddComponent<DesktopControls>();
            const char* names[] = {"PassBtn", "SprintBtn", "ShootBtn", "TackleBtn"};
            eng::Ref<eng::GameObject>* slots[] = {&ui->PassBtnObj, &ui->SprintBtnObj, &ui->ShootBtnObj,
                                                  &ui->TackleBtnObj};
            for (int i = 0; i < 4; ++i) {
                eng::GameObject& b = w.CreateObject(names[i], &gui);
                b.SetActive(false);
                *slots[i] = &b;
            }
            highlight = &w.CreateObject("Highlight");

            for (size_t i = 0; i < setup.players.size(); ++i) {
                eng::GameObject& p = w.CreateObject("P" + std::to_string(i));
                p.tag = "Player";
                p.transform.SetPosition(setup.players[i]);
                p.transform.SetEulerAngles({0, 90, 0});
                p.AddComponent<eng::Animation>().clipSet = "outfield";
                Player& player = p.AddComponent<Player>();
                if (i < setup.roles.size()) player.playerType = setup.roles[i];
                players.push_back(&player);
            }
            for (size_t i : setup.idle) players[i]->SetEnabled(false);
            for (size_t i = 0; i < setup.rivals.size(); ++i) {
                eng::GameObject& r = w.CreateObject("S" + std::to_string(i));
                r.tag = "AIStriker";
                r.transform.SetPosition(setup.rivals[i]);
                r.AddComponent<eng::Animation>().clipSet = "outfield";
                rivals.push_back(&r);
            }
            if (setup.extra) setup.extra(w);
        });
        h.Step();
    }

    static test::HarnessOptions Options(const Setup& setup) {
        test::HarnessOptions o;
        o.frameSeconds = setup.frameSeconds;
        return o;
    }

    // The process-wide switches a match touches, as a fresh run has them (CTest gives each case
    // its own process; this keeps a whole-binary run honest too).
    static void ResetStatics() {
        GameManager& m = GameManager::SharedObject();
        m.IsGameReady = true;
        m.IsFirstHalf = true;
        m.OpponentMadeFoul = m.PlayerMadeFoul = m.OpponentGotCornerKick = m.PlayerGotCornerKick = false;
        m.OneGoalMatch = false;
        Player::noControls = false;
        Player::waitForPass = false;
        Player::ballGetableDistance = 0.5f;
        PlayerPosition::PlayerTurn = true;
        PlayerPosition::FirstPassClick = false;
        PauseController::isPaused = false;
        InitGame::halfComplete = InitGame::matchcomplete = false;
    }

    eng::GameObject& P(size_t i) { return players[i]->Owner(); }
    eng::Vec3 Pos(size_t i) { return P(i).transform.Position(); }
    eng::Rigidbody& Body() { return *ballObject->GetComponent<eng::Rigidbody>(); }
    bool Shown(const eng::Ref<eng::GameObject>& button) { return button->ActiveSelf(); }
    bool Playing(eng::GameObject& o, const char* clip) { return o.GetComponent<eng::Animation>()->IsPlaying(clip); }
    // Hands the ball to `holder` as a pick-up would (no wait restarts).
    void Give(eng::GameObject& holder) {
        Body().SetVelocity({});
        Body().Sleep();
        ball->ownerPlayer = &holder;
        ball->lastOwnerTag = holder.tag;
    }
    // Leaves the starting second behind, so free pick-ups and take-overs are allowed.
    void SettleIn() { h.StepSeconds(2.5); }
    float Now() { return eng::Time::Now(); }
};

}  // namespace teamtest
