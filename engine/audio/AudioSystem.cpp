// The active audio system and playing clips by name.
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Hands out a reference so the constructor and destructor can assign the slot; as a function-local
// static it is ready before its first use.
AudioSystem*& ActiveSlot() {
    static AudioSystem* active = nullptr;
    return active;
}

constexpr float FullVolumeDistance = 20;
constexpr float QuietestGain = 0.25f;
}  // namespace

// previous_ takes the old slot value before the body overwrites it, so the destructor has it to
// put back.
AudioSystem::AudioSystem(bool wantDevice) : previous_(ActiveSlot()) {
    device_.Open(wantDevice);
    ActiveSlot() = this;
}

AudioSystem::~AudioSystem() {
    // Systems nest like engines: the one made before this one becomes active again.
    if (ActiveSlot() == this) ActiveSlot() = previous_;
}

AudioSystem* AudioSystem::Active() { return ActiveSlot(); }

VoiceId AudioSystem::Play(std::string_view clip, float volume, bool loop) {
    const AudioClip* found = AudioClips::Find(clip);
    if (!found) {
        Log::Write("Audio: no clip named \"" + std::string(clip) + "\"");
        return 0;
    }
    return device_.Play(*found, volume, loop);
}

float AudioSystem::DistanceGain(Vec3 position) const {
    if (!listenerPosition_) return 1;
    float d = Distance(*listenerPosition_, position);
    if (d <= FullVolumeDistance) return 1;
    // Here d is over 20, so the division cannot meet zero: 40 gives 0.5, and from 80 on the floor
    // of 0.25 holds.
    return std::max(QuietestGain, FullVolumeDistance / d);
}

// The gain is worked out once, at the start; a listener moving later does not change a sound
// already playing.
VoiceId AudioSystem::PlayClipAtPoint(std::string_view clip, Vec3 position, float volume) {
    return Play(clip, volume * DistanceGain(position), false);
}

}  // namespace eng
