// Named animation clips on an object, and the small parameter store of an animation state
// machine. The renderer turns the playing clip's time into a pose; the rules only ever look at
// which clip plays, its normalised time and its speed.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

enum class WrapMode { Loop, Once, ClampForever };

struct AnimationClip {
    std::string name;
    float length = 1;
    WrapMode wrap = WrapMode::Loop;
};

// Clip sets by name ("outfield", "keeper", "crowd"...), defined once from the asset files; an
// Animation component names the set it uses.
class ClipLibrary {
public:
    static void Define(std::string name, std::vector<AnimationClip> clips);
    static const std::vector<AnimationClip>* Find(std::string_view name);
    static void Clear();
};

class AnimationState {
public:
    std::string name;
    float length = 1;
    WrapMode wrap = WrapMode::Loop;
    float time = 0;
    float speed = 1;
    bool playing = false;

    float NormalizedTime() const { return length > 0 ? time / length : 0; }
    void SetNormalizedTime(float t) { time = t * length; }
};

class Animation : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Animation> type);
    Animation();
    ~Animation() override;

    // Editor fields: the clip set, and a clip to start with (may be empty).
    std::string clipSet;
    std::string startClip;

    void AddClip(const AnimationClip& clip);
    // If that clip already plays, nothing changes; otherwise every other clip stops and this one
    // starts from time 0. A name this object does not have does nothing.
    void Play(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool IsPlayingAny() const;
    // Plays `name` once the clips playing now have ended.
    void Queue(std::string_view name);
    void Stop();
    // Null for a name this object does not have.
    AnimationState* State(std::string_view name);
    const std::vector<AnimationState>& States() const;
    // The clip that plays (the first, if several), or null.
    const AnimationState* Current() const;

    // Phase 6: advances every playing clip by dt times its speed.
    void Advance(float dt);

private:
    // Every query comes through here, many times a frame: only the first one loads.
    void EnsureClips() const {
        if (!loaded_) LoadClips();
    }
    void LoadClips() const;
    mutable std::vector<AnimationState> states_;
    mutable bool loaded_ = false;
    std::vector<std::string> queue_;
};

// Float parameters of an animation state machine, set and read by name.
class Animator : public Component {
public:
    void SetFloat(std::string_view name, float value) { params_[std::string(name)] = value; }
    float GetFloat(std::string_view name) const {
        auto it = params_.find(name);
        return it == params_.end() ? 0.0f : it->second;
    }

private:
    std::map<std::string, float, std::less<>> params_;
};

// Keeps every Animation of the engine and advances them in phase 6.
class AnimationSystem {
public:
    AnimationSystem();
    ~AnimationSystem();
    static AnimationSystem* Active();
    void Add(Animation* a);
    void Remove(Animation* a);
    void Advance(float dt);

private:
    std::vector<Animation*> animations_;
    AnimationSystem* previous_ = nullptr;
};

}  // namespace eng
