// Cost of drawing a frame comparable to a match at 1280 x 720 offscreen: the pitch, 22 capsule
// players with shadows, goals with nets, a ball, stands holding a few thousand instanced crowd
// figures, and the match interface. `--render_png=FILE` also writes the benchmark's picture.
// Then the game's own match scene in open play, drawn and finished frame by frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/desktop/Window.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawStats.h"
#include "engine/render/GlResources.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualJoystick.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Interface.h"
#include "game/GameSetup.h"
#include "game/core/GameManager.h"
#include "game/core/InitGame.h"
#include "tools/autopilot/Autopilot.h"

using namespace game;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
std::string pngPath;

eng::GameObject& Mesh(eng::World& w, const char* name, const char* mesh, eng::Vec3 at, eng::Vec3 scale,
                      const char* material, eng::Color tint = {}) {
    eng::GameObject& o = w.CreateObject(name);
    o.transform.SetPosition(at);
    o.transform.SetLocalScale(scale);
    o.AddComponent<eng::MeshFilter>().mesh = mesh;
    auto& r = o.AddComponent<eng::MeshRenderer>();
    r.material = material;
    r.color = tint;
    return o;
}

eng::UIText& Text(eng::World& w, const char* s, eng::Vec2 anchor, eng::Vec2 offset, eng::Vec2 size, float px,
                  bool bold) {
    auto& t = w.CreateObject("text").AddComponent<eng::UIText>();
    t.text = s;
    t.anchor = t.pivot = anchor;
    t.offset = offset;
    t.size = size;
    t.fontSize = px;
    t.bold = bold;
    return t;
}

void BuildMatch(eng::Engine& engine, int crowdSize) {
    eng::World& w = engine.GetWorld();
    // Mown stripes across the pitch.
    eng::Image grass(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            grass.SetPixel(x, y, (x / 8) % 2 ? eng::Color{0.22f, 0.62f, 0.2f, 1} : eng::Color{0.26f, 0.7f, 0.24f, 1});
    eng::TextureLibrary::Add("grass", grass);
    eng::MaterialLibrary::Get("Grass").texture = "grass";
    eng::MaterialLibrary::Get("Lines").color = {0.95f, 0.95f, 0.95f, 1};
    eng::MaterialLibrary::Get("Team1Kit").color = {0.85f, 0.12f, 0.1f, 1};
    eng::MaterialLibrary::Get("Team2Kit").color = {0.1f, 0.25f, 0.85f, 1};
    eng::MaterialLibrary::Get("Stand").color = {0.55f, 0.55f, 0.6f, 1};
    eng::Material& net = eng::MaterialLibrary::Get("Net");
    net.color = {1, 1, 1, 0.45f};
    net.doubleSided = true;
    eng::MaterialLibrary::Get("Crowd").color = {1, 1, 1, 1};

    eng::GameObject& cam = w.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform.SetPosition({-12, 14, -42});
    cam.transform.LookAt({0, 0, 0});
    cam.AddComponent<eng::Camera>().clearColor = {0.45f, 0.65f, 0.9f, 1};
    eng::GameObject& sun = w.CreateObject("sun");
    sun.transform.SetEulerAngles({50, 30, 0});
    sun.AddComponent<eng::Light>();

    Mesh(w, "ground", "plane", {0, 0, 0}, {16, 1, 12}, "").GetComponent<eng::MeshRenderer>()->castsShadow = false;
    Mesh(w, "pitch", "plane", {0, 0.005f, 0}, {11, 1, 7.6f}, "Grass");
    for (float z : {-38.0f, 38.0f}) Mesh(w, "touchline", "box", {0, 0.01f, z}, {110, 0.02f, 0.15f}, "Lines");
    for (float x : {-55.0f, 0.0f, 55.0f}) Mesh(w, "line", "box", {x, 0.01f, 0}, {0.15f, 0.02f, 76}, "Lines");

    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 55;
        Mesh(w, "post", "box", {x, 1.22f, 3.72f}, {0.12f, 2.44f, 0.12f}, "Lines");
        Mesh(w, "post", "box", {x, 1.22f, -3.72f}, {0.12f, 2.44f, 0.12f}, "Lines");
        Mesh(w, "bar", "box", {x, 2.44f, 0}, {0.12f, 0.12f, 7.56f}, "Lines");
        eng::GameObject& n = w.CreateObject("net");
        n.transform.SetPosition({x + side * 1.1f, 1.22f, 0});
        n.transform.SetEulerAngles({0, 0, 90});
        auto& f = n.AddComponent<eng::MeshFilter>();
        f.own = std::make_shared<eng::Mesh>(eng::MeshBuilder::Plane(2.44f, 7.44f, 12, 24));
        n.AddComponent<eng::MeshRenderer>().material = "Net";
    }

    for (int team = 0; team < 2; ++team)
        for (int i = 0; i < 11; ++i) {
            const float x = (team ? 1.0f : -1.0f) * (5.0f + static_cast<float>(i % 4) * 10.0f);
            const float z = static_cast<float>(i / 4) * 14.0f - 14.0f + static_cast<float>(i % 3);
            eng::GameObject& p =
                Mesh(w, "player", "capsule", {x, 0.9f, z}, {0.55f, 0.9f, 0.55f}, team ? "Team2Kit" : "Team1Kit");
            p.AddComponent<eng::BlobShadow>().radius = 0.5f;
        }
    Mesh(w, "ball", "sphere", {2, 0.16f, 1}, {0.32f, 0.32f, 0.32f}, "Lines").AddComponent<eng::BlobShadow>().radius =
        0.25f;

    // Stands along the two long sides rising at one row (0.45 up, 0.9 back) per seat depth,
    // each holding half the crowd.
    const float slope = std::atan(0.5f) * eng::math::Rad2Deg;
    for (float side : {-1.0f, 1.0f}) {
        eng::GameObject& stand = Mesh(w, "stand", "box", {0, 4.0f, side * 52.9f}, {120, 1, 20}, "Stand");
        stand.transform.SetEulerAngles({-side * slope, 0, 0});
        stand.GetComponent<eng::MeshRenderer>()->castsShadow = false;
        eng::GameObject& people = w.CreateObject("crowd");
        people.transform.SetPosition({0, 0, side * 45});
        auto& crowd = people.AddComponent<eng::InstancedMesh>();
        crowd.material = "Crowd";
        crowd.motion = 0.5f;
        const int perSide = crowdSize / 2, perRow = 200;
        for (int i = 0; i < perSide; ++i) {
            const int row = i / perRow, seat = i % perRow;
            const float shade = 0.4f + 0.6f * static_cast<float>((i * 37) % 11) / 10.0f;
            crowd.instances.push_back({{static_cast<float>(seat) * 0.58f - 58, 0.5f + static_cast<float>(row) * 0.45f,
                                        side * static_cast<float>(row) * 0.9f},
                                       side > 0 ? 180.0f : 0.0f,
                                       1,
                                       {shade, 0.3f + 0.5f * (1 - shade), 0.5f, 1},
                                       static_cast<float>((i * 13) % 17) / 17.0f});
        }
        crowd.MarkDirty();
    }

    // The match interface: score bar, time, action buttons and the joystick.
    auto& bar = w.CreateObject("scorebar").AddComponent<eng::UIImage>();
    bar.anchor = bar.pivot = {0.5f, 0};
    bar.offset = {0, 12};
    bar.size = {520, 56};
    bar.color = {0, 0, 0, 0.55f};
    Text(w, "RED  2 – 1  BLUE", {0.5f, 0}, {-40, 12}, {400, 56}, 34, true).color = {1, 1, 1, 1};
    Text(w, "67:12", {0.5f, 0}, {200, 12}, {120, 56}, 30, false).color = {1, 0.9f, 0.3f, 1};
    const char* buttons[] = {"PASS", "SHOOT", "SPRINT", "TACKLE"};
    for (int i = 0; i < 4; ++i) {
        auto& b = w.CreateObject("button").AddComponent<eng::UIImage>();
        b.anchor = b.pivot = {1, 1};
        b.offset = {-30.0f - static_cast<float>(i % 2) * 150, -30.0f - static_cast<float>(i / 2) * 110};
        b.size = {130, 90};
        b.color = {1, 1, 1, 0.35f};
        Text(w, buttons[i], {1, 1}, b.offset, b.size, 26, true);
    }
    w.CreateObject("joystick").AddComponent<eng::VirtualJoystick>();
}

void BM_MatchFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::Window window;
    eng::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    if (!window.Open(options)) {
        state.SkipWithError(window.LastError().c_str());
        return;
    }
    eng::Renderer renderer;
    eng::RenderTarget target;
    std::string error;
    if (!renderer.Initialise(error) || !target.Create(kWidth, kHeight, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.SetScreenSize(kWidth, kHeight);
    BuildMatch(engine, static_cast<int>(state.range(0)));
    engine.SetDrawView([&] {
        target.Bind();
        renderer.DrawScene(engine, kWidth, kHeight);
    });
    eng::Image picture;
    auto frame = [&] {
        engine.RunFrame(1.0 / 60.0);
        // Waiting for the picture makes the time the real cost of the frame, not of queueing it.
        eng::ReadFramebuffer(1, 1, picture);
    };
    frame();  // uploads
    for (auto _ : state) frame();
    const eng::RenderStats& s = renderer.Stats();
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    if (!pngPath.empty() && state.range(0) == 4000) {
        eng::ReadFramebuffer(kWidth, kHeight, picture);
        eng::Window::SavePng(pngPath, picture);
    }
    engine.SetDrawView(nullptr);
}
BENCHMARK(BM_MatchFrame)->Arg(0)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the real match at 1280 x 720 offscreen, the autopilot playing the user's side:
// the frame function with the picture drawn into an offscreen target, then glFinish, so the
// time is what the frame costs on this GL, not what it costs to queue. The match is advanced
// undrawn past its kick-off first; the timed frames then run as they come (a restart among them
// is drawn as well). The game's statics live for the process, so one match serves every run in
// a process: each run (each repetition) draws the next RenderedFrames frames of it, the same
// frames in every process.
constexpr int RenderedFrames = 300;
// The kick-off wait is a few seconds; more means the match did not start.
constexpr int MaxKickOffFrames = 60 * 60;
constexpr uint32_t MatchSeed = 1;

bool OpenPlay() { return InitGame::Instance.Get() && GameManager::SharedObject().IsGameReady; }

struct RenderedMatch {
    eng::Engine engine{[] {
        eng::EngineOptions options;
        options.headless = true;
        options.seed = MatchSeed;
        options.screenWidth = kWidth;
        options.screenHeight = kHeight;
        return options;
    }()};
    eng::PrefStore prefs;
    eng::Window window;
    eng::Renderer renderer;
    eng::RenderTarget target;
    std::unique_ptr<Autopilot> pilot;
    std::string error;
    bool ok = false;

    RenderedMatch() {
        eng::Prefs::Use(&prefs);
        eng::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.resizable = false;
        options.hidden = true;
        if (!window.Open(options)) {
            error = window.LastError();
            return;
        }
        if (!renderer.Initialise(error) || !target.Create(kWidth, kHeight, error) ||
            !game::Initialise(engine, eng::Paths::AssetDir(), error) || !game::StartScene(engine, "MatchScene", error))
            return;
        pilot = std::make_unique<Autopilot>(engine, MatchSeed);
        engine.AddBeforeFrame([p = pilot.get()] { p->BeforeFrame(); });
        for (int i = 0; i < MaxKickOffFrames && !OpenPlay() && !engine.Failed(); ++i) engine.RunFrame(1.0 / 60.0);
        if (!OpenPlay()) {
            error = "the match did not kick off";
            return;
        }
        engine.SetDrawView([this] {
            target.Bind();
            renderer.DrawScene(engine, kWidth, kHeight);
        });
        Frame();  // uploads
        ok = true;
    }
    void Frame() {
        engine.RunFrame(1.0 / 60.0);
        glFinish();
    }
};

void BM_RenderedMatchFrame(benchmark::State& state) {
    eng::Log::BeginCapture(false);
    // Never destroyed: the game's statics it leaves behind go with the process.
    static RenderedMatch* match = new RenderedMatch;
    if (!match->ok) {
        state.SkipWithError(match->error.c_str());
        return;
    }
    eng::DrawStats::Reset();
    for (auto _ : state) {
        match->Frame();
        eng::Log::ClearCaptured();
    }
    const eng::DrawTally& draws = eng::DrawStats::Totals();
    state.counters["drawCalls"] = draws.MeanDrawCalls();
    state.counters["drawCallsMax"] = draws.maxDrawCalls;
    state.counters["triangles"] = draws.MeanTriangles();
    state.counters["trianglesMax"] = static_cast<double>(draws.maxTriangles);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderedMatchFrame)->Iterations(RenderedFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--render_png=", 13) == 0) pngPath = argv[i] + 13;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
