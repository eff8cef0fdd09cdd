// A small pitch for the keepers and the goals: a weightless ball that stays where a test puts it
// (so distances are exact), the two keepers as the match scene builds them (hand, keeper and goal
// kick), and whatever else a test adds.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/restarts/OpponentGolie.h"
#include "game/restarts/OpponentGolieKick.h"
#include "game/restarts/PlayerGolie.h"
#include "game/restarts/PlayerGolieKick.h"
#include "game/team/Player.h"
#include "support/Harness.h"

using namespace game;

namespace restarttest {

constexpr float BallMass = 125.0f;

struct Keeper {
    eng::GameObject* object = nullptr;
    eng::GameObject* hand = nullptr;
    eng::Animation* anim = nullptr;
};

struct Setup {
    eng::Vec3 ball{0, 0.16f, 0};
    // The ball falls and rolls (goal kicks); otherwise it hangs where it is put.
    bool ballPhysics = false;
    // Anything else, made after the ball and the keepers.
    std::function<void(eng::World&)> extra{};
};

struct Pitch {
    test::Harness h;
    eng::GameObject* ball = nullptr;
    BallScript* ballScript = nullptr;
    eng::Rigidbody* body = nullptr;
    Keeper user;
    Keeper computer;

    explicit Pitch(Setup setup = {}) {
        GameManager& m = GameManager::SharedObject();
        m.IsGameReady = true;
        m.OneGoalMatch = false;
        m.PlayerGotCornerKick = m.OpponentGotCornerKick = m.PlayerMadeFoul = m.OpponentMadeFoul = false;
        m.playerTeamGoals = m.opponentTeamGoals = 0;
        Player::noControls = false;
        h.BuildScene("Restarts", [&](eng::World& w) {
            eng::GameObject& ground = w.CreateObject("Ground");
            ground.transform.SetPosition({0, -0.5f, 0});
            ground.AddComponent<eng::BoxCollider>().size = {160, 1, 120};

            ball = &w.CreateObject("SoccerBall");
            ball->tag = "TheSoccerBall";
            ball->transform.SetPosition(setup.ball);
            body = &ball->AddComponent<eng::Rigidbody>();
            body->mass = BallMass;
            body->drag = 0.4f;
            body->useGravity = setup.ballPhysics;
            ball->AddComponent<eng::SphereCollider>().radius = 0.16f;
            ballScript = &ball->AddComponent<BallScript>();

            user = MakeKeeper<PlayerGolie, PlayerGolieKick>(w, "PlayerGoalKeeper", {-54, 0, 0}, 90);
            computer = MakeKeeper<OpponentGolie, OpponentGolieKick>(w, "OpponentGoalKeeper", {54, 0, 0}, 270);
            if (setup.extra) setup.extra(w);
        });
        // The first frame: set-up steps run and the keepers take their spots.
        h.Step();
    }

    template <class K, class G>
    static Keeper MakeKeeper(eng::World& w, const char* name, eng::Vec3 at, float yaw) {
        Keeper k;
        k.object = &w.CreateObject(name);
        k.object->transform.SetPosition(at);
        k.object->transform.SetEulerAngles({0, yaw, 0});
        k.anim = &k.object->AddComponent<eng::Animation>();
        k.anim->clipSet = "keeper";
        k.anim->startClip = "reposo";
        auto& rb = k.object->AddComponent<eng::Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        k.hand = &w.CreateObject("Hand", k.object);
        k.hand->tag = "Hand";
        k.hand->transform.SetLocalPosition({0, 1.05f, 0.4f});
        k.object->AddComponent<K>().LeftHand = k.hand;
        k.object->AddComponent<G>().SetEnabled(false);
        return k;
    }

    PlayerGolie& UserKeeper() { return *user.object->GetComponent<PlayerGolie>(); }
    PlayerGolieKick& UserKick() { return *user.object->GetComponent<PlayerGolieKick>(); }
    OpponentGolie& ComputerKeeper() { return *computer.object->GetComponent<OpponentGolie>(); }
    OpponentGolieKick& ComputerKick() { return *computer.object->GetComponent<OpponentGolieKick>(); }

    // The ball hangs at `at`, shot (or not) and free; its ownership waits are over.
    void PlaceBall(eng::Vec3 at, bool kicked) {
        ball->transform.SetPosition(at);
        body->SetVelocity({});
        ballScript->ownerPlayer = nullptr;
        ballScript->isKicked = kicked;
    }
    // Steps frames until game time has passed `seconds`.
    void StepPast(double seconds) {
        while (eng::Time::Now() <= seconds) h.Step();
    }
    bool Holds(const Keeper& k) const { return ballScript->ownerPlayer.Get() == k.hand; }
};

}  // namespace restarttest
