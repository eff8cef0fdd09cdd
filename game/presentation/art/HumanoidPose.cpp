// Every clip's motion, written as joint angles: the cycles (running, side steps, celebrations)
// as functions of their phase, the one-off moves (kicks, dives, throws) as a few key poses with
// eased moves between them.
#include "game/presentation/art/HumanoidPose.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace game {

namespace art {

using eng::Vec3;

namespace {

constexpr float kTau = 6.2831853f;

float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Frac(float t) { return t - std::floor(t); }

Vec3 LerpV(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

struct Key {
    float t;
    HumanoidPose pose;
};

// Eases from key to key; before the first key and after the last the pose holds.
HumanoidPose FromKeys(std::initializer_list<Key> keys, float t) {
    const Key* prev = keys.begin();
    if (t <= prev->t) return prev->pose;
    for (const Key* k = keys.begin() + 1; k != keys.end(); ++k) {
        if (t <= k->t) return LerpPose(prev->pose, k->pose, Ease((t - prev->t) / std::max(k->t - prev->t, 1e-4f)));
        prev = k;
    }
    return prev->pose;
}

// --- building blocks ---

HumanoidPose Arms(HumanoidPose p, float forward, float out, float elbow) {
    for (int s = 0; s < 2; ++s) {
        p.shoulder[s] = {forward, 0, out};
        p.elbow[s] = elbow;
    }
    return p;
}

HumanoidPose Legs(HumanoidPose p, float forward, float out, float knee) {
    for (int s = 0; s < 2; ++s) {
        p.hip[s] = {forward, 0, out};
        p.knee[s] = knee;
    }
    return p;
}

HumanoidPose Idle(float t) {
    HumanoidPose p = StandingPose();
    // Breathing and a slow shift of weight from foot to foot.
    const float b = std::sin(kTau * t);
    p.torso.x = 2 + 1.5f * b;
    p.offset.y = -0.005f + 0.006f * b;
    p.root.z = 1.5f * std::sin(kTau * t * 0.5f);
    p.shoulder[SideLeft].z = 7 + 2 * b;
    p.shoulder[SideRight].z = 7 + 2 * b;
    p.shoulder[SideLeft].x = 3 * b;
    p.shoulder[SideRight].x = -3 * b;
    return p;
}

// A running stride: `lean` forward, `stride` the thigh's swing either way.
HumanoidPose Run(float t, float stride = 42, float lean = 9) {
    HumanoidPose p = StandingPose();
    const float ph = kTau * t;
    const float s = std::sin(ph);
    p.hip[SideLeft].x = 8 + stride * s;
    p.hip[SideRight].x = 8 - stride * s;
    // The knee folds most while the leg swings through under the body.
    p.knee[SideLeft] = 12 + 78 * std::max(0.0f, std::cos(ph));
    p.knee[SideRight] = 12 + 78 * std::max(0.0f, -std::cos(ph));
    // Arms against the legs, elbows bent.
    p.shoulder[SideLeft] = {-stride * 0.85f * s, 0, 10};
    p.shoulder[SideRight] = {stride * 0.85f * s, 0, 10};
    p.elbow[SideLeft] = p.elbow[SideRight] = 88;
    p.root.x = lean * 0.5f;
    p.torso.x = lean * 0.7f;
    p.torso.y = 9 * s;
    // Two bounces a stride, lowest as each foot lands.
    p.offset.y = -0.04f + 0.05f * std::fabs(std::cos(ph));
    return p;
}

HumanoidPose Backwards(float t) {
    HumanoidPose p = StandingPose();
    const float ph = kTau * t;
    const float s = std::sin(ph);
    p.hip[SideLeft].x = 4 + 20 * s;
    p.hip[SideRight].x = 4 - 20 * s;
    // Walking backwards the knee bends as the leg reaches back.
    p.knee[SideLeft] = 8 + 34 * std::max(0.0f, -std::cos(ph));
    p.knee[SideRight] = 8 + 34 * std::max(0.0f, std::cos(ph));
    p.shoulder[SideLeft] = {-14 * s + 10, 0, 14};
    p.shoulder[SideRight] = {14 * s + 10, 0, 14};
    p.elbow[SideLeft] = p.elbow[SideRight] = 40;
    p.torso.x = -5;
    p.offset.y = -0.03f + 0.025f * std::fabs(std::cos(ph));
    return p;
}

// The keeper's ready stance: knees bent, weight forward, hands up and open.
HumanoidPose Guard() {
    HumanoidPose p = StandingPose();
    p.offset.y = -0.13f;
    p.root.x = 12;
    p.torso.x = 16;
    p = Legs(p, 26, 13, 48);
    p = Arms(p, 40, 28, 60);
    return p;
}

HumanoidPose GuardStance(float t) {
    HumanoidPose p = Guard();
    const float b = std::sin(kTau * t);
    // A small bounce on the toes, a keeper's restless weight shift.
    p.offset.y += 0.025f * b;
    p.knee[SideLeft] += 5 * b;
    p.knee[SideRight] += 5 * b;
    p.root.z = 2.5f * std::sin(kTau * t * 0.5f);
    p.shoulder[SideLeft].x += 4 * b;
    p.shoulder[SideRight].x += 4 * b;
    return p;
}

// A shuffle to the body's left: the left leg reaches out, the right one closes up behind it.
HumanoidPose SideStepLeft(float t) {
    HumanoidPose p = Guard();
    const float ph = kTau * t;
    const float reach = 0.5f - 0.5f * std::cos(ph);  // 0 together, 1 apart
    p.hip[SideLeft].z = 8 + 22 * reach;
    p.hip[SideRight].z = 8 + 10 * reach;
    p.knee[SideLeft] = 40 + 12 * (1 - reach);
    p.knee[SideRight] = 48;
    p.offset.x = -0.08f * reach;
    p.offset.y += 0.04f * std::sin(ph) * std::sin(ph);
    p.root.z = 5;
    p.shoulder[SideLeft].z += 10 * reach;
    return p;
}

// A dive to the body's left; `high` takes off upward for a ball above the waist.
HumanoidPose DiveLeft(float t, bool high) {
    const HumanoidPose guard = Guard();

    HumanoidPose load = guard;
    load.offset = {-0.12f, high ? -0.32f : -0.26f, 0};
    load.root.z = 12;
    load = Legs(load, 30, 12, high ? 85 : 70);
    load.hip[SideLeft].z = 24;
    load = Arms(load, 60, 35, 40);

    // In the air, stretched out along the dive with both arms reaching past the head.
    HumanoidPose flight = guard;
    flight.root = {8, 0, high ? 68.0f : 58.0f};
    flight.torso = {4, 0, 10};
    flight.offset = high ? Vec3{-0.7f, 0.45f, 0.05f} : Vec3{-0.55f, -0.32f, 0.05f};
    flight = Arms(flight, 165, 12, 10);
    flight.shoulder[SideLeft].z = 25;
    flight = Legs(flight, 6, 6, 16);
    flight.hip[SideRight].z = 18;
    flight.knee[SideRight] = 35;

    HumanoidPose stretch = flight;
    stretch.root.z = high ? 84.0f : 82.0f;
    stretch.offset = high ? Vec3{-1.1f, 0.2f, 0.05f} : Vec3{-0.9f, -0.6f, 0.05f};

    // Down on the side, hips just off the grass.
    HumanoidPose ground = stretch;
    ground.root.z = 88;
    ground.offset = {high ? -1.3f : -1.0f, -0.72f, 0.05f};
    ground.shoulder[SideLeft].x = 150;
    ground.shoulder[SideRight].x = 140;
    ground.elbow[SideLeft] = ground.elbow[SideRight] = 30;
    ground.knee[SideLeft] = 25;
    ground.knee[SideRight] = 50;

    HumanoidPose rise = ground;
    rise.root.z = 62;
    rise.offset.y = -0.6f;
    rise = Legs(rise, 40, 12, 80);
    rise = Arms(rise, 70, 40, 40);

    if (high)
        return FromKeys(
            {{0, guard}, {0.14f, load}, {0.32f, flight}, {0.5f, stretch}, {0.66f, ground}, {0.86f, ground}, {1, rise}},
            t);
    return FromKeys(
        {{0, guard}, {0.12f, load}, {0.28f, flight}, {0.42f, stretch}, {0.52f, ground}, {0.84f, ground}, {1, rise}}, t);
}

HumanoidPose FrontSave(float t) {
    const HumanoidPose guard = Guard();
    HumanoidPose kneel = guard;
    kneel.offset.y = -0.38f;
    kneel = Legs(kneel, 45, 10, 100);
    kneel.torso.x = 30;
    kneel = Arms(kneel, 70, 18, 20);

    // Forward onto the ball, chest down, arms gathering it in.
    HumanoidPose smother = guard;
    smother.root.x = 68;
    smother.torso.x = 10;
    smother.offset = {0, -0.66f, 0.45f};
    smother = Legs(smother, -25, 8, 40);
    smother = Arms(smother, 100, 22, 55);

    HumanoidPose hold = smother;
    hold = Arms(hold, 95, 12, 80);

    HumanoidPose rise = kneel;
    rise.root.x = 30;
    rise.offset = {0, -0.45f, 0.2f};
    rise = Arms(rise, 55, 15, 95);

    return FromKeys({{0, guard}, {0.18f, kneel}, {0.36f, smother}, {0.7f, hold}, {1, rise}}, t);
}

HumanoidPose PickUp(float t) {
    const HumanoidPose stand = StandingPose();
    HumanoidPose bend = stand;
    bend.root.x = 22;
    bend.torso.x = 58;
    bend.offset.y = -0.16f;
    bend = Legs(bend, 32, 6, 45);
    bend = Arms(bend, 75, 12, 12);

    HumanoidPose lift = stand;
    lift.root.x = 10;
    lift.torso.x = 25;
    lift.offset.y = -0.06f;
    lift = Legs(lift, 14, 5, 20);
    lift = Arms(lift, 62, 14, 65);

    // The ball held to the chest.
    HumanoidPose hold = stand;
    hold.torso.x = 4;
    hold = Arms(hold, 42, 14, 105);
    return FromKeys({{0, stand}, {0.32f, bend}, {0.62f, lift}, {1, hold}}, t);
}

// The right foot strikes; `pass` is the gentler side-foot push.
HumanoidPose Kick(float t, bool pass) {
    HumanoidPose ready = StandingPose();
    ready.torso.x = 6;
    ready = Arms(ready, 0, 14, 20);

    HumanoidPose back = ready;
    back.hip[SideRight] = {pass ? -28.0f : -48.0f, pass ? 32.0f : 0.0f, 4};
    back.knee[SideRight] = pass ? 50 : 100;
    back.hip[SideLeft] = {12, 0, 2};
    back.knee[SideLeft] = 22;
    back.offset.y = -0.05f;
    back.torso = {pass ? 2.0f : -6.0f, pass ? -8.0f : -16.0f, 0};
    back.shoulder[SideLeft] = {20, 0, pass ? 30.0f : 50.0f};
    back.shoulder[SideRight] = {-20, 0, pass ? 25.0f : 40.0f};

    HumanoidPose strike = back;
    strike.hip[SideRight] = {pass ? 34.0f : 62.0f, pass ? 45.0f : 0.0f, 2};
    strike.knee[SideRight] = pass ? 10 : 8;
    strike.torso = {pass ? 8.0f : 12.0f, pass ? 8.0f : 16.0f, 0};
    strike.shoulder[SideLeft] = {40, 0, 45};
    strike.shoulder[SideRight] = {-30, 0, 40};

    HumanoidPose follow = strike;
    follow.hip[SideRight].x = pass ? 28.0f : 88.0f;
    follow.knee[SideRight] = pass ? 12 : 22;
    follow.offset.y = pass ? -0.03f : 0.02f;
    follow.torso.x = pass ? 6.0f : -6.0f;

    if (pass) return FromKeys({{0, ready}, {0.3f, back}, {0.5f, strike}, {0.7f, follow}, {1, ready}}, t);
    return FromKeys({{0, ready}, {0.3f, back}, {0.44f, strike}, {0.6f, follow}, {1, ready}}, t);
}

HumanoidPose SlideTackle(float t) {
    HumanoidPose start = Run(0.25f);

    HumanoidPose drop = StandingPose();
    drop.root.x = -28;
    drop.offset = {0, -0.32f, 0.1f};
    drop.hip[SideRight] = {50, 0, 4};
    drop.knee[SideRight] = 10;
    drop.hip[SideLeft] = {12, 0, 6};
    drop.knee[SideLeft] = 65;
    drop = Arms(drop, 20, 40, 30);

    // On the grass: leaning back on one arm, the leading leg out at the ball, the other tucked.
    HumanoidPose slide = StandingPose();
    slide.root = {-55, 0, 14};
    slide.torso = {12, 0, -6};
    slide.offset = {0, -0.66f, 0.2f};
    slide.hip[SideRight] = {38, 0, 4};
    slide.knee[SideRight] = 0;
    slide.hip[SideLeft] = {4, 0, 12};
    slide.knee[SideLeft] = 105;
    slide.shoulder[SideLeft] = {-45, 0, 42};
    slide.elbow[SideLeft] = 10;
    slide.shoulder[SideRight] = {55, 0, 30};
    slide.elbow[SideRight] = 25;

    HumanoidPose up = StandingPose();
    up.root.x = 8;
    up.offset.y = -0.28f;
    up = Legs(up, 40, 8, 70);
    up = Arms(up, 30, 25, 40);

    return FromKeys({{0, start}, {0.14f, drop}, {0.28f, slide}, {0.68f, slide}, {0.86f, up}, {1, StandingPose()}}, t);
}

// The ball held up over the head (the pose while the thrower aims, held at the clip's start),
// taken back behind it, and thrown: it leaves the hands a little after half way.
HumanoidPose ThrowIn(float t) {
    HumanoidPose hold = StandingPose();
    hold = Arms(hold, 165, 10, 95);
    hold.hip[SideLeft].x = 12;
    hold.hip[SideRight].x = -6;

    // The ball taken back behind the head with both hands, the body arched.
    HumanoidPose back = hold;
    back = Arms(back, 195, 12, 105);
    back.torso.x = -20;
    back.root.x = -4;
    back.knee[SideLeft] = back.knee[SideRight] = 14;

    HumanoidPose release = back;
    release = Arms(release, 150, 10, 12);
    release.torso.x = 16;
    release.root.x = 4;

    HumanoidPose follow = release;
    follow = Arms(follow, 105, 12, 6);
    follow.torso.x = 22;

    HumanoidPose after = StandingPose();
    after = Arms(after, 30, 12, 20);
    return FromKeys({{0, hold}, {0.35f, back}, {0.52f, release}, {0.68f, follow}, {1, after}}, t);
}

// Run-up over the first half (the kicker walks into the ball meanwhile), the strike at half
// way, then the follow-through.
HumanoidPose SetPieceKick(float t) {
    const float runEnd = 0.36f;
    if (t < runEnd) return Run(t / runEnd * 1.5f, 30, 6);
    const HumanoidPose from = Run(1.5f, 30, 6);

    HumanoidPose back = StandingPose();
    back.hip[SideRight] = {-50, 0, 4};
    back.knee[SideRight] = 100;
    back.hip[SideLeft] = {14, 0, 2};
    back.knee[SideLeft] = 24;
    back.offset.y = -0.06f;
    back.torso = {-6, -14, 0};
    back = Arms(back, 10, 45, 20);

    HumanoidPose strike = back;
    strike.hip[SideRight] = {70, 0, 2};
    strike.knee[SideRight] = 6;
    strike.torso = {10, 14, 0};
    strike.shoulder[SideLeft] = {40, 0, 50};

    HumanoidPose follow = strike;
    follow.hip[SideRight].x = 92;
    follow.knee[SideRight] = 20;
    follow.offset.y = 0.02f;
    follow.torso.x = -4;

    return FromKeys({{runEnd, from}, {0.44f, back}, {0.52f, strike}, {0.66f, follow}, {1, StandingPose()}}, t);
}

// The scorer's run with arms spread wide, swaying like a glider.
HumanoidPose HappyRun(float t) {
    const float strides = 3.5f;
    HumanoidPose p = Run(Frac(t * strides), 38, 6);
    const float sway = std::sin(kTau * t * strides * 0.5f);
    p.shoulder[SideLeft] = {-8, 0, 82 + 12 * std::sin(kTau * t * strides * 2)};
    p.shoulder[SideRight] = {-8, 0, 82 - 12 * std::sin(kTau * t * strides * 2)};
    p.elbow[SideLeft] = p.elbow[SideRight] = 10;
    p.root.z = 14 * sway;
    p.torso.y = 0;
    return p;
}

// Jumps with both fists pumping, two a cycle.
HumanoidPose HappyJump(float t) {
    HumanoidPose p = StandingPose();
    const float ph = Frac(t * 2);
    if (ph < 0.25f) {
        // Crouch, fists drawn in.
        const float k = Ease(ph / 0.25f);
        p.offset.y = -0.18f * k;
        p = Legs(p, 30 * k, 6, 60 * k);
        p = Arms(p, 40, 18, 60 + 50 * k);
    } else if (ph < 0.7f) {
        // Up in the air, both arms thrown high.
        const float k = (ph - 0.25f) / 0.45f;
        p.offset.y = -0.18f + 0.55f * std::sin(k * eng::math::Pi) + 0.18f * k;
        p = Legs(p, 10, 6, 25 * std::sin(k * eng::math::Pi));
        p = Arms(p, 170, 18, 15);
    } else {
        // Land and straighten up.
        const float k = Ease((ph - 0.7f) / 0.3f);
        p.offset.y = -0.1f * (1 - k);
        p = Legs(p, 18 * (1 - k), 6, 40 * (1 - k));
        p = Arms(p, 170 - 130 * k, 18, 15 + 45 * k);
    }
    return p;
}

// Arms high, waving to the crowd, turning from one side to the other.
HumanoidPose HappyWave(float t) {
    HumanoidPose p = StandingPose();
    const float turn = std::sin(kTau * t);
    const float wave = std::sin(kTau * t * 4);
    p.root.y = 14 * turn;
    p.torso.y = 12 * turn;
    p.torso.x = -6;
    p.shoulder[SideLeft] = {20, 0, 148 + 14 * wave};
    p.shoulder[SideRight] = {20, 0, 148 - 14 * wave};
    p.elbow[SideLeft] = p.elbow[SideRight] = 18;
    p.offset.y = -0.03f + 0.03f * std::fabs(std::sin(kTau * t * 2));
    p = Legs(p, 6, 7, 10 + 6 * std::fabs(std::sin(kTau * t * 2)));
    return p;
}

enum class Motion {
    Idle,
    Run,
    Backwards,
    Shot,
    Pass,
    Tackle,
    ThrowIn,
    SetPiece,
    Guard,
    StepLeft,
    StepRight,
    DiveLeftLow,
    DiveLeftHigh,
    DiveRightLow,
    DiveRightHigh,
    FrontSave,
    PickUp,
    HappyRun,
    HappyJump,
    HappyWave
};

struct ClipMotion {
    const char* name;
    Motion motion;
};

const ClipMotion kClips[] = {
    {"reposo", Motion::Idle},
    {"corriendo", Motion::Run},
    {"tiro", Motion::Shot},
    {"pase", Motion::Pass},
    {"entrada", Motion::Tackle},
    {"pasos_atras", Motion::Backwards},
    {"saque_banda", Motion::ThrowIn},
    {"saque_esquina", Motion::SetPiece},
    {"portero_guardia_reposo", Motion::Guard},
    {"portero_guardia_izquierda", Motion::StepLeft},
    {"portero_guardia_derecha", Motion::StepRight},
    {"portero_despeje_lateral_izquierdo_raso", Motion::DiveLeftLow},
    {"portero_despeje_lateral_izquierdo_alto", Motion::DiveLeftHigh},
    {"portero_despeje_lateral_derecho_raso", Motion::DiveRightLow},
    {"portero_despeje_lateral_derecho_alto", Motion::DiveRightHigh},
    {"portero_parada_frontal_rasa", Motion::FrontSave},
    {"portero_levanta_balon", Motion::PickUp},
    {"Anim_Soccer_happy_run_and_hand_move", Motion::HappyRun},
    {"Anim_Soccer_happy_after_running", Motion::HappyJump},
    {"Anim_Soccer_happy_after_running_02", Motion::HappyWave},
};

const ClipMotion* FindClip(std::string_view name) {
    for (const ClipMotion& c : kClips)
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

HumanoidPose StandingPose() {
    HumanoidPose p;
    p.shoulder[SideLeft] = p.shoulder[SideRight] = {0, 0, 7};
    p.hip[SideLeft] = p.hip[SideRight] = {0, 0, 2};
    return p;
}

HumanoidPose LerpPose(const HumanoidPose& a, const HumanoidPose& b, float t) {
    HumanoidPose p;
    p.offset = LerpV(a.offset, b.offset, t);
    p.root = LerpV(a.root, b.root, t);
    p.torso = LerpV(a.torso, b.torso, t);
    for (int s = 0; s < 2; ++s) {
        p.shoulder[s] = LerpV(a.shoulder[s], b.shoulder[s], t);
        p.elbow[s] = a.elbow[s] + (b.elbow[s] - a.elbow[s]) * t;
        p.hip[s] = LerpV(a.hip[s], b.hip[s], t);
        p.knee[s] = a.knee[s] + (b.knee[s] - a.knee[s]) * t;
    }
    return p;
}

HumanoidPose Mirror(const HumanoidPose& p) {
    HumanoidPose m = p;
    m.offset.x = -p.offset.x;
    m.root.y = -p.root.y;
    m.root.z = -p.root.z;
    m.torso.y = -p.torso.y;
    m.torso.z = -p.torso.z;
    for (int s = 0; s < 2; ++s) {
        m.shoulder[s] = p.shoulder[1 - s];
        m.elbow[s] = p.elbow[1 - s];
        m.hip[s] = p.hip[1 - s];
        m.knee[s] = p.knee[1 - s];
    }
    return m;
}

float PoseDifference(const HumanoidPose& a, const HumanoidPose& b) {
    float d = 0;
    auto v = [&](const Vec3& x, const Vec3& y) {
        d = std::max({d, std::fabs(x.x - y.x), std::fabs(x.y - y.y), std::fabs(x.z - y.z)});
    };
    auto f = [&](float x, float y) { d = std::max(d, std::fabs(x - y)); };
    v(a.offset * 100, b.offset * 100);
    v(a.root, b.root);
    v(a.torso, b.torso);
    for (int s = 0; s < 2; ++s) {
        v(a.shoulder[s], b.shoulder[s]);
        f(a.elbow[s], b.elbow[s]);
        v(a.hip[s], b.hip[s]);
        f(a.knee[s], b.knee[s]);
    }
    return d;
}

bool HasClipPose(std::string_view clip) { return FindClip(clip) != nullptr; }

const std::vector<std::string>& PosedClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ClipMotion& c : kClips) out.emplace_back(c.name);
        return out;
    }();
    return names;
}

HumanoidPose PoseForClip(std::string_view clip, float t) {
    const ClipMotion* c = FindClip(clip);
    if (!c) return StandingPose();
    const float once = std::clamp(t, 0.0f, 1.0f);
    const float loop = Frac(t);
    switch (c->motion) {
        case Motion::Idle: return Idle(loop);
        case Motion::Run: return Run(loop);
        case Motion::Backwards: return Backwards(loop);
        case Motion::Shot: return Kick(once, false);
        case Motion::Pass: return Kick(once, true);
        case Motion::Tackle: return SlideTackle(once);
        case Motion::ThrowIn: return ThrowIn(once);
        case Motion::SetPiece: return SetPieceKick(once);
        case Motion::Guard: return GuardStance(loop);
        case Motion::StepLeft: return SideStepLeft(loop);
        case Motion::StepRight: return Mirror(SideStepLeft(loop));
        case Motion::DiveLeftLow: return DiveLeft(once, false);
        case Motion::DiveLeftHigh: return DiveLeft(once, true);
        case Motion::DiveRightLow: return Mirror(DiveLeft(once, false));
        case Motion::DiveRightHigh: return Mirror(DiveLeft(once, true));
        case Motion::FrontSave: return FrontSave(once);
        case Motion::PickUp: return PickUp(once);
        case Motion::HappyRun: return HappyRun(once);
        case Motion::HappyJump: return HappyJump(loop);
        case Motion::HappyWave: return HappyWave(loop);
    }
    return StandingPose();
}

}  // namespace art

}  // namespace game
