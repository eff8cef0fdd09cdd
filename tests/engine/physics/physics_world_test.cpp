// The rigid-body world on its own: no tunnelling, impulses, sleep, drag, trigger and contact
// reports, kinematic pushes, bounces, rays and repeatability.
#include "engine/physics/PhysicsWorld.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

constexpr float Tick = 0.02f;
// The ball world steps four times a tick.
constexpr int SubSteps = 4;

ShapeDesc Box(Vec3 half, Vec3 center = {}) {
    ShapeDesc s;
    s.kind = ShapeKind::Box;
    s.halfExtents = half;
    s.center = center;
    return s;
}

ShapeDesc Sphere(float r, Vec3 center = {}) {
    ShapeDesc s;
    s.kind = ShapeKind::Sphere;
    s.radius = r;
    s.center = center;
    return s;
}

ShapeDesc Capsule(float r, float height) {
    ShapeDesc s;
    s.kind = ShapeKind::Capsule;
    s.radius = r;
    s.height = height;
    s.axis = 1;
    return s;
}

ShapeDesc Trigger(ShapeDesc s) {
    s.isTrigger = true;
    return s;
}

BodyDesc Static(Vec3 at, ShapeDesc shape) {
    BodyDesc d;
    d.kind = BodyKind::Static;
    d.position = at;
    d.shapes = {std::move(shape)};
    return d;
}

BodyDesc Kinematic(Vec3 at, ShapeDesc shape) {
    BodyDesc d = Static(at, std::move(shape));
    d.kind = BodyKind::Kinematic;
    return d;
}

// The match ball: radius 0.16, mass 125, as the match scene has it.
BodyDesc Ball(Vec3 at, Vec3 velocity = {}, float radius = 0.16f) {
    BodyDesc d;
    d.kind = BodyKind::Dynamic;
    d.position = at;
    d.shapes = {Sphere(radius)};
    d.mass = 125;
    d.velocity = velocity;
    d.useGravity = false;
    d.restitution = 0.6f;
    return d;
}

BodyId AddGround(PhysicsWorld& w) { return w.Add(Static({0, -0.5f, 0}, Box({50, 0.5f, 50}))); }

int Count(const std::vector<TriggerEvent>& events, OverlapPhase phase) {
    int n = 0;
    for (const auto& e : events) n += e.phase == phase;
    return n;
}

// A 20 u/s ball fired at a 0.1-thick wall or trigger from starting points spread over more than
// one sub-step's travel (0.1), so every phase of the sub-step grid against the wall is tried.
struct ThinTarget {
    float radius;
    float startOffset;
    float height;
};

std::vector<ThinTarget> ThinTargetCases() {
    std::vector<ThinTarget> cases;
    for (float radius : {0.11f, 0.16f, 0.5f})
        for (int i = 0; i < 24; ++i)
            for (float height : {0.0f, 0.3f}) cases.push_back({radius, 0.0073f * static_cast<float>(i), height});
    return cases;
}

TEST(PhysicsWorldTest, FastBallNeverPassesAThinWall) {
    for (const ThinTarget& c : ThinTargetCases()) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " offset " << c.startOffset << " height "
                                        << c.height);
        PhysicsWorld w;
        w.Add(Static({0, 0, 0}, Box({0.05f, 2, 2})));
        BodyId ball = w.Add(Ball({-3 - c.startOffset, c.height, 0}, {20, 0, 0}, c.radius));
        float furthest = -100;
        for (int i = 0; i < 40; ++i) {
            w.Step(Tick);
            furthest = std::max(furthest, w.Position(ball).x);
        }
        EXPECT_LT(furthest, 0.0f);
        EXPECT_LT(w.Velocity(ball).x, 0.0f) << "the ball comes back";
    }
}

TEST(PhysicsWorldTest, FastBallNeverSkipsAThinTrigger) {
    for (const ThinTarget& c : ThinTargetCases()) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " offset " << c.startOffset << " height "
                                        << c.height);
        PhysicsWorld w;
        BodyId gate = w.Add(Static({0, 0, 0}, Trigger(Box({0.05f, 2, 2}))));
        BodyId ball = w.Add(Ball({-3 - c.startOffset, c.height, 0}, {20, 0, 0}, c.radius));
        int enters = 0, exits = 0;
        for (int i = 0; i < 40; ++i) {
            w.Step(Tick);
            for (const auto& e : w.TriggerEvents()) {
                EXPECT_EQ(e.trigger.body, gate);
                EXPECT_EQ(e.other.body, ball);
                enters += e.phase == OverlapPhase::Enter;
                exits += e.phase == OverlapPhase::Exit;
            }
        }
        EXPECT_EQ(enters, 1);
        EXPECT_EQ(exits, 1);
        EXPECT_GT(w.Position(ball).x, 3.0f) << "a trigger does not push";
    }
}

TEST(PhysicsWorldTest, ImpulsesAndForcesChangeVelocityByTheirMode) {
    struct Case {
        ForceMode mode;
        Vec3 value;
        Vec3 expected;  // velocity after one Step from rest, no gravity
    };
    const Case cases[] = {
        {ForceMode::Impulse, {0, 0, 250}, {0, 0, 2}},        // J / m
        {ForceMode::VelocityChange, {3, 0, 0}, {3, 0, 0}},   // mass ignored
        {ForceMode::Force, {0, 125 * 50.0f, 0}, {0, 1, 0}},  // F / m * 0.02
        {ForceMode::Acceleration, {0, 0, -50}, {0, 0, -1}},  // a * 0.02
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsWorld w;
        BodyId ball = w.Add(Ball({0, 5, 0}));
        w.AddForce(ball, c.value, c.mode);
        w.Step(Tick);
        Vec3 v = w.Velocity(ball);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
        // A force lasts one Step only.
        w.Step(Tick);
        EXPECT_NEAR((w.Velocity(ball) - v).Length(), 0.0f, 1e-4f);
    }
}

TEST(PhysicsWorldTest, SleepingBodyStaysPutAndStillTakesAKick) {
    PhysicsWorld w;
    BodyDesc d = Ball({0, 3, 0}, {4, 0, 0});
    d.useGravity = true;
    BodyId ball = w.Add(d);
    w.Sleep(ball);
    EXPECT_TRUE(w.IsSleeping(ball));
    EXPECT_EQ(w.Velocity(ball), Vec3{});
    for (int i = 0; i < 10; ++i) w.Step(Tick);
    EXPECT_TRUE(w.IsSleeping(ball));
    EXPECT_EQ(w.Position(ball), (Vec3{0, 3, 0})) << "asleep in mid-air: no gravity acts";

    w.AddForce(ball, {0, 0, 1250}, ForceMode::Impulse);
    EXPECT_FALSE(w.IsSleeping(ball));
    EXPECT_NEAR(w.Velocity(ball).z, 10.0f, 1e-4f);
    w.Step(Tick);
    EXPECT_GT(w.Position(ball).z, 0.15f);

    // A velocity write wakes it too.
    w.Sleep(ball);
    w.SetVelocity(ball, {1, 0, 0});
    EXPECT_FALSE(w.IsSleeping(ball));
    w.Step(Tick);
    EXPECT_GT(w.Position(ball).x, 0.0f);
}

TEST(PhysicsWorldTest, DragFollowsTheSubStepFactorAndZeroDragKeepsSpeed) {
    struct Case {
        float drag;
        float angularDrag;
    };
    for (Case c : {Case{3, 3}, Case{0, 0}, Case{0.4f, 0.5f}, Case{80, 0}}) {
        SCOPED_TRACE(c.drag);
        PhysicsWorld w;
        BodyDesc d = Ball({0, 0, 0}, {10, 0, 0});
        d.drag = c.drag;
        d.angularDrag = c.angularDrag;
        d.angularVelocity = {0, 5, 0};
        BodyId ball = w.Add(d);
        const float h = Tick / SubSteps;
        for (int tick = 1; tick <= 50; ++tick) {
            w.Step(Tick);
            if (tick == 1 || tick == 50) {
                float n = static_cast<float>(tick * SubSteps);
                float expected = 10 * std::pow(std::max(0.0f, 1 - c.drag * h), n);
                float expectedSpin = 5 * std::pow(std::max(0.0f, 1 - c.angularDrag * h), n);
                EXPECT_NEAR(w.Velocity(ball).x, expected, 1e-3f * 10);
                EXPECT_NEAR(w.AngularVelocity(ball).y, expectedSpin, 1e-3f * 5);
            }
        }
        if (c.drag == 0) {
            EXPECT_FLOAT_EQ(w.Velocity(ball).x, 10.0f);
            EXPECT_NEAR(w.Position(ball).x, 10.0f, 1e-3f);
        }
    }
}

// A ball rolls slowly through a box trigger; a kinematic player walks through another; a static
// box sitting in a third is never reported.
TEST(PhysicsWorldTest, TriggerReportsEnterOnceThenStayEveryStepThenExit) {
    PhysicsWorld w;
    BodyId gate = w.Add(Static({0, 0, 0}, Trigger(Box({0.5f, 1, 1}))));
    BodyId ball = w.Add(Ball({-1, 0, 0}, {2, 0, 0}));
    BodyId area = w.Add(Static({0, 0, 10}, Trigger(Box({1, 1, 1}))));
    BodyId player = w.Add(Kinematic({-3, 0, 10}, Capsule(0.3f, 1.8f)));
    w.Add(Static({0, 0, -10}, Trigger(Box({1, 1, 1}))));
    w.Add(Static({0, 0, -10}, Box({0.2f, 0.2f, 0.2f})));

    std::vector<OverlapPhase> ballSeen, playerSeen;
    Vec3 p{-3, 0, 10};
    for (int i = 0; i < 100; ++i) {
        p.x += 6 * Tick;
        w.SetKinematicTarget(player, p, Quat{});
        w.Step(Tick);
        for (const auto& e : w.TriggerEvents()) {
            if (e.trigger.body == gate && e.other.body == ball) ballSeen.push_back(e.phase);
            else if (e.trigger.body == area && e.other.body == player) playerSeen.push_back(e.phase);
            else ADD_FAILURE() << "unexpected pair " << e.trigger.body << " / " << e.other.body;
        }
    }
    for (const auto* seen : {&ballSeen, &playerSeen}) {
        ASSERT_GE(seen->size(), 3u);
        EXPECT_EQ(seen->front(), OverlapPhase::Enter);
        EXPECT_EQ(seen->back(), OverlapPhase::Exit);
        for (size_t i = 1; i + 1 < seen->size(); ++i) EXPECT_EQ((*seen)[i], OverlapPhase::Stay) << i;
    }
    // The ball's centre spends 0.5 s inside a 1-wide box at 2 u/s; its extent adds 0.16 s.
    EXPECT_NEAR(static_cast<float>(ballSeen.size() - 2), 33.0f, 2.0f);
}

TEST(PhysicsWorldTest, SleepingBallInsideATriggerStillStays) {
    PhysicsWorld w;
    w.Add(Static({0, 0, 0}, Trigger(Box({1, 1, 1}))));
    BodyId ball = w.Add(Ball({0, 0, 0}));
    w.Step(Tick);
    ASSERT_EQ(Count(w.TriggerEvents(), OverlapPhase::Enter), 1);
    w.Sleep(ball);
    for (int i = 0; i < 5; ++i) {
        w.Step(Tick);
        EXPECT_EQ(Count(w.TriggerEvents(), OverlapPhase::Stay), 1);
    }
    // Removing the ball ends the overlap without an exit.
    w.Remove(ball);
    w.Step(Tick);
    EXPECT_TRUE(w.TriggerEvents().empty());
}

// Nothing moves for a while, so nothing is tested again; what was found must hold until one side
// moves. A body's own trigger never reports its own capsule.
TEST(PhysicsWorldTest, StandingPlayerInATriggerStaysUntilTheTriggerMovesAway) {
    PhysicsWorld w;
    BodyId zone = w.Add(Static({0, 0, 0}, Trigger(Box({1, 1, 1}))));
    BodyDesc desc = Kinematic({0, 0, 0}, Capsule(0.3f, 1.8f));
    desc.shapes.push_back(Trigger(Sphere(0.8f)));
    BodyId player = w.Add(desc);
    auto phases = [&] {
        std::vector<OverlapPhase> seen;
        for (const auto& e : w.TriggerEvents()) {
            EXPECT_FALSE(e.trigger.body == player && e.other.body == player);
            if (e.trigger == ShapeRef{zone, 0} && e.other == ShapeRef{player, 0}) seen.push_back(e.phase);
        }
        return seen;
    };
    using Seen = std::vector<OverlapPhase>;
    w.Step(Tick);
    EXPECT_EQ(phases(), Seen{OverlapPhase::Enter});
    for (int i = 0; i < 5; ++i) {
        w.Step(Tick);
        EXPECT_EQ(phases(), Seen{OverlapPhase::Stay}) << i;
    }
    // Just clear of the capsule, near enough that the two stay a pair for the broadphase.
    w.Teleport(zone, {1.31f, 0, 0}, Quat{});
    w.Step(Tick);
    EXPECT_EQ(phases(), Seen{OverlapPhase::Exit});
    w.Step(Tick);
    EXPECT_TRUE(phases().empty());
    w.Teleport(zone, {0, 0, 0}, Quat{});
    w.Step(Tick);
    EXPECT_EQ(phases(), Seen{OverlapPhase::Enter});
}

TEST(PhysicsWorldTest, CollisionEnterOnceWithContactPointAndNormal) {
    PhysicsWorld w;
    BodyId ground = AddGround(w);
    BodyDesc d = Ball({2, 1, -1});
    d.useGravity = true;
    d.restitution = 0;
    BodyId ball = w.Add(d);
    std::vector<ContactEvent> seen;
    for (int i = 0; i < 100; ++i) {
        w.Step(Tick);
        for (const auto& e : w.ContactEvents()) seen.push_back(e);
    }
    ASSERT_EQ(seen.size(), 1u) << "resting on the ground is not a new contact";
    const ContactEvent& e = seen[0];
    EXPECT_EQ(e.a.body, ground);
    EXPECT_EQ(e.b.body, ball);
    ASSERT_FALSE(e.contacts.empty());
    EXPECT_NEAR(e.contacts[0].point.x, 2.0f, 0.02f);
    EXPECT_NEAR(e.contacts[0].point.y, 0.0f, 0.02f);
    EXPECT_NEAR(e.contacts[0].point.z, -1.0f, 0.02f);
    // From b (the ball) toward a (the ground): down.
    EXPECT_NEAR(e.contacts[0].normal.y, -1.0f, 1e-3f);
    // The ball fell 0.84: it met the ground at about 4 u/s, downward.
    EXPECT_NEAR(e.relativeVelocity.y, -std::sqrt(2 * 9.81f * 0.84f), 0.3f);
    EXPECT_NEAR(w.Position(ball).y, 0.16f, 0.01f);
}

// A player (kinematic capsule) running at 6 u/s into a resting ball: the ball leaves at a
// sensible speed along the run and is never thrown into the air.
TEST(PhysicsWorldTest, RunningPlayerPushesARestingBallPlausibly) {
    for (float bounce : {0.0f, 0.6f}) {
        for (float side : {0.0f, 0.15f}) {
            SCOPED_TRACE(testing::Message() << "bounce " << bounce << " side " << side);
            PhysicsWorld w;
            AddGround(w);
            BodyDesc d = Ball({0, 0.16f, side});
            d.useGravity = true;
            d.restitution = bounce;
            BodyId ball = w.Add(d);
            BodyId player = w.Add(Kinematic({-2, 0.9f, 0}, Capsule(0.3f, 1.8f)));
            for (int i = 0; i < 20; ++i) w.Step(Tick);  // settle
            Vec3 p{-2, 0.9f, 0};
            float topSpeed = 0, topHeight = 0;
            for (int i = 0; i < 60; ++i) {
                p.x += 6 * Tick;
                w.SetKinematicTarget(player, p, Quat{});
                w.Step(Tick);
                topSpeed = std::max(topSpeed, w.Velocity(ball).Length());
                topHeight = std::max(topHeight, w.Position(ball).y);
            }
            // Carried along at the player's 6 u/s, or knocked ahead up to (1 + bounce) times it.
            EXPECT_GT(topSpeed, 5.0f);
            EXPECT_LT(topSpeed, 6.0f * (1 + bounce) + 1.0f);
            EXPECT_LT(topHeight, 0.3f) << "never lifted off the ground";
            EXPECT_GT(w.Position(ball).x, 3.0f) << "knocked along the run";
            EXPECT_NEAR(w.Velocity(player).x, 6.0f, 1e-3f);
        }
    }
}

TEST(PhysicsWorldTest, BallOffAStandingPlayerComesBackAtAPlausibleSpeed) {
    for (float speed : {7.0f, 14.0f, 20.0f}) {
        SCOPED_TRACE(speed);
        PhysicsWorld w;
        BodyId ball = w.Add(Ball({-2, 1, 0}, {speed, 0, 0}));
        w.Add(Kinematic({0, 0.9f, 0}, Capsule(0.3f, 1.8f)));
        for (int i = 0; i < 25; ++i) w.Step(Tick);
        Vec3 v = w.Velocity(ball);
        // Bounciness 0.6 against a body without its own: about 0.6 of the speed comes back.
        EXPECT_LT(v.x, -0.45f * speed);
        EXPECT_GT(v.x, -0.75f * speed);
    }
}

TEST(PhysicsWorldTest, CompoundBodyWithOffsetShapeRestsOnItAndNamesIt) {
    PhysicsWorld w;
    BodyId ground = AddGround(w);
    BodyDesc d;
    d.kind = BodyKind::Dynamic;
    d.position = {0, 2, 0};
    // A small box at the origin and a sphere hanging 1 below it: the sphere lands first.
    d.shapes = {Box({0.1f, 0.1f, 0.1f}), Sphere(0.3f, {0, -1, 0}), Trigger(Sphere(2.0f))};
    d.angularDrag = 5;
    BodyId body = w.Add(d);
    std::vector<ContactEvent> seen;
    for (int i = 0; i < 150; ++i) {
        w.Step(Tick);
        for (const auto& e : w.ContactEvents()) seen.push_back(e);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].a, (ShapeRef{ground, 0}));
    EXPECT_EQ(seen[0].b, (ShapeRef{body, 1}));
    // Its own trigger does not see the static ground.
    EXPECT_TRUE(w.TriggerEvents().empty());
    // Still upright or tipped over, the sphere keeps it off the ground.
    EXPECT_GT(w.Position(body).y, 0.05f);
}

TEST(PhysicsWorldTest, TriggerOnAKinematicBodyFollowsIt) {
    PhysicsWorld w;
    BodyDesc keeper = Kinematic({0, 1, 0}, Capsule(0.3f, 1.8f));
    keeper.shapes.push_back(Trigger(Box({0.3f, 0.3f, 0.3f}, {0, 0, 1})));  // the hands, in front
    BodyId k = w.Add(keeper);
    BodyId ball = w.Add(Ball({3, 1, 1}));
    std::vector<TriggerEvent> seen;
    Vec3 p{0, 1, 0};
    for (int i = 0; i < 50 && seen.empty(); ++i) {
        p.x += 6 * Tick;
        w.SetKinematicTarget(k, p, Quat{});
        w.Step(Tick);
        seen = w.TriggerEvents();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].trigger, (ShapeRef{k, 1}));
    EXPECT_EQ(seen[0].other, (ShapeRef{ball, 0}));
    EXPECT_NEAR(p.x, 3.0f - 0.46f, 0.15f);
}

// A body that stands still keeps its bounding box from one sub-step to the next; a shape moved
// within it (a keeper's hand reaching out) must still be met where it now is.
TEST(PhysicsWorldTest, ShapeMovedWithinAStandingBodyIsMetWhereItNowIs) {
    PhysicsWorld w;
    BodyDesc keeper = Kinematic({0, 1, 0}, Capsule(0.3f, 1.8f));
    keeper.shapes.push_back(Box({0.2f, 0.2f, 0.2f}, {0, 0, 0.5f}));
    BodyId k = w.Add(keeper);
    BodyId ball = w.Add(Ball({3, 1, 6}, {0, 0, -10}));
    for (int i = 0; i < 5; ++i) w.Step(Tick);
    w.SetShapePose(k, 1, {3, 0, 0}, Quat{});
    std::vector<ContactEvent> seen;
    for (int i = 0; i < 60 && seen.empty(); ++i) {
        w.Step(Tick);
        seen = w.ContactEvents();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].a, (ShapeRef{k, 1}));
    EXPECT_EQ(seen[0].b, (ShapeRef{ball, 0}));
}

// A trigger on a body that moves without turning is placed from what its last placement worked
// out; moving the trigger within the body must not leave it where it was.
TEST(PhysicsWorldTest, TriggerMovedWithinAMovingBodyIsMetWhereItNowIs) {
    PhysicsWorld w;
    BodyDesc keeper = Kinematic({0, 1, 0}, Capsule(0.3f, 1.8f));
    keeper.shapes.push_back(Trigger(Box({0.2f, 0.2f, 0.2f}, {0, 0, 1})));
    BodyId k = w.Add(keeper);
    BodyId ball = w.Add(Ball({3, 1, 0}));
    Vec3 p{0, 1, 0};
    auto stride = [&] {
        p.x += 3 * Tick;
        w.SetKinematicTarget(k, p, Quat{});
        w.Step(Tick);
    };
    for (int i = 0; i < 5; ++i) stride();
    ASSERT_TRUE(w.TriggerEvents().empty());
    w.SetShapePose(k, 1, {1, 0, 0}, Quat{});
    std::vector<TriggerEvent> seen;
    for (int i = 0; i < 60 && seen.empty(); ++i) {
        stride();
        seen = w.TriggerEvents();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].trigger, (ShapeRef{k, 1}));
    EXPECT_EQ(seen[0].other, (ShapeRef{ball, 0}));
    // The hand's front face (1.2 ahead of the body) reaches the ball's surface.
    EXPECT_NEAR(p.x, 3.0f - 0.16f - 1.2f, 0.1f);
}

TEST(PhysicsWorldTest, RaycastFindsTheNearestShapeAndSkipsTriggersUnlessAsked) {
    PhysicsWorld w;
    BodyId near = w.Add(Static({0, 0, 3}, Trigger(Box({1, 1, 0.5f}))));
    BodyDesc pair;
    pair.kind = BodyKind::Static;
    pair.position = {0, 0, 6};
    pair.shapes = {Box({1, 1, 0.5f}, {0, 0, 2}), Box({1, 1, 0.5f})};  // shape 1 is nearer
    BodyId far = w.Add(pair);

    auto solid = w.Raycast({0, 0, 0}, {0, 0, 2}, 100);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->shape, (ShapeRef{far, 1}));
    EXPECT_NEAR(solid->distance, 5.5f, 1e-3f);
    EXPECT_NEAR(solid->point.z, 5.5f, 1e-3f);
    EXPECT_NEAR(solid->normal.z, -1.0f, 1e-3f);

    auto any = w.Raycast({0, 0, 0}, {0, 0, 1}, 100, true);
    ASSERT_TRUE(any);
    EXPECT_EQ(any->shape, (ShapeRef{near, 0}));
    EXPECT_NEAR(any->distance, 2.5f, 1e-3f);

    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 1}, 5.0f));
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, -1}, 100));
    EXPECT_FALSE(w.Raycast({0, 0, 0}, {0, 0, 0}, 100));
}

TEST(PhysicsWorldTest, StaticTriangleMeshStopsABall) {
    PhysicsWorld w;
    ShapeDesc mesh;
    mesh.kind = ShapeKind::Mesh;
    mesh.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    mesh.triangles = {0, 2, 1, 0, 3, 2};
    w.Add(Static({0, 0, 0}, mesh));
    BodyDesc d = Ball({0, 2, 0});
    d.useGravity = true;
    d.restitution = 0;
    BodyId ball = w.Add(d);
    for (int i = 0; i < 100; ++i) w.Step(Tick);
    EXPECT_NEAR(w.Position(ball).y, 0.16f, 0.02f);
    auto hit = w.Raycast({1, 5, 1}, {0, -1, 0}, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
}

// The world pools room for a few hundred touching pairs; a heap of balls all inside each other
// goes past that, and every pair still collides, is reported and is let go of.
TEST(PhysicsWorldTest, MoreTouchingPairsThanThePoolHoldsAllCollide) {
    PhysicsWorld w;
    AddGround(w);
    constexpr int Balls = 30;  // 435 pairs among the balls
    std::vector<BodyId> balls;
    for (int i = 0; i < Balls; ++i) {
        const float k = static_cast<float>(i);
        BodyDesc d = Ball({0.01f * k, 0.6f + 0.01f * k, 0.005f * k}, {}, 0.5f);
        d.useGravity = true;
        balls.push_back(w.Add(d));
    }
    w.Step(Tick);
    EXPECT_GE(w.ContactEvents().size(), static_cast<size_t>(Balls * (Balls - 1) / 2));
    for (int i = 0; i < 300; ++i) w.Step(Tick);
    for (BodyId b : balls) {
        const Vec3 p = w.Position(b);
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_GT(p.y, 0.4f) << "a ball sank into the ground";
    }
    for (size_t i = 1; i < balls.size(); ++i) w.Remove(balls[i]);
    w.Step(Tick);
    EXPECT_EQ(w.BodyCount(), 2u);
}

// Everything the game does in a match, twice in fresh worlds: the runs agree to the bit.
TEST(PhysicsWorldTest, TwoFreshWorldsGiveIdenticalResults) {
    auto run = [] {
        PhysicsWorld w;
        AddGround(w);
        w.Add(Static({0, 1, 8}, Box({10, 1, 0.05f})));
        w.Add(Static({5, 1, 0}, Trigger(Box({0.05f, 1, 3}))));
        BodyDesc d = Ball({0, 0.5f, 0}, {3, 2, 1});
        d.useGravity = true;
        d.drag = 0.4f;
        d.angularDrag = 0.5f;
        BodyId ball = w.Add(d);
        std::vector<BodyId> players;
        for (int i = 0; i < 4; ++i)
            players.push_back(w.Add(Kinematic({-3.0f + 2.0f * static_cast<float>(i), 0.9f, -2}, Capsule(0.3f, 1.8f))));
        std::vector<float> trace;
        for (int step = 0; step < 300; ++step) {
            for (size_t i = 0; i < players.size(); ++i) {
                float t = static_cast<float>(step) * Tick;
                w.SetKinematicTarget(players[i], {-3.0f + 2.0f * static_cast<float>(i) + std::sin(t), 0.9f, -2 + 3 * t},
                                     Quat::Euler(0, 40 * t, 0));
            }
            if (step % 60 == 30) w.AddForce(ball, {600, 300, -900}, ForceMode::Impulse);
            w.Step(Tick);
            Vec3 p = w.Position(ball), v = w.Velocity(ball);
            Quat q = w.Rotation(ball);
            trace.insert(trace.end(), {p.x, p.y, p.z, v.x, v.y, v.z, q.w, q.x, q.y, q.z});
            trace.push_back(static_cast<float>(w.TriggerEvents().size() * 100 + w.ContactEvents().size()));
        }
        return trace;
    };
    std::vector<float> first = run();
    std::vector<float> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "at " << i;
}

}  // namespace
}  // namespace eng
