// The game's sounds, made from oscillators, seeded noise and a few filters when the game boots.
//
// Each clip is built in three steps: synthesise the raw signal, shape it with its envelope, then
// scale it to its target peak. Loops are made seamless either by rendering into a ring (the tune,
// whose note tails wrap to the start) or by rendering past the end and crossfading that tail over
// the head (the crowd bed). Everything here runs once at boot and the buffers then belong to the
// engine's clip library.
#include "game/presentation/SoundBank.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/presentation/SoundSynth.h"

namespace game {

namespace {

using eng::AudioClip;
using namespace synth;

// Clip peaks: one-shots and the tune sit 3 dB under full scale; the crowd bed stays well under
// everything that happens on top of it.
constexpr float PeakLoud = 0.708f;     // -3 dBFS
constexpr float PeakAmbience = 0.32f;  // about -10 dBFS

constexpr int VoiceRate = 22050;   // crowd and kick: nothing above 8 kHz matters
constexpr int BrightRate = 44100;  // whistles and the tune: clean highs

AudioClip MakeClip(const char* name, int rate, std::vector<float> samples) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = rate;
    clip.samples = std::move(samples);
    return clip;
}

// --- The ball ---

// Boot on leather: a falling low sine for the body, a burst of filtered noise for the slap.
AudioClip Kick() {
    const int rate = VoiceRate;
    std::vector<float> s(Samples(0.25f, rate));
    Noise noise(0x6b69636b);
    Biquad slap = Biquad::BandPass(rate, 1800, 1.2f);
    Biquad thud = Biquad::LowPass(rate, 900);
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Seconds(i, rate);
        float hz = 48 + 120 * std::exp(-t / 0.025f);
        Advance(phase, hz / static_cast<float>(rate));
        float body = std::sin(TwoPi * phase) * std::exp(-t / 0.06f);
        float n = noise.Next();
        float hit = slap.Process(n) * std::exp(-t / 0.008f) * 1.6f + thud.Process(n) * std::exp(-t / 0.004f) * 0.8f;
        s[i] = body + hit;
    }
    FadeEdges(s, rate, 0.0005f, 0.03f);
    Normalize(s, PeakLoud);
    return MakeClip("kick", rate, std::move(s));
}

// --- The referee ---

// One blast of a pea whistle, added into `out` at `start` seconds. The pea spinning in the
// chamber chops the air about thirty times a second: the pitch wobbles and the level flutters.
void WhistleBlast(std::vector<float>& out, int rate, float start, float length, Noise& noise) {
    const float base = 2900;
    const float attack = 0.012f, release = 0.035f;
    size_t first = Samples(start, rate);
    size_t count = Samples(length + release, rate);
    Biquad breath = Biquad::BandPass(rate, base, 6);
    Biquad hiss = Biquad::HighPass(rate, 4000);
    float trillPhase = noise.Uniform(0, 1), trillRate = noise.Uniform(27, 32);
    Decay scoopLeft(rate, 0.02f), tail(rate, release / 3);
    float phase = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        float t = Seconds(i, rate);
        float env = t < attack ? t / attack : (t < length ? 1 - 0.12f * (t - attack) / length : 0.88f * tail.Next());
        Advance(trillPhase, trillRate / static_cast<float>(rate));
        float pea = std::sin(TwoPi * trillPhase);
        // The blast scoops up to pitch as the breath builds.
        float scoop = 1 - 0.04f * scoopLeft.Next();
        float hz = base * scoop * (1 + 0.035f * pea);
        Advance(phase, hz / static_cast<float>(rate));
        // The second and third harmonics from the first: sin 2x = 2 sin x cos x, sin 3x = sin x (3 - 4 sin² x).
        float s1 = std::sin(TwoPi * phase), c1 = std::cos(TwoPi * phase);
        float tone = s1 + 0.12f * 2 * s1 * c1 + 0.03f * s1 * (3 - 4 * s1 * s1);
        float flutter = 1 - 0.5f * (0.5f + 0.5f * pea) * (0.5f + 0.5f * pea);
        float n = noise.Next();
        out[first + i] += env * (tone * flutter + breath.Process(n) * 0.9f + hiss.Process(n) * 0.04f);
    }
}

// Blasts as (start, length) in seconds; the clip ends shortly after the last one.
AudioClip Whistle(const char* name, std::initializer_list<std::pair<float, float>> blasts, uint32_t seed) {
    const int rate = BrightRate;
    float end = 0;
    for (auto [start, length] : blasts) end = std::max(end, start + length);
    std::vector<float> s(Samples(end + 0.08f, rate));
    Noise noise(seed);
    for (auto [start, length] : blasts) WhistleBlast(s, rate, start, length, noise);
    FadeEdges(s, rate, 0.001f, 0.02f);
    Normalize(s, PeakLoud);
    return MakeClip(name, rate, std::move(s));
}

// --- The crowd ---

// A crowd: many voices (saws, each with its own pitch, drift and syllable rhythm)
// plus breath noise, through a vowel's formants. The caller shapes the result over time.
struct CrowdShape {
    int voices = 20;
    float lowHz = 110, highHz = 300;
    float formantHz[3] = {800, 1200, 2500};
    float formantGain[3] = {1, 0.7f, 0.25f};
    float formantQ = 4;
    float breath = 0.6f;  // noise against voices
    float syllablesPerSecond = 3;
    float flickerDepth = 0.6f;               // how far a voice drops between syllables
    float (*pitchCurve)(float t) = nullptr;  // multiplier over time, 1 when null
};

std::vector<float> Crowd(int rate, size_t count, const CrowdShape& shape, uint32_t seed) {
    Noise noise(seed);
    // Pitch, vibrato and loudness move once per control block; loudness ramps across each block.
    constexpr size_t Control = 32;
    const float blocksPerSecond = static_cast<float>(rate) / Control;
    struct Voice {
        float pitch, vibratoRate, vibratoPhase, level;
        Wander drift, syllable;
        float phase = 0, dt = 0, amp = 0, ramp = 0, target = 0;
    };
    std::vector<Voice> crowd;
    crowd.reserve(static_cast<size_t>(shape.voices));
    for (int v = 0; v < shape.voices; ++v) {
        Voice voice{noise.Uniform(shape.lowHz, shape.highHz),
                    noise.Uniform(4, 6.5f),
                    noise.Uniform(0, 1),
                    noise.Uniform(0.5f, 1.0f),
                    Wander(noise, 0.8f, blocksPerSecond),
                    Wander(noise, shape.syllablesPerSecond, blocksPerSecond)};
        voice.phase = noise.Uniform(0, 1);
        voice.amp = voice.level * (1 - shape.flickerDepth * (0.5f - 0.5f * voice.syllable.Next()));
        crowd.push_back(voice);
    }

    std::vector<float> voices(count, 0.0f);
    for (size_t block = 0; block < count; block += Control) {
        float t = Seconds(block, rate);
        float curve = shape.pitchCurve ? shape.pitchCurve(t) : 1.0f;
        for (Voice& v : crowd) {
            float vib = 1 + 0.012f * std::sin(TwoPi * (v.vibratoRate * t + v.vibratoPhase));
            v.dt = v.pitch * curve * vib * (1 + 0.04f * v.drift.Next()) / static_cast<float>(rate);
            v.target = v.level * (1 - shape.flickerDepth * (0.5f - 0.5f * v.syllable.Next()));
            v.ramp = (v.target - v.amp) / Control;
        }
        // Block by block and all voices per sample keeps the block in cache. A plain saw: at these
        // pitches its aliasing is far below the breath noise, and this is the innermost loop of
        // the whole bank.
        size_t end = std::min(count, block + Control);
        for (size_t i = block; i < end; ++i) {
            float sum = 0;
            for (Voice& v : crowd) {
                v.phase += v.dt;
                v.phase -= v.phase >= 1 ? 1.0f : 0.0f;
                sum += (2 * v.phase - 1) * v.amp;
                v.amp += v.ramp;
            }
            voices[i] = sum;
        }
        for (Voice& v : crowd) v.amp = v.target;
    }

    std::vector<float> out(count);
    Biquad formant[3];
    for (int k = 0; k < 3; ++k) formant[k] = Biquad::BandPass(rate, shape.formantHz[k], shape.formantQ);
    Biquad rumble = Biquad::HighPass(rate, 120);
    Biquad air = Biquad::LowPass(rate, 4500);
    float voiceScale = 1.0f / std::sqrt(static_cast<float>(std::max(1, shape.voices)));
    for (size_t i = 0; i < count; ++i) {
        float x = voices[i] * voiceScale + noise.Next() * shape.breath;
        float y = 0;
        for (int k = 0; k < 3; ++k) y += formant[k].Process(x) * shape.formantGain[k];
        out[i] = air.Process(rumble.Process(y));
    }
    return out;
}

float Smooth01(float x) {
    x = eng::math::Clamp01(x);
    return x * x * (3 - 2 * x);
}

// A goal: the roar swells for most of a second, holds, and dies away by three seconds.
AudioClip GoalRoar() {
    const int rate = VoiceRate;
    const float length = 3.0f;
    CrowdShape shape;
    shape.voices = 26;
    shape.lowHz = 140;
    shape.highHz = 360;
    shape.breath = 0.9f;
    shape.syllablesPerSecond = 1.5f;
    shape.flickerDepth = 0.35f;
    // Voices rise with the excitement and sag as breath runs out.
    shape.pitchCurve = [](float t) { return 0.9f + 0.25f * Smooth01(t / 0.8f) - 0.15f * Smooth01((t - 1.6f) / 1.4f); };
    std::vector<float> s = Crowd(rate, Samples(length, rate), shape, 0x676f616c);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Seconds(i, rate);
        float swell = Smooth01(t / 0.75f);
        float fade = t < 1.5f ? 1.0f : std::pow(1 - Smooth01((t - 1.5f) / (length - 1.5f)), 1.5f);
        s[i] *= swell * fade;
    }
    FadeEdges(s, rate, 0.005f, 0.05f);
    Normalize(s, PeakLoud);
    return MakeClip("goal_roar", rate, std::move(s));
}

// A near miss: a quick rise into a low "ohh" that falls in pitch and fades out.
AudioClip MissGroan() {
    const int rate = VoiceRate;
    const float length = 1.5f;
    CrowdShape shape;
    shape.voices = 22;
    shape.lowHz = 100;
    shape.highHz = 230;
    shape.formantHz[0] = 450;
    shape.formantHz[1] = 800;
    shape.formantHz[2] = 2400;
    shape.formantGain[1] = 0.5f;
    shape.formantGain[2] = 0.1f;
    shape.breath = 0.45f;
    shape.syllablesPerSecond = 1;
    shape.flickerDepth = 0.25f;
    shape.pitchCurve = [](float t) { return 1.3f * std::pow(0.55f, t / 1.5f); };
    std::vector<float> s = Crowd(rate, Samples(length, rate), shape, 0x6f686868);
    for (size_t i = 0; i < s.size(); ++i) {
        float t = Seconds(i, rate);
        float rise = Smooth01(t / 0.15f);
        float fall = std::pow(1 - Smooth01((t - 0.2f) / (length - 0.2f)), 1.3f);
        s[i] *= rise * fall;
    }
    FadeEdges(s, rate, 0.005f, 0.05f);
    Normalize(s, PeakLoud);
    return MakeClip("miss_groan", rate, std::move(s));
}

// The bed under a match: a murmur of many far-off voices with slow swells, six seconds around.
AudioClip CrowdAmbience() {
    const int rate = VoiceRate;
    const size_t length = static_cast<size_t>(6 * rate);
    const size_t crossfade = Samples(0.5f, rate);
    // Filters and wanderers settle during the pre-roll, which is thrown away.
    const size_t preRoll = Samples(0.3f, rate);
    CrowdShape shape;
    shape.voices = 16;
    shape.lowHz = 100;
    shape.highHz = 280;
    shape.formantHz[0] = 550;
    shape.formantHz[1] = 1100;
    shape.formantHz[2] = 2200;
    shape.formantQ = 1.5f;
    shape.breath = 1.0f;
    shape.syllablesPerSecond = 4;
    shape.flickerDepth = 0.8f;
    std::vector<float> raw = Crowd(rate, preRoll + length + crossfade, shape, 0x616d6269);
    raw.erase(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(preRoll));
    std::vector<float> s = LoopByCrossfade(raw, length);
    // Swells whose periods divide the loop, so they line up across the seam as well.
    for (size_t i = 0; i < s.size(); ++i) {
        float cycle = Seconds(i, rate) / 6.0f;
        s[i] *= 1 + 0.22f * std::sin(TwoPi * cycle) + 0.12f * std::sin(TwoPi * 2 * cycle + 1.3f) +
                0.06f * std::sin(TwoPi * 3 * cycle + 0.4f);
    }
    Normalize(s, PeakAmbience);
    return MakeClip("crowd_ambience", rate, std::move(s));
}

// --- The menu tune ---

// Eight bars at 150 beats a minute in C major (C G Am F C G F G): a pumping bass, off-beat chord
// stabs, a bright lead and a light kit. Notes are written into a ring the length of the loop,
// so tails that ring past the last bar land at the start and the loop has no seam.
constexpr float Bpm = 150;
constexpr float Beat = 60 / Bpm;
constexpr int Bars = 8;

class Ring {
public:
    explicit Ring(size_t length) : s_(length, 0.0f) {}
    // Notes start inside the loop and are shorter than it, so one wrap is enough.
    void Add(size_t at, float v) { s_[at < s_.size() ? at : at - s_.size()] += v; }
    void Mix(float beat, int rate, const std::vector<float>& sound) {
        size_t first = Samples(beat * Beat, rate);
        for (size_t i = 0; i < sound.size(); ++i) Add(first + i, sound[i]);
    }
    std::vector<float>& Data() { return s_; }

private:
    std::vector<float> s_;
};

struct Note {
    float beat, beats;
    int midi;
};

void Lead(Ring& ring, int rate, const Note& n) {
    const float attack = 0.01f, release = 0.06f, vibratoDelay = 0.12f;
    float hz = MidiHz(n.midi), gate = n.beats * Beat * 0.9f;
    size_t first = Samples(n.beat * Beat, rate), count = Samples(gate + release, rate);
    OnePole tone(rate, 3200);
    Decay fall(rate, 0.1f);
    float phase = 0, vibrato = 0, held = 0;
    for (size_t i = 0; i < count; ++i) {
        float t = Seconds(i, rate);
        float vib = 1;
        if (t > vibratoDelay) {
            Advance(vibrato, 5.5f / static_cast<float>(rate));
            vib += 0.004f * Triangle(vibrato);
        }
        float dt = hz * vib / static_cast<float>(rate);
        Advance(phase, dt);
        // Attack, then a fall to 70%; after the gate, a straight release from wherever it was.
        float env;
        if (t < attack) env = t / attack;
        else if (t < gate) env = held = 0.7f + 0.3f * fall.Next();
        else env = held * (1 - (t - gate) / release);
        ring.Add(first + i, tone.Process(Triangle(phase) + 0.3f * Square(phase, dt)) * env * 0.30f);
    }
}

// The bass, the stabs and the kit repeat the same few sounds all through the tune, so each is
// rendered once into a buffer and mixed in wherever it is played (as a sampler would).
std::vector<float> BassNote(int rate, int midi) {
    const float attack = 0.004f, release = 0.025f;
    float hz = MidiHz(midi), gate = Beat * 0.5f * 0.85f;
    std::vector<float> out(Samples(gate + release, rate));
    Biquad lp = Biquad::LowPass(rate, 700, 0.9f);
    Decay fall(rate, 0.1f);
    float phase = 0, dt = hz / static_cast<float>(rate);
    for (size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i, rate);
        Advance(phase, dt);
        float env = t < attack ? t / attack : 0.5f + 0.5f * fall.Next();
        if (t > gate) env *= 1 - (t - gate) / release;
        out[i] = lp.Process(0.6f * Square(phase, dt) + 0.4f * Saw(phase, dt)) * env * 0.42f;
    }
    return out;
}

std::vector<float> ChordStab(int rate, const int (&chord)[3]) {
    const float length = 0.17f, attack = 0.003f;
    std::vector<float> out(Samples(length, rate), 0.0f);
    for (int midi : chord) {
        float hz = MidiHz(midi);
        OnePole lp(rate, 1900);
        Decay fall(rate, 0.07f);
        // Two saws a few cents apart, for width.
        float a = 0, b = 0.37f;
        float da = hz * 1.0035f / static_cast<float>(rate), db = hz * 0.9965f / static_cast<float>(rate);
        for (size_t i = 0; i < out.size(); ++i) {
            float t = Seconds(i, rate);
            Advance(a, da);
            Advance(b, db);
            float env = (t < attack ? t / attack : fall.Next()) * (1 - t / length);
            out[i] += lp.Process(Saw(a, da) + Saw(b, db)) * env * 0.08f;
        }
    }
    return out;
}

enum class Drum { Kick, Snare, Hat };

std::vector<float> DrumHit(int rate, Drum kind, Noise& noise) {
    const float length = kind == Drum::Kick ? 0.22f : kind == Drum::Snare ? 0.2f : 0.06f;
    std::vector<float> out(Samples(length, rate));
    Biquad band = Biquad::HighPass(rate, kind == Drum::Hat ? 7000.0f : 1500.0f);
    Decay sweep(rate, 0.025f), body(rate, kind == Drum::Kick ? 0.07f : 0.03f),
        rattle(rate, kind == Drum::Hat ? 0.014f : 0.06f);
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        float left = 1 - Seconds(i, rate) / length, v = 0;
        switch (kind) {
            case Drum::Kick:
                Advance(phase, (55 + 95 * sweep.Next()) / static_cast<float>(rate));
                v = std::sin(TwoPi * phase) * body.Next() * 0.5f;
                break;
            case Drum::Snare:
                Advance(phase, 190.0f / static_cast<float>(rate));
                v = band.Process(noise.Next()) * rattle.Next() * 0.22f + std::sin(TwoPi * phase) * body.Next() * 0.12f;
                break;
            case Drum::Hat: v = band.Process(noise.Next()) * rattle.Next() * 0.10f; break;
        }
        out[i] = v * left;
    }
    return out;
}

AudioClip MenuMusic() {
    const int rate = BrightRate;
    Ring ring(Samples(Bars * 4 * Beat, rate));
    Noise noise(0x6d656e75);

    // Root of each bar (bass octave) and its chord, voiced close around middle C.
    const int roots[Bars] = {48, 43, 45, 41, 48, 43, 41, 43};
    const int chords[Bars][3] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69},
                                 {60, 64, 67}, {59, 62, 67}, {60, 65, 69}, {59, 62, 67}};
    // Root, root, octave, root, fifth, root, octave, root: one bar of eighths.
    const int bassSteps[8] = {0, 0, 12, 0, 7, 0, 12, 0};
    const Note melody[] = {
        {0, 1, 67},     {1, 1, 72},        {2, 1, 76},        {3, 1, 79},   // C
        {4, 1.5f, 79},  {5.5f, 0.5f, 77},  {6, 2, 74},                      // G
        {8, 1, 76},     {9, 1, 72},        {10, 1, 69},       {11, 1, 72},  // Am
        {12, 1, 74},    {13, 0.5f, 72},    {13.5f, 0.5f, 69}, {14, 2, 72},  // F
        {16, 1, 67},    {17, 1, 72},       {18, 1, 76},       {19, 1, 79},  // C
        {20, 1.5f, 81}, {21.5f, 0.5f, 79}, {22, 2, 74},                     // G
        {24, 1, 77},    {25, 1, 76},       {26, 1, 74},       {27, 1, 72},  // F
        {28, 1, 74},    {29, 1, 71},       {30, 2, 67},                     // G, back to C
    };

    std::map<int, std::vector<float>> bassNotes;
    for (int bar = 0; bar < Bars; ++bar)
        for (int step : bassSteps)
            if (!bassNotes.count(roots[bar] + step)) bassNotes[roots[bar] + step] = BassNote(rate, roots[bar] + step);
    std::vector<float> kit[3] = {DrumHit(rate, Drum::Kick, noise), DrumHit(rate, Drum::Snare, noise),
                                 DrumHit(rate, Drum::Hat, noise)};

    for (int bar = 0; bar < Bars; ++bar) {
        float at = static_cast<float>(bar * 4);
        std::vector<float> stab = ChordStab(rate, chords[bar]);
        for (int e = 0; e < 8; ++e)
            ring.Mix(at + 0.5f * static_cast<float>(e), rate, bassNotes[roots[bar] + bassSteps[e]]);
        for (int b = 0; b < 4; ++b) {
            float beat = at + static_cast<float>(b);
            ring.Mix(beat + 0.5f, rate, stab);
            ring.Mix(beat, rate, kit[b % 2 == 0 ? 0 : 1]);
            ring.Mix(beat + 0.5f, rate, kit[2]);
        }
    }
    for (const Note& n : melody) Lead(ring, rate, n);

    std::vector<float>& s = ring.Data();
    Normalize(s, PeakLoud);
    return MakeClip("menu_music", rate, std::move(s));
}

}  // namespace

void RegisterGameSounds() {
    using eng::AudioClips;
    AudioClips::AddMaker("kick", Kick);
    // Resume: one short blast. Restart: two. End of a half: two long blasts and a longer one.
    AudioClips::AddMaker("whistle_resume", [] { return Whistle("whistle_resume", {{0, 0.4f}}, 0x72657375); });
    AudioClips::AddMaker("whistle_restart", [] {
        return Whistle("whistle_restart", {{0, 0.22f}, {0.36f, 0.22f}}, 0x72657374);
    });
    AudioClips::AddMaker("whistle_pause", [] {
        return Whistle("whistle_pause", {{0, 0.6f}, {0.85f, 0.6f}, {1.7f, 1.3f}}, 0x70617573);
    });
    AudioClips::AddMaker("goal_roar", GoalRoar);
    AudioClips::AddMaker("miss_groan", MissGroan);
    AudioClips::AddMaker("crowd_ambience", CrowdAmbience);
    AudioClips::AddMaker("menu_music", MenuMusic);
    // The window opens meanwhile; the first screens play nothing before the clips are done.
    AudioClips::MakePendingInBackground();
}

}  // namespace game
