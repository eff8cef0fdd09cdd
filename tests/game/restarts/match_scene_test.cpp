// The match scene as it ships: the keepers, the goal volumes, the nets and the celebration are in
// place and wired, and a shot driven into the computer's net is counted, bulges the net and gets
// its own drag back for the kick-off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/presentation/BallvelocityScript.h"
#include "game/presentation/CPlayerScript.h"
#include "game/presentation/art/GameArt.h"
#include "game/restarts/GoalCeleberationManager.h"
#include "game/restarts/Goal_Script.h"
#include "game/restarts/OGTController.h"
#include "game/restarts/OpponentGolie.h"
#include "game/restarts/OpponentGolieKick.h"
#include "game/restarts/PGTController.h"
#include "game/restarts/PlayerGolie.h"
#include "game/restarts/PlayerGolieKick.h"
#include "game/team/PlayerPosition.h"
#include "support/Harness.h"

using namespace game;

namespace {

class MatchScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The players' bodies, when start-up does not make them itself.
        if (!eng::ComponentRegistry::Find("HumanoidModel")) game::RegisterGameArt();
        h.LoadScene("MatchScene");
        h.Step();
    }
    template <class T>
    std::vector<T*> All() {
        return h.World().FindAllComponents<T>();
    }
    test::Harness h;
};

}  // namespace

TEST_F(MatchScene, EachKeeperStartsAsAKeeperWithItsGoalKickOff) {
    auto users = All<PlayerGolie>();
    auto computers = All<OpponentGolie>();
    ASSERT_EQ(users.size(), 1u);
    ASSERT_EQ(computers.size(), 1u);
    GoalKeeper* keepers[2] = {users[0], computers[0]};
    GoalKick* kicks[2] = {users[0]->GetComponent<PlayerGolieKick>(), computers[0]->GetComponent<OpponentGolieKick>()};
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(keepers[i]->Enabled());
        ASSERT_NE(kicks[i], nullptr);
        EXPECT_FALSE(kicks[i]->Enabled());
        ASSERT_TRUE(keepers[i]->LeftHand);
        EXPECT_EQ(keepers[i]->LeftHand->tag, "Hand");
        // Standing in front of its own goal.
        const float x = keepers[i]->GetTransform().Position().x;
        EXPECT_GT(std::fabs(x), 50);
        EXPECT_LT(std::fabs(x), 55);
        EXPECT_EQ(x < 0, i == 0);
    }
}

TEST_F(MatchScene, TheGoalVolumesAndNetsSitInsideTheGoals) {
    auto pgt = All<PGTController>();
    auto ogt = All<OGTController>();
    ASSERT_EQ(pgt.size(), 1u);
    ASSERT_EQ(ogt.size(), 1u);
    EXPECT_LT(pgt[0]->GetTransform().Position().x, -55);
    EXPECT_GT(ogt[0]->GetTransform().Position().x, 55);
    ASSERT_TRUE(pgt[0]->starterPlayer);
    EXPECT_NE(pgt[0]->starterPlayer->GetComponent<PlayerPosition>(), nullptr);

    auto nets = All<Goal_Script>();
    ASSERT_EQ(nets.size(), 2u);
    for (Goal_Script* net : nets) {
        ASSERT_TRUE(net->red) << "a net volume without its net";
        EXPECT_GT(net->arrayOriginalVertices.size(), 100u);
    }
    EXPECT_NE(nets[0]->red.Get(), nets[1]->red.Get()) << "each goal bulges its own net";
}

TEST_F(MatchScene, TheCelebrationWaitsOffCameraWithBothFigures) {
    ASSERT_TRUE(GoalCeleberationManager::manager);
    GoalCeleberationManager& m = *GoalCeleberationManager::manager;
    ASSERT_EQ(m.players.size(), 2u);
    for (const auto& p : m.players) {
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->ActiveSelf());
        EXPECT_NE(p->GetComponent<CPlayerScript>(), nullptr);
    }
    EXPECT_FALSE(m.GetComponent<eng::Camera>()->enabled);
    ASSERT_TRUE(m.mCamera) << "the match camera was not found";
    EXPECT_TRUE(m.mCamera->enabled);
}

TEST_F(MatchScene, AShotIntoTheNetCountsBulgesItAndTheBallGetsItsDragBack) {
    GameManager& g = GameManager::SharedObject();
    // Past the first moments of the run (a goal volume absorbs entries right after the last
    // count), with nobody taking the kick-off. Then play opens and the computer's keeper looks
    // the other way.
    h.StepSeconds(1.5);
    g.IsGameReady = true;
    All<OpponentGolie>()[0]->SetEnabled(false);
    eng::GameObject* ball = h.World().FindWithTag("TheSoccerBall");
    ASSERT_NE(ball, nullptr);
    auto* body = ball->GetComponent<eng::Rigidbody>();
    const float ownDrag = body->drag;
    ASSERT_LT(ownDrag, 3.0f);
    ball->GetComponent<BallScript>()->ownerPlayer = nullptr;
    ball->transform.SetPosition({52, 0.5f, 1});
    body->SetVelocity({18, 1, 0});

    Goal_Script* net = nullptr;
    for (Goal_Script* n : All<Goal_Script>())
        if (n->GetTransform().Position().x > 0) net = n;
    ASSERT_NE(net, nullptr);
    ASSERT_TRUE(net->red) << "the computer's goal has no net";
    bool bulged = false, slowed = false;
    for (int i = 0; i < 120; ++i) {
        h.Step();
        slowed = slowed || body->drag == 3.0f;
        const eng::Mesh* mesh = net->red->Get();
        for (size_t v = 0; v < mesh->vertices.size() && !bulged; ++v)
            bulged = eng::Distance(mesh->vertices[v], net->arrayOriginalVertices[v]) > 0.05f;
    }
    EXPECT_TRUE(bulged);
    EXPECT_TRUE(slowed);
    EXPECT_EQ(g.playerTeamGoals, 1);
    // Counted, the ball is back on the centre spot and has its own drag again.
    EXPECT_LT(std::fabs(ball->transform.Position().x), 1);
    h.Step(3);
    EXPECT_FLOAT_EQ(body->drag, ownDrag);
}
