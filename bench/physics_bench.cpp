// Cost of one 0.02 s physics tick in a match: 25 running players (kinematic capsules), the ball,
// 13 static boxes (ground, walls, goal frames) and 10 trigger volumes. Measured on the world
// alone and through the components with transforms read and written back.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Engine.h"

namespace {

using eng::Vec3;

// The centre of a box and its full edge lengths. The ground, centred at y -0.5 and 1 high,
// therefore has its top face at y 0, the level the ball and players are placed against.
struct PitchBox {
    Vec3 at, size;
    bool trigger;
};

// The match pitch: ground, four walls, two goals of four boxes each; goal, goal-miss, touchline
// and corner volumes.
std::vector<PitchBox> Pitch() {
    // Five solid boxes here and four per goal make 13; four triggers per pass of the loop and two
    // corners make 10.
    std::vector<PitchBox> boxes = {
        {{0, -0.5f, 0}, {160, 1, 120}, false}, {{0, 3, 44}, {140, 6, 1}, false}, {{0, 3, -44}, {140, 6, 1}, false},
        {{63, 3, 0}, {1, 6, 90}, false},       {{-63, 3, 0}, {1, 6, 90}, false},
    };
    for (float side : {-1.0f, 1.0f}) {
        // Offsets multiplied by side point away from the centre: the back of the goal lands at
        // 57.2 for side 1 and at -57.2 for side -1.
        float x = 55 * side;
        boxes.push_back({{x, 1.22f, 3.72f}, {0.12f, 2.44f, 0.12f}, false});
        boxes.push_back({{x, 1.22f, -3.72f}, {0.12f, 2.44f, 0.12f}, false});
        boxes.push_back({{x, 2.44f, 0}, {0.12f, 0.12f, 7.56f}, false});
        boxes.push_back({{x + 2.2f * side, 1.22f, 0}, {0.1f, 2.44f, 7.44f}, false});
        boxes.push_back({{x + 1.1f * side, 1.2f, 0}, {2, 2.4f, 7.4f}, true});  // goal
        boxes.push_back({{x + 0.5f * side, 1, 20}, {0.1f, 2, 30}, true});      // goal line, one side
        boxes.push_back({{x + 0.5f * side, 1, -20}, {0.1f, 2, 30}, true});     // and the other
        // Here side picks the long edge, z 37.5 or -37.5, not the goal end.
        boxes.push_back({{0, 1, 37.5f * side}, {110, 2, 0.1f}, true});         // touchline
    }
    boxes.push_back({{56, 1, 37}, {1, 2, 1}, true});  // corner volumes
    boxes.push_back({{-56, 1, -37}, {1, 2, 1}, true});
    return boxes;
}

// Depends on nothing but its arguments, so both benchmarks move the players along the same paths.
// The 0.02 has to match the step length, or the speed changes. Homes lie about 4.3 apart and the
// 0.7 phase shift brings neighbours no closer than about 2.2, so the 0.3 radius capsules never
// meet each other.
Vec3 PlayerAt(int i, int tick) {
    float t = static_cast<float>(tick) * 0.02f;
    float phase = static_cast<float>(i) * 0.7f;
    Vec3 home{-48.0f + 4.0f * static_cast<float>(i), 0.9f, -20.0f + 1.6f * static_cast<float>(i)};
    // Running circles of radius 3 at 6 u/s.
    return home + Vec3{3 * std::cos(2 * t + phase), 0, 3 * std::sin(2 * t + phase)};
}

void BM_PhysicsWorldTick(benchmark::State& state) {
    eng::PhysicsWorld world;
    for (const PitchBox& b : Pitch()) {
        eng::BodyDesc d;
        d.position = b.at;
        eng::ShapeDesc s;
        // The shape takes half extents: the ground's {160, 1, 120} becomes {80, 0.5, 60}.
        s.halfExtents = b.size * 0.5f;
        s.isTrigger = b.trigger;
        d.shapes = {s};
        world.Add(d);
    }
    std::vector<eng::BodyId> players;
    for (int i = 0; i < 25; ++i) {
        eng::BodyDesc d;
        d.kind = eng::BodyKind::Kinematic;
        d.position = PlayerAt(i, 0);
        eng::ShapeDesc s;
        s.kind = eng::ShapeKind::Capsule;
        s.radius = 0.3f;
        s.height = 1.8f;
        d.shapes = {s};
        players.push_back(world.Add(d));
    }
    eng::BodyDesc ballDesc;
    ballDesc.kind = eng::BodyKind::Dynamic;
    // The height equals the radius, so the ball starts just touching the ground.
    ballDesc.position = {0, 0.16f, 0};
    eng::ShapeDesc sphere;
    sphere.kind = eng::ShapeKind::Sphere;
    sphere.radius = 0.16f;
    ballDesc.shapes = {sphere};
    // With this mass the 2000 impulse below adds 16 u/s along x, and the 300 adds 2.4 u/s upwards.
    ballDesc.mass = 125;
    ballDesc.drag = 0.4f;
    ballDesc.angularDrag = 0.5f;
    ballDesc.restitution = 0.6f;
    eng::BodyId ball = world.Add(ballDesc);

    int tick = 0;
    for (auto _ : state) {
        // Counting first makes the first target tick 1, one step on from the tick 0 positions the
        // players were added at.
        ++tick;
        for (int i = 0; i < 25; ++i) world.SetKinematicTarget(players[i], PlayerAt(i, tick), eng::Quat{});
        // A kick every second keeps the ball rolling across the pitch.
        if (tick % 50 == 0) world.AddForce(ball, {tick % 100 ? 2000.0f : -2000.0f, 300, 500}, eng::ForceMode::Impulse);
        // Targets and kick are set before the step so that this tick acts on them.
        world.Step(0.02f);
        benchmark::DoNotOptimize(world.TriggerEvents().size());
    }
}
BENCHMARK(BM_PhysicsWorldTick)->Unit(benchmark::kMicrosecond);

// The same scene built from components. It calls the physics step directly, not a whole engine
// frame, so other per-frame work stays out of the time.
void BM_PhysicsSystemTick(benchmark::State& state) {
    eng::Engine engine;
    eng::World& w = engine.GetWorld();
    for (const PitchBox& b : Pitch()) {
        eng::GameObject& o = w.CreateObject("Box");
        o.transform.SetPosition(b.at);
        auto& box = o.AddComponent<eng::BoxCollider>();
        // The collider takes the full size, so nothing is halved here.
        box.size = b.size;
        box.isTrigger = b.trigger;
    }
    std::vector<eng::GameObject*> players;
    for (int i = 0; i < 25; ++i) {
        eng::GameObject& o = w.CreateObject("Player");
        o.transform.SetPosition(PlayerAt(i, 0));
        auto& cap = o.AddComponent<eng::CapsuleCollider>();
        cap.radius = 0.3f;
        cap.height = 1.8f;
        o.AddComponent<eng::Rigidbody>().isKinematic = true;
        players.push_back(&o);
    }
    eng::GameObject& ball = w.CreateObject("Ball");
    ball.transform.SetPosition({0, 0.16f, 0});
    ball.AddComponent<eng::SphereCollider>().radius = 0.16f;
    // These figures repeat the ball of the world benchmark; change both together, or the two times
    // no longer compare.
    auto& rb = ball.AddComponent<eng::Rigidbody>();
    rb.mass = 125;
    rb.drag = 0.4f;
    rb.angularDrag = 0.5f;
    rb.bounciness = 0.6f;

    eng::PhysicsSystem& physics = engine.GetPhysics();
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        // Players are moved through their transforms, and that cost is part of the timed tick.
        for (int i = 0; i < 25; ++i) players[i]->transform.SetPosition(PlayerAt(i, tick));
        if (tick % 50 == 0) rb.AddForce({tick % 100 ? 2000.0f : -2000.0f, 300, 500}, eng::ForceMode::Impulse);
        benchmark::DoNotOptimize(physics.Step(0.02f).size());
    }
}
BENCHMARK(BM_PhysicsSystemTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
