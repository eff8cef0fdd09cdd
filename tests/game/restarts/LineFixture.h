// A small pitch for throw-ins and corners: the ball, four of the user's players and four of the
// computer's midfielders as the team prefabs carry them (player component, both restart
// handlers switched off, a hand), a main camera and a corner camera; and, when a test asks, the
// match's own line volumes and keepers from their prefabs.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/SceneLoader.h"
#include "game/ai/AI_MidfielderScript.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "game/presentation/PauseController.h"
#include "game/restarts/OCornerKickHandler.h"
#include "game/restarts/OpponentFoulHandler.h"
#include "game/restarts/OpponentGolie.h"
#include "game/restarts/OpponentGolieKick.h"
#include "game/restarts/PCornerKickHandler.h"
#include "game/restarts/PlayerFoulHandler.h"
#include "game/restarts/PlayerGolie.h"
#include "game/restarts/PlayerGolieKick.h"
#include "game/restarts/RestartLineup.h"
#include "game/team/Player.h"
#include "support/Harness.h"

using namespace game;

namespace linetest {

constexpr float BallMass = 125.0f;

struct Setup {
    eng::Vec3 ball{0, 0.16f, 0};
    // Where the four players of each side start (all facing their attack).
    std::vector<eng::Vec3> users{{-10, 0, 0}, {-12, 0, 6}, {-12, 0, -6}, {-20, 0, 0}};
    std::vector<eng::Vec3> midfielders{{10, 0, 0}, {12, 0, 6}, {12, 0, -6}, {20, 0, 0}};
    // The match's line volumes and stop walls (with their corner camera), and two keepers.
    bool lineVolumes = false;
    bool keepers = false;
};

struct LinePitch {
    test::Harness h;
    eng::GameObject* ball = nullptr;
    BallScript* ballScript = nullptr;
    eng::Rigidbody* body = nullptr;
    std::vector<eng::GameObject*> users;
    std::vector<eng::GameObject*> midfielders;
    eng::GameObject* mainCamera = nullptr;
    eng::GameObject* cornerCamera = nullptr;

    explicit LinePitch(Setup setup = {}) {
        GameManager& m = GameManager::SharedObject();
        m.IsGameReady = true;
        m.OneGoalMatch = false;
        m.OpponentMadeFoul = m.PlayerMadeFoul = m.OpponentGotCornerKick = m.PlayerGotCornerKick = false;
        m.OpponentMissedGoal = m.PlayerMissedGoal = false;
        Player::noControls = false;
        PauseController::isPaused = false;
        h.BuildScene("Lines", [&](eng::World& w) {
            mainCamera = &w.CreateObject("Main Camera");
            eng::GameObject& ground = w.CreateObject("Ground");
            ground.transform.SetPosition({0, -0.5f, 0});
            ground.AddComponent<eng::BoxCollider>().size = {160, 1, 120};

            ball = &w.CreateObject("SoccerBall");
            ball->tag = "TheSoccerBall";
            ball->transform.SetPosition(setup.ball);
            body = &ball->AddComponent<eng::Rigidbody>();
            body->mass = BallMass;
            body->drag = 0.4f;
            ball->AddComponent<eng::SphereCollider>().radius = 0.16f;
            ballScript = &ball->AddComponent<BallScript>();

            for (size_t i = 0; i < setup.users.size(); ++i)
                users.push_back(&MakePlayer<Player, PlayerFoulHandler, PCornerKickHandler>(
                    w, "User" + std::to_string(i), "Player", setup.users[i], 90));
            for (size_t i = 0; i < setup.midfielders.size(); ++i)
                midfielders.push_back(&MakePlayer<AI_MidfielderScript, OpponentFoulHandler, OCornerKickHandler>(
                    w, "Opponent", "AIMidfiielder", setup.midfielders[i], 270));

            std::string error;
            if (setup.lineVolumes) {
                EXPECT_TRUE(eng::InstantiatePrefab("LineVolumes", w, error)) << error;
            }
            if (setup.keepers) {
                MakeKeeper<PlayerGolie, PlayerGolieKick>(w, "PlayerGoalKeeper", {-54, 0, 0}, 90);
                MakeKeeper<OpponentGolie, OpponentGolieKick>(w, "OpponentGoalKeeper", {54, 0, 0}, 270);
            }
            cornerCamera = FindAnyByName(w, "CornerCamera");
            if (!cornerCamera) {
                cornerCamera = &w.CreateObject("CornerCamera");
                cornerCamera->AddComponent<eng::CameraFollow>();
                cornerCamera->SetActive(false);
            }
        });
        // The first frame: every set-up step has run.
        h.Step();
    }

    template <class P, class Throw, class Corner>
    static eng::GameObject& MakePlayer(eng::World& w, const std::string& name, const char* tag, eng::Vec3 at,
                                       float yaw) {
        eng::GameObject& p = w.CreateObject(name);
        p.tag = tag;
        p.transform.SetPosition(at);
        p.transform.SetEulerAngles({0, yaw, 0});
        p.AddComponent<eng::Animation>().clipSet = "outfield";
        p.AddComponent<P>();
        p.AddComponent<Throw>().SetEnabled(false);
        p.AddComponent<Corner>().SetEnabled(false);
        w.CreateObject("LeftHand", &p).transform.SetLocalPosition({0, 1.45f, 0.5f});
        return p;
    }

    // A keeper as the keepers' prefab makes one: the keeper on, its goal kick off, a hand.
    template <class K, class G>
    static void MakeKeeper(eng::World& w, const char* name, eng::Vec3 at, float yaw) {
        eng::GameObject& k = w.CreateObject(name);
        k.transform.SetPosition(at);
        k.transform.SetEulerAngles({0, yaw, 0});
        k.AddComponent<eng::Animation>().clipSet = "keeper";
        eng::GameObject& hand = w.CreateObject("Hand", &k);
        hand.tag = "Hand";
        hand.transform.SetLocalPosition({0, 1.05f, 0.4f});
        k.AddComponent<K>().LeftHand = &hand;
        k.AddComponent<G>().SetEnabled(false);
    }

    GameManager& Manager() { return GameManager::SharedObject(); }
    eng::Vec3 BallAt() const { return ball->transform.Position(); }
    eng::Vec3 BallVelocity() const { return body->Velocity(); }
    eng::GameObject* Holder() const { return ballScript->ownerPlayer.Get(); }
    eng::GameObject* Hand(eng::GameObject& player) const { return &player.transform.Find("LeftHand")->Owner(); }
    float Yaw(const eng::GameObject& o) const { return o.transform.EulerAngles().y; }

    // A ball lying free on the ground at `at`, touched last by `tag`, its ownership waits over.
    void LayBall(eng::Vec3 at, const std::string& tag, eng::Vec3 velocity = {}) {
        ball->transform.SetPosition(at);
        body->SetVelocity(velocity);
        body->SetAngularVelocity({});
        ballScript->ownerPlayer = nullptr;
        ballScript->lastOwnerTag = tag;
    }

    // Steps until `condition` holds or `seconds` have run; the game time at which it held, or -1.
    float StepUntil(const std::function<bool()>& condition, double seconds) {
        return h.StepUntil(condition, seconds) ? eng::Time::Now() : -1.0f;
    }

    // A tap of the restart pass button: down inside it in this frame, up in the next at `upAt`
    // (touch coordinates, bottom-left origin); the default lifts the finger where it went down.
    void TapPassButton(std::optional<eng::Vec2> upAt = std::nullopt) {
        const eng::Rect r = PassButtonRect(h.Engine().ScreenWidth(), h.Engine().ScreenHeight());
        const eng::Vec2 at{r.x + r.width / 2, static_cast<float>(h.Engine().ScreenHeight()) - (r.y + r.height / 2)};
        h.TouchDown(7, at);
        h.Step();
        h.TouchUp(7, upAt.value_or(at));
        h.Step();
    }
};

}  // namespace linetest
