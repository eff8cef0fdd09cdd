// A small pitch for the computer's roles: a weightless ball (so distances stay exact), the
// computer's players of each role where a test puts them, user players, and the goal they attack.
// Players are named after their role and index unless a test names them alike.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/ai/AI_DefenderScript.h"
#include "game/ai/AI_MidfielderScript.h"
#include "game/ai/AI_Striker.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "support/Harness.h"

using namespace game;

namespace aitest {

enum class Role { Striker, Midfielder, Defender };

// One computer player: its role, where it starts, and whether it runs its behaviour (a plain
// tagged object still counts in the role lists and as a pass receiver).
struct Spot {
    Role role;
    eng::Vec3 at;
    bool scripted = true;
    std::string name = "";
};

struct PitchSetup {
    eng::Vec3 ball{0, 0, 0};
    std::vector<Spot> computer;
    std::vector<eng::Vec3> users;
    eng::Vec3 goal{-55, 0, 0};
    double frameSeconds = 1.0 / 60.0;
};

inline const char* TagOf(Role r) {
    switch (r) {
        case Role::Striker: return "AIStriker";
        case Role::Midfielder: return "AIMidfiielder";
        case Role::Defender: return "AIDefender";
    }
    return "";
}

struct Pitch {
    test::Harness h;
    eng::GameObject* ball = nullptr;
    BallScript* ballScript = nullptr;
    eng::Rigidbody* ballBody = nullptr;
    eng::GameObject* goal = nullptr;
    std::vector<eng::GameObject*> computer;
    std::vector<eng::GameObject*> users;

    explicit Pitch(const PitchSetup& setup, const std::string& sceneName = "AiPitch") : h(Options(setup)) {
        GameManager::SharedObject().IsGameReady = true;
        Load(setup, sceneName);
    }

    // Builds the scene (again, when a test plays a second match in the same run) and runs its
    // first frame.
    void Load(const PitchSetup& setup, const std::string& sceneName) {
        computer.clear();
        users.clear();
        h.BuildScene(sceneName, [this, setup](eng::World& w) {
            ball = &w.CreateObject("SoccerBall");
            ball->tag = "TheSoccerBall";
            ball->transform.SetPosition(setup.ball);
            ballBody = &ball->AddComponent<eng::Rigidbody>();
            ballBody->mass = 125;
            ballBody->drag = 0.4f;
            ballBody->useGravity = false;
            ball->AddComponent<eng::SphereCollider>().radius = 0.16f;
            ballScript = &ball->AddComponent<BallScript>();

            goal = &w.CreateObject("UserGoal");
            goal->transform.SetPosition(setup.goal);

            int index = 0;
            for (const Spot& s : setup.computer) {
                std::string name = s.name.empty() ? std::string(TagOf(s.role)) + std::to_string(index) : s.name;
                eng::GameObject& o = w.CreateObject(name);
                o.tag = TagOf(s.role);
                o.transform.SetPosition(s.at);
                o.AddComponent<eng::Animation>().clipSet = "outfield";
                if (s.scripted) {
                    switch (s.role) {
                        case Role::Striker: o.AddComponent<AI_Striker>().goal = goal; break;
                        case Role::Midfielder: o.AddComponent<AI_MidfielderScript>().goal = goal; break;
                        case Role::Defender: o.AddComponent<AI_DefenderScript>().goal = goal; break;
                    }
                }
                computer.push_back(&o);
                ++index;
            }
            for (size_t i = 0; i < setup.users.size(); ++i) {
                eng::GameObject& u = w.CreateObject("User" + std::to_string(i));
                u.tag = "Player";
                u.transform.SetPosition(setup.users[i]);
                u.AddComponent<eng::Animation>().clipSet = "outfield";
                users.push_back(&u);
            }
        });
    }

    static test::HarnessOptions Options(const PitchSetup& setup) {
        test::HarnessOptions o;
        o.frameSeconds = setup.frameSeconds;
        return o;
    }

    template <class T>
    T& Script(size_t i) {
        T* s = computer.at(i)->GetComponent<T>();
        EXPECT_NE(s, nullptr);
        return *s;
    }
    AI_Striker& Striker(size_t i) { return Script<AI_Striker>(i); }
    AI_MidfielderScript& Midfielder(size_t i) { return Script<AI_MidfielderScript>(i); }
    AI_DefenderScript& Defender(size_t i) { return Script<AI_DefenderScript>(i); }

    // Hands the ball to `holder` as a pick-up would, without the wait, and puts it at the
    // holder's feet.
    void GiveBall(eng::GameObject* holder) {
        ballScript->ownerPlayer = holder;
        ballScript->lastOwnerTag = holder->tag;
    }
    bool Playing(eng::GameObject* o, const char* clip) {
        auto* a = o->GetComponent<eng::Animation>();
        return a && a->IsPlaying(clip);
    }
    // Steps frames until game time has passed `seconds` (the pick-up and take-over waits count
    // from the start of the run).
    void StepPast(double seconds) {
        while (eng::Time::Now() <= seconds) h.Step();
    }
};

inline void ExpectNearXZ(const eng::Vec3& actual, float x, float z, const char* what) {
    EXPECT_NEAR(actual.x, x, 1e-4f) << what;
    EXPECT_NEAR(actual.z, z, 1e-4f) << what;
}

// Yaw of a forward direction in degrees, 0 along +z, 90 along +x.
inline float YawOf(const eng::Vec3& f) { return std::atan2(f.x, f.z) * 57.29578f; }

}  // namespace aitest
