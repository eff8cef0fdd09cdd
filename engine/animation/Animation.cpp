// Clip playback.
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Built on the first call, so it is ready however early a clip set is defined. The transparent
// std::less<> lets Find look up a string_view without building a string.
std::map<std::string, std::vector<AnimationClip>, std::less<>>& Library() {
    static std::map<std::string, std::vector<AnimationClip>, std::less<>> lib;
    return lib;
}
// Returned by reference so that the system's constructor and destructor can assign through it.
AnimationSystem*& ActiveSystem() {
    static AnimationSystem* active = nullptr;
    return active;
}
}  // namespace

// Redefining a name replaces its set, but components that have already loaded keep the states they
// copied from the old one.
void ClipLibrary::Define(std::string name, std::vector<AnimationClip> clips) {
    Library()[std::move(name)] = std::move(clips);
}
const std::vector<AnimationClip>* ClipLibrary::Find(std::string_view name) {
    auto it = Library().find(name);
    return it == Library().end() ? nullptr : &it->second;
}
void ClipLibrary::Clear() { Library().clear(); }

// Registers only with the system active at this moment; with none active, no system advances this
// component.
Animation::Animation() {
    if (AnimationSystem* s = AnimationSystem::Active()) s->Add(this);
}

Animation::~Animation() {
    if (AnimationSystem* s = AnimationSystem::Active()) s->Remove(this);
}

// The flag is set even when the set is not found, so a set defined after the first query is not
// picked up.
void Animation::LoadClips() const {
    // The clip set is read on first use, after the scene has set `clipSet`.
    loaded_ = true;
    // If the set holds two clips of one name, the first is kept.
    if (const auto* clips = ClipLibrary::Find(clipSet))
        for (const auto& c : *clips)
            if (std::none_of(states_.begin(), states_.end(), [&](const AnimationState& s) { return s.name == c.name; }))
                states_.push_back({c.name, c.length, c.wrap});
    if (!startClip.empty())
        for (auto& s : states_)
            if (s.name == startClip) s.playing = true;
}

// Loading first lets the added clip override the set's clip of the same name. The override changes
// length and wrap only; time, speed and playing carry on.
void Animation::AddClip(const AnimationClip& clip) {
    EnsureClips();
    for (auto& s : states_)
        if (s.name == clip.name) {
            s.length = clip.length;
            s.wrap = clip.wrap;
            return;
        }
    // Growing the vector can move the states, so pointers from State or Current must not be held
    // across this call.
    states_.push_back({clip.name, clip.length, clip.wrap});
}

AnimationState* Animation::State(std::string_view name) {
    EnsureClips();
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const std::vector<AnimationState>& Animation::States() const {
    EnsureClips();
    return states_;
}

// A clip that ended has playing false, so it starts again from 0. Starting a clip also drops the
// queue, while the early return leaves it alone. Speed is kept.
void Animation::Play(std::string_view name) {
    AnimationState* target = State(name);
    if (!target || target->playing) return;
    for (auto& s : states_) s.playing = false;
    queue_.clear();
    target->playing = true;
    target->time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    EnsureClips();
    for (const auto& s : states_)
        if (s.name == name) return s.playing;
    return false;
}

bool Animation::IsPlayingAny() const {
    EnsureClips();
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.playing; });
}

const AnimationState* Animation::Current() const {
    EnsureClips();
    for (const auto& s : states_)
        if (s.playing) return &s;
    return nullptr;
}

void Animation::Queue(std::string_view name) {
    if (!State(name)) return;
    if (!IsPlayingAny()) {
        Play(name);
        return;
    }
    queue_.emplace_back(name);
}

void Animation::Stop() {
    EnsureClips();
    for (auto& s : states_) s.playing = false;
    queue_.clear();
}

void Animation::Advance(float dt) {
    EnsureClips();
    for (auto& s : states_) {
        if (!s.playing) continue;
        s.time += dt * s.speed;
        // Without a length there is no end to wrap or stop at: time just runs on, and fmod never
        // divides by zero.
        if (s.length <= 0) continue;
        switch (s.wrap) {
            case WrapMode::Loop:
                if (s.time >= s.length || s.time < 0) {
                    // fmod keeps the sign, so backward play needs the extra length: with length 2,
                    // time 4.5 becomes 0.5, and -0.5 becomes 1.5.
                    s.time = std::fmod(s.time, s.length);
                    if (s.time < 0) s.time += s.length;
                }
                break;
            case WrapMode::Once:
                if (s.time >= s.length) {
                    s.time = s.length;
                    s.playing = false;
                }
                break;
            // The clip holds its last pose and still counts as playing, so queued clips keep
            // waiting behind it.
            case WrapMode::ClampForever: s.time = std::clamp(s.time, 0.0f, s.length); break;
        }
    }
    if (!queue_.empty() && !IsPlayingAny()) {
        std::string next = queue_.front();
        queue_.erase(queue_.begin());
        // Play clears queue_, so the remaining names are set aside and put back: with A and B
        // queued, A starts and B stays.
        auto rest = std::move(queue_);
        Play(next);
        queue_ = std::move(rest);
    }
}

// Systems nest: the newest is active and its destructor reinstates the one before, so they must be
// destroyed in reverse order of creation.
AnimationSystem::AnimationSystem() : previous_(ActiveSystem()) { ActiveSystem() = this; }
AnimationSystem::~AnimationSystem() { ActiveSystem() = previous_; }
AnimationSystem* AnimationSystem::Active() { return ActiveSystem(); }
void AnimationSystem::Add(Animation* a) { animations_.push_back(a); }
void AnimationSystem::Remove(Animation* a) {
    animations_.erase(std::remove(animations_.begin(), animations_.end(), a), animations_.end());
}

// Clips on inactive objects are skipped and keep their time, resuming from there once active
// again.
void AnimationSystem::Advance(float dt) {
    for (size_t i = 0; i < animations_.size(); ++i) {
        Animation* a = animations_[i];
        if (a->IsAlive() && a->Owner().ActiveInHierarchy()) a->Advance(dt);
    }
}

void Animation::Describe(eng::TypeBuilder<Animation> type) {
    type.Field("clipSet", &Animation::clipSet)
        .Field("startClip", &Animation::startClip)
        .Operation("Stop", &Animation::Stop);
}

}  // namespace eng
