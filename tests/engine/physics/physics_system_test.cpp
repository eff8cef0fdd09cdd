// The physics components inside a running engine: bodies built from colliders and rigidbodies,
// transforms written back and followed, and trigger and collision hooks on both objects.
#include "engine/physics/PhysicsSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace eng {
namespace {

// Writes down every physics hook its object receives, as "Enter:Other" and the like.
class Recorder : public Behaviour {
public:
    std::vector<std::string> log;
    // Holds copies taken inside the hook, so a test can read contacts and velocities after the
    // frame is over. Only collisions land here, while log also takes trigger entries, so the two
    // indices match only when no trigger fired.
    std::vector<Collision> collisions;

protected:
    void OnTriggerEnter(Collider& other) override { log.push_back("Enter:" + other.Owner().name); }
    void OnTriggerStay(Collider& other) override { log.push_back("Stay:" + other.Owner().name); }
    void OnTriggerExit(Collider& other) override { log.push_back("Exit:" + other.Owner().name); }
    void OnCollisionEnter(const Collision& c) override {
        log.push_back("Collision:" + c.other->Owner().name);
        collisions.push_back(c);
    }
};

// GoogleTest builds a new fixture for each test, so every test starts with its own engine and an
// empty set of objects. The helpers only create objects and set fields. Bodies come later, at the
// first step or ray query, so a test can still change what a helper returned.
class PhysicsSystemTest : public testing::Test {
protected:
    static EngineOptions OneStepPerFrame() {
        EngineOptions o;
        // Frame counts in the tests convert to time through this value: 50 frames are one second,
        // and something moving at 5 covers 0.1 per frame.
        o.fixedFrameSeconds = 0.02;  // one physics step per frame
        return o;
    }

    // Must stay declared before world, because members initialise in declaration order and world
    // binds to what this engine returns.
    Engine engine{OneStepPerFrame()};
    World& world = engine.GetWorld();

    // Adds no Rigidbody, so the box stands still as a static collider. The size is the full
    // extent, not the half: a ground 1 high placed at y -0.5 has its top at y 0.
    GameObject& Box(const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
        GameObject& o = world.CreateObject(name);
        o.transform.SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }

    // With a mass of 125, an impulse of 1250 changes the speed by 10. Every ball carries the name
    // "Ball", so a Recorder on another object can't tell two of them apart.
    GameObject& Ball(Vec3 at, Vec3 velocity = {}, bool gravity = false) {
        GameObject& o = world.CreateObject("Ball");
        o.transform.SetPosition(at);
        o.AddComponent<SphereCollider>().radius = 0.16f;
        auto& rb = o.AddComponent<Rigidbody>();
        rb.mass = 125;
        rb.bounciness = 0.6f;
        rb.useGravity = gravity;
        rb.SetVelocity(velocity);
        return o;
    }

    // Kinematic, so it is moved by writing its transform and not by forces. Callers place it at y
    // 0.9, half its height, to stand it on a ground whose top is at y 0.
    GameObject& Player(const std::string& name, Vec3 at) {
        GameObject& o = world.CreateObject(name);
        o.transform.SetPosition(at);
        auto& cap = o.AddComponent<CapsuleCollider>();
        cap.radius = 0.3f;
        cap.height = 1.8f;
        o.AddComponent<Rigidbody>().isKinematic = true;
        return o;
    }
};

TEST_F(PhysicsSystemTest, FallingBallIsWrittenBackAndBothObjectsHearTheCollision) {
    GameObject& ground = Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    GameObject& ball = Ball({1, 2, 0}, {}, true);
    ball.GetComponent<Rigidbody>()->bounciness = 0;  // lands once, no hops
    auto& groundLog = ground.AddComponent<Recorder>();
    auto& ballLog = ball.AddComponent<Recorder>();
    // Ten frames are 0.2 s, in which free fall covers about 0.2, twice the drop asked for. The
    // ball needs about 0.6 s to reach the ground, so it is still in the air here.
    engine.StepFrames(10);
    EXPECT_LT(ball.transform.Position().y, 2.0f - 0.1f) << "falling, and written back";
    engine.StepFrames(90);
    EXPECT_NEAR(ball.transform.Position().y, 0.16f, 0.02f);
    // Comparing the whole log also proves that a ball lying on the ground does not report the
    // collision again in later frames.
    EXPECT_EQ(groundLog.log, std::vector<std::string>{"Collision:Ball"});
    ASSERT_FALSE(ballLog.log.empty());
    EXPECT_EQ(ballLog.log.front(), "Collision:Ground");
    // Each side's normal points from the other toward itself; relative velocity likewise.
    ASSERT_FALSE(ballLog.collisions[0].contacts.empty());
    EXPECT_NEAR(ballLog.collisions[0].contacts[0].normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundLog.collisions[0].contacts[0].normal.y, -1.0f, 1e-3f);
    // The value is the other object's velocity minus one's own. The ball lands at about -6 after
    // falling 1.84, so it sees the ground coming at about +6 and the ground sees about -6.
    EXPECT_GT(ballLog.collisions[0].relativeVelocity.y, 3.0f);
    EXPECT_LT(groundLog.collisions[0].relativeVelocity.y, -3.0f);
    EXPECT_EQ(ballLog.collisions[0].other, ground.GetComponent<Collider>());
}

TEST_F(PhysicsSystemTest, TriggerHooksReachTheTriggerAndTheBall) {
    GameObject& goal = Box("Goal", {0, 0, 0}, {0.1f, 2, 2}, true);
    // The ball overlaps the goal while its centre is within 0.05 + 0.16 = 0.21 of x 0. At 0.1 per
    // frame that lasts about four frames, enough for an enter, at least one stay and an exit, and
    // 30 frames carry it well past.
    GameObject& ball = Ball({-1, 0, 0}, {5, 0, 0});
    auto& goalLog = goal.AddComponent<Recorder>();
    auto& ballLog = ball.AddComponent<Recorder>();
    engine.StepFrames(30);
    ASSERT_GE(goalLog.log.size(), 3u);
    EXPECT_EQ(goalLog.log.front(), "Enter:Ball");
    EXPECT_EQ(goalLog.log.back(), "Exit:Ball");
    for (size_t i = 1; i + 1 < goalLog.log.size(); ++i) EXPECT_EQ(goalLog.log[i], "Stay:Ball");
    ASSERT_EQ(ballLog.log.size(), goalLog.log.size());
    EXPECT_EQ(ballLog.log.front(), "Enter:Goal");
    EXPECT_EQ(ballLog.log.back(), "Exit:Goal");
}

TEST_F(PhysicsSystemTest, WritesBeforeTheBodyExistsAreKept) {
    GameObject& a = Ball({0, 0, 0}, {5, 0, 0});
    auto* rb = a.GetComponent<Rigidbody>();
    rb->AddForce({0, 0, 250}, ForceMode::Impulse);
    // The impulse shows in the velocity at once, 250 / 125 = 2, but the force needs time to act:
    // 6250 / 125 = 50, times 0.02 s, gives the 1 expected after the first step.
    rb->AddForce({0, 125 * 50.0f, 0}, ForceMode::Force);
    EXPECT_NEAR(rb->Velocity().z, 2.0f, 1e-5f);

    // Gravity is on, so if the early Sleep were lost the ball would fall visibly during the 21
    // frames. That is why its position is later compared exactly.
    GameObject& b = Ball({0, 5, 10}, {}, true);
    b.GetComponent<Rigidbody>()->Sleep();

    engine.StepFrames(1);
    Vec3 v = rb->Velocity();
    EXPECT_NEAR(v.x, 5.0f, 1e-4f);
    EXPECT_NEAR(v.y, 1.0f, 1e-4f) << "the force acted over the first step";
    EXPECT_NEAR(v.z, 2.0f, 1e-4f);
    EXPECT_TRUE(b.GetComponent<Rigidbody>()->IsSleeping());
    engine.StepFrames(20);
    EXPECT_EQ(b.transform.Position(), (Vec3{0, 5, 10}));
}

// The game carries a held ball by setting its position every frame, then kicks it.
TEST_F(PhysicsSystemTest, MovingTheTransformTeleportsTheBallAndAKickWakesIt) {
    Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    GameObject& ball = Ball({0, 1, 0}, {}, true);
    auto* rb = ball.GetComponent<Rigidbody>();
    engine.StepFrames(1);
    rb->SetVelocity({});
    rb->Sleep();
    for (int i = 0; i < 20; ++i) {
        // The write comes before the step, so the step has to take the new position over and leave
        // it untouched. The exact comparison fails if gravity or a stale body position leaks into
        // the transform.
        ball.transform.SetPosition({0.1f * static_cast<float>(i), 0.5f, 0});
        engine.StepFrames(1);
        EXPECT_EQ(ball.transform.Position(), (Vec3{0.1f * static_cast<float>(i), 0.5f, 0}));
    }
    // 1250 / 125 = 10, so five frames carry the ball about 1 from its last held x of 1.9; the
    // bound of 0.9 leaves some slack. Starting at y 0.5 it does not reach the ground in that time.
    rb->AddForce({1250, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->Velocity().x, 10.0f, 1e-4f);
    engine.StepFrames(5);
    EXPECT_GT(ball.transform.Position().x, 1.9f + 0.9f);
}

TEST_F(PhysicsSystemTest, KinematicPlayerFollowsItsTransformAndPushesTheBall) {
    Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    GameObject& ball = Ball({0, 0.16f, 0}, {}, true);
    GameObject& player = Player("Player", {-2, 0.9f, 0});
    auto& ballLog = ball.AddComponent<Recorder>();
    engine.StepFrames(5);
    float top = 0;
    for (int i = 0; i < 50; ++i) {
        // 0.12 per frame is a walking speed of 6. The player has to be moved in small steps with a
        // frame after each, since the speed given to the ball comes from how far the transform
        // moved in that step.
        player.transform.Translate({6 * 0.02f, 0, 0}, Space::World);
        engine.StepFrames(1);
        top = std::max(top, ball.GetComponent<Rigidbody>()->Velocity().Length());
    }
    EXPECT_GT(ball.transform.Position().x, 3.0f);
    EXPECT_GT(top, 5.0f);
    // An ideal hit at 6 with a bounciness of 0.6 sends the ball off at 6 * 1.6 = 9.6, so 11 allows
    // for that but not for a violent ejection.
    EXPECT_LT(top, 11.0f);
    EXPECT_LT(ball.transform.Position().y, 0.3f);
    // Searches the log instead of checking its front, because the ball also touches the ground and
    // may have recorded that first.
    EXPECT_NE(std::find(ballLog.log.begin(), ballLog.log.end(), "Collision:Player"), ballLog.log.end());

    // A jump across the pitch is a teleport, not a sweep through the ball.
    GameObject& still = Ball({20, 0.16f, 0}, {}, true);
    engine.StepFrames(5);
    // From about x 4 to x 25 the path crosses the ball at x 20. Treated as motion, it would be 21
    // in 0.02 s, a speed of 1050, and would knock the ball away.
    player.transform.SetPosition({25, 0.9f, 0});
    engine.StepFrames(5);
    EXPECT_LT(still.GetComponent<Rigidbody>()->Velocity().Length(), 0.5f);
}

TEST_F(PhysicsSystemTest, DisabledInactiveAndDestroyedCollidersDropOut) {
    GameObject& wall = Box("Wall", {1, 0, 0}, {0.1f, 4, 4});
    GameObject& gate = Box("Gate", {3, 0, 0}, {0.1f, 4, 4}, true);
    auto& gateLog = gate.AddComponent<Recorder>();
    // Two different ways out are covered: the wall's collider is disabled as a component, while
    // the gate's whole object is made inactive.
    wall.GetComponent<Collider>()->enabled = false;
    gate.SetActive(false);
    GameObject& ball = Ball({0, 0, 0}, {10, 0, 0});
    engine.StepFrames(40);
    EXPECT_GT(ball.transform.Position().x, 5.0f) << "passed the disabled wall";
    EXPECT_TRUE(gateLog.log.empty()) << "an inactive trigger reports nothing";

    // Back on: the wall stops the ball. Then the wall is destroyed and rays miss it.
    wall.GetComponent<Collider>()->enabled = true;
    ball.transform.SetPosition({0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetVelocity({10, 0, 0});
    // Unhindered, the ball would reach x 2. The wall's near face is at 0.95, so the centre can get
    // no further than about 0.79.
    engine.StepFrames(20);
    EXPECT_LT(ball.transform.Position().x, 1.0f);
    // Cast at y 1, which is inside the wall's height of ±2 but above the ball, so the ball in
    // front of the wall can't be hit instead.
    auto hit = engine.GetPhysics().Raycast({-5, 1, 0}, {1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, wall.GetComponent<Collider>());
    world.Destroy(&wall);
    engine.StepFrames(1);
    EXPECT_FALSE(engine.GetPhysics().Raycast({-5, 1, 0}, {1, 0, 0}, 20));
}

TEST_F(PhysicsSystemTest, ScaleAndChildCollidersShapeTheBody) {
    GameObject& post = Box("Post", {0, 0, 5}, {1, 1, 1});
    post.transform.SetLocalScale({4, 1, 1});
    GameObject& keeper = Player("Keeper", {0, 0.9f, 10});
    GameObject& hand = world.CreateObject("Hand", &keeper);
    hand.transform.SetLocalPosition({2, 0.5f, 0});
    auto& handBox = hand.AddComponent<BoxCollider>();
    // The hand sits at (2, 1.4, 10) in the world. Its box centre is 0.1 nearer and its half depth
    // is 0.1, which puts the near face at z 9.8. At x 2 the ray misses the keeper's capsule, so
    // only the child's box can answer.
    handBox.size = {0.2f, 0.2f, 0.2f};
    handBox.center = {0, 0, -0.1f};
    engine.StepFrames(1);

    PhysicsSystem& physics = engine.GetPhysics();
    auto side = physics.Raycast({-5, 0, 5}, {1, 0, 0}, 20);
    ASSERT_TRUE(side);
    EXPECT_NEAR(side->distance, 3.0f, 1e-3f) << "the box is 4 wide";

    auto atHand = physics.Raycast({2, 1.4f, 5}, {0, 0, 1}, 20);
    ASSERT_TRUE(atHand);
    EXPECT_EQ(atHand->collider, &handBox);
    EXPECT_NEAR(atHand->point.z, 10 - 0.2f, 0.01f);
    // A collider on a child belongs to the Rigidbody of its ancestor, yet ray hits still name the
    // child's own collider.
    EXPECT_EQ(handBox.AttachedRigidbody(), keeper.GetComponent<Rigidbody>());

    // The hand moves with the keeper, and within it.
    keeper.transform.SetPosition({0, 0.9f, 10.5f});
    hand.transform.SetLocalPosition({-2, 0.5f, 0});
    engine.StepFrames(1);
    auto moved = physics.Raycast({-2, 1.4f, 5}, {0, 0, 1}, 20);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->collider, &handBox);
    EXPECT_NEAR(moved->point.z, 10.5f - 0.2f, 0.01f);
}

// Bodies stand as built while nothing they are made from changes; each kind of change must still
// reach the world at the next step, with no transform written.
TEST_F(PhysicsSystemTest, ColliderFieldsAndAncestorScaleAreReadEveryStep) {
    GameObject& stand = world.CreateObject("Stand");
    stand.transform.SetPosition({0, 0, 5});
    GameObject& post = world.CreateObject("Post", &stand);
    auto& box = post.AddComponent<BoxCollider>();
    PhysicsSystem& physics = engine.GetPhysics();
    // Returns -1 for a miss, which no real distance can be. The ray runs along z from the origin,
    // so the distance equals the z of the nearest face.
    auto nearFace = [&](bool triggers = false) {
        auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1}, 20, triggers);
        return hit ? hit->distance : -1.0f;
    };
    engine.StepFrames(2);
    EXPECT_NEAR(nearFace(), 4.5f, 1e-3f);

    // Half the new depth is 1.5, so the face moves to 5 - 1.5 = 3.5. Moving the centre by 1
    // afterwards gives 6 - 1.5 = 4.5.
    box.size = {1, 1, 3};
    engine.StepFrames(1);
    EXPECT_NEAR(nearFace(), 3.5f, 1e-3f) << "a new size";

    box.center = {0, 0, 1};
    engine.StepFrames(1);
    EXPECT_NEAR(nearFace(), 4.5f, 1e-3f) << "a new centre";

    stand.transform.SetLocalScale({1, 1, 2});
    engine.StepFrames(1);
    EXPECT_NEAR(nearFace(), 4.0f, 1e-3f) << "a parent's scale (centre 7, half depth 3)";

    box.isTrigger = true;
    engine.StepFrames(1);
    EXPECT_FLOAT_EQ(nearFace(), -1.0f) << "now a trigger";
    EXPECT_NEAR(nearFace(true), 4.0f, 1e-3f);

    // The box stays a trigger, so the default ray passes through it and measures the sphere alone.
    // The parent's z scale of 2 puts the centre at 5 - 2 = 3 and doubles the radius.
    auto& ball = post.AddComponent<SphereCollider>();
    ball.radius = 0.5f;
    ball.center = {0, 0, -1};
    engine.StepFrames(1);
    EXPECT_NEAR(nearFace(), 2.0f, 1e-3f) << "a second collider on the object (centre 3, radius 1)";
    ball.radius = 1.0f;
    engine.StepFrames(1);
    EXPECT_NEAR(nearFace(), 1.0f, 1e-3f) << "its new radius";
}

TEST_F(PhysicsSystemTest, TriggersAreSkippedByRaysUnlessAsked) {
    GameObject& area = Box("Area", {0, 0, 3}, {2, 2, 1}, true);
    GameObject& wall = Box("Wall", {0, 0, 6}, {2, 2, 1});
    PhysicsSystem& physics = engine.GetPhysics();
    // Before any step: bodies are built for the query.
    auto solid = physics.Raycast({0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider, wall.GetComponent<Collider>());
    // The area's face at 2.5 lies in front of the wall's at 5.5, so once triggers count, the
    // nearest hit changes.
    auto any = physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, true);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->collider, area.GetComponent<Collider>());
}

TEST_F(PhysicsSystemTest, RigidbodyFieldsAreReadEveryStep) {
    GameObject& ball = Ball({0, 0, 0}, {10, 0, 0});
    auto* rb = ball.GetComponent<Rigidbody>();
    engine.StepFrames(1);
    EXPECT_NEAR(rb->Velocity().x, 10.0f, 1e-4f);
    rb->drag = 3;  // what the net does to a ball inside it
    engine.StepFrames(1);
    // A frame runs four sub-steps of 0.005 s, and each scales the velocity by 1 - 3 * 0.005 =
    // 0.985, so 10 drops to about 9.41. Changing the sub-step count changes this number.
    EXPECT_NEAR(rb->Velocity().x, 10 * std::pow(1 - 3 * 0.005f, 4.0f), 1e-3f);
    rb->useGravity = true;
    rb->drag = 0;
    engine.StepFrames(1);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * 0.02f, 1e-3f);
}

TEST_F(PhysicsSystemTest, AddingOrDestroyingARigidbodyRegroupsTheColliders) {
    GameObject& crate = Box("Crate", {0, 5, 0}, {1, 1, 1});
    engine.StepFrames(5);
    EXPECT_EQ(crate.transform.Position().y, 5.0f) << "static without a body";

    auto& rb = crate.AddComponent<Rigidbody>();
    rb.SetVelocity({0, 0, 3});
    engine.StepFrames(5);
    // Exact free fall over 0.1 s is only 0.049. Sub-steps of 0.005 s that update the velocity
    // before the position give about 0.0515, so this bound is tight and depends on the step size.
    EXPECT_LT(crate.transform.Position().y, 5.0f - 0.05f);
    EXPECT_GT(crate.transform.Position().z, 0.2f) << "the early velocity write was kept";
    EXPECT_EQ(crate.GetComponent<Collider>()->AttachedRigidbody(), &rb);

    world.Destroy(&rb);
    // The removal is given a frame to take effect before the position is sampled; the next five
    // frames then have to leave it exactly there.
    engine.StepFrames(1);
    const Vec3 at = crate.transform.Position();
    engine.StepFrames(5);
    EXPECT_EQ(crate.transform.Position(), at) << "static again";
    // Aimed at the height the crate has fallen to, not at its starting 5. The hit shows the
    // collider outlived its Rigidbody and is back in the world.
    auto hit = engine.GetPhysics().Raycast({0, at.y, -5}, {0, 0, 1}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, crate.GetComponent<Collider>());
}

// A plain TEST without the fixture, because the fixture's engine has a physics system of its own
// and Active would not start out null.
TEST(PhysicsSystemActiveTest, NewestSystemIsActiveUntilDestroyed) {
    EXPECT_EQ(PhysicsSystem::Active(), nullptr);
    {
        PhysicsSystem outer;
        EXPECT_EQ(PhysicsSystem::Active(), &outer);
        {
            PhysicsSystem inner;
            EXPECT_EQ(PhysicsSystem::Active(), &inner);
        }
        EXPECT_EQ(PhysicsSystem::Active(), &outer);
    }
    EXPECT_EQ(PhysicsSystem::Active(), nullptr);
}

}  // namespace
}  // namespace eng
