// The goal net: how far a vertex moves toward a ball pressing in, the ball behind the net, and the
// ball's own drag given back once it has left the net.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "game/restarts/Goal_Script.h"
#include "support/Harness.h"

using namespace game;

namespace {

// A net of two vertices facing +x, standing at the +x goal line (so the mesh's own coordinates
// are the world's less 55 in x), and a ball tagged as the net's ball.
struct Net {
    test::Harness h;
    eng::GameObject* net = nullptr;
    eng::Mesh* mesh = nullptr;
    eng::GameObject* volume = nullptr;
    eng::GameObject* ball = nullptr;
    eng::Rigidbody* body = nullptr;
    eng::SphereCollider* probe = nullptr;

    Net() {
        h.BuildScene("Net", [this](eng::World& w) {
            net = &w.CreateObject("Net");
            net->transform.SetPosition({55, 0, 0});
            auto& filter = net->AddComponent<eng::MeshFilter>();
            filter.own = std::make_shared<eng::Mesh>();
            filter.own->vertices = {{0, 1, 0}, {0, 1, 4}};
            filter.own->normals = {{1, 0, 0}, {1, 0, 0}};
            mesh = filter.own.get();

            volume = &w.CreateObject("NetVolume");
            volume->AddComponent<Goal_Script>().red = &filter;

            ball = &w.CreateObject("NetBall");
            ball->tag = "Ball";
            ball->transform.SetPosition({0, 5, 0});
            body = &ball->AddComponent<eng::Rigidbody>();
            body->useGravity = false;
            body->drag = 0.4f;
            probe = &ball->AddComponent<eng::SphereCollider>();
            probe->isTrigger = true;
        });
        h.Step();
    }
    // One physics step's worth of the ball pressing at `at`.
    void PressAt(eng::Vec3 at) {
        ball->transform.SetPosition(at);
        h.World().DispatchTrigger(*volume, eng::World::TriggerPhase::Stay, *probe);
    }
    eng::Vec3 WorldVertex(size_t i) const { return net->transform.TransformPoint(mesh->vertices[i]); }
};

}  // namespace

TEST(GoalNet, AVertexMovesByTheInverseOfItsDistanceToTheBall) {
    struct Case {
        const char* what;
        float ahead;  // the ball's distance in front of the vertex, along its normal
        float reachesX;
        bool slowed;
    };
    const Case cases[] = {
        {"exactly 3 away stays put", 3.0f, 55.0f, false},
        {"0.9 away reaches the ball", 0.9f, 55.9f, true},
        {"0.5 away goes past it", 0.5f, 55.0f + 0.5f / 0.6f, true},
        {"behind the net stays flat", -0.5f, 55.0f, false},
    };
    for (const Case& c : cases) {
        Net n;
        n.PressAt({55 + c.ahead, 1, 0});
        const eng::Vec3 v = n.WorldVertex(0);
        EXPECT_NEAR(v.x, c.reachesX, 1e-4f) << c.what;
        EXPECT_NEAR(v.y, 1, 1e-4f) << c.what;
        EXPECT_NEAR(v.z, 0, 1e-4f) << c.what;
        // The far vertex (4 away) never moves.
        EXPECT_NEAR(eng::Distance(n.WorldVertex(1), {55, 1, 4}), 0, 1e-4f) << c.what;
        EXPECT_FLOAT_EQ(n.body->drag, c.slowed ? 3.0f : 0.4f) << c.what;
    }
}

TEST(GoalNet, OnlyTheNetsBallPressesIt) {
    Net n;
    n.ball->tag = "TheSoccerBall";
    n.PressAt({55.5f, 1, 0});
    EXPECT_NEAR(n.WorldVertex(0).x, 55, 1e-4f);
    EXPECT_FLOAT_EQ(n.body->drag, 0.4f);
}

TEST(GoalNet, TheBallGetsItsOwnDragBackAndTheNetHangsStraightOnceItIsGone) {
    for (bool saysItLeft : {true, false}) {
        Net n;
        n.PressAt({55.5f, 1, 0});
        ASSERT_FLOAT_EQ(n.body->drag, 3.0f);
        // Away to the kick-off spot: the exit may come, or the restart may move it without one.
        n.ball->transform.SetPosition({0, 0.16f, 0});
        if (saysItLeft) n.h.World().DispatchTrigger(*n.volume, eng::World::TriggerPhase::Exit, *n.probe);
        n.h.Step(6);
        EXPECT_FLOAT_EQ(n.body->drag, 0.4f) << saysItLeft;
        EXPECT_NEAR(n.WorldVertex(0).x, 55, 1e-4f) << saysItLeft;
    }
}

TEST(GoalNet, StaysSlowWhileTheBallIsStillInTheNet) {
    Net n;
    for (int i = 0; i < 10; ++i) {
        n.PressAt({55.5f, 1, 0});
        n.h.Step();
    }
    EXPECT_FLOAT_EQ(n.body->drag, 3.0f);
}
