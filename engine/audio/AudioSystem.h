// The engine's sound service: owns the audio device, plays clips by name, and is what audio
// sources and the static facade reach through Active().
#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/math/Vec3.h"

namespace eng {

class AudioSystem {
public:
    // Opens the device when wantDevice (falling back to silence with one log line), the null
    // backend otherwise. The newest system is the active one until it is destroyed.
    explicit AudioSystem(bool wantDevice);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The engine's audio system, or null when no engine runs.
    static AudioSystem* Active();

    AudioDevice& Device() { return device_; }
    const AudioDevice& Device() const { return device_; }

    // Starts a library clip by name. An unknown name plays nothing, returns 0 and writes one log
    // line naming it.
    VoiceId Play(std::string_view clip, float volume, bool loop);
    void Stop(VoiceId voice) { device_.Stop(voice); }
    bool IsPlaying(VoiceId voice) const { return device_.IsPlaying(voice); }

    // A one-shot at a point in the world. Once a listener position is set, the volume falls off
    // gently with distance: full within 20 units, then 20/d, never under a quarter, so a whistle
    // across the pitch is still heard.
    VoiceId PlayClipAtPoint(std::string_view clip, Vec3 position, float volume = 1);
    // Where the ears are (the camera); unset, one-shots play at their own volume.
    void SetListenerPosition(Vec3 position) { listenerPosition_ = position; }
    void ClearListenerPosition() { listenerPosition_.reset(); }
    // The gain PlayClipAtPoint applies for a sound at `position`.
    float DistanceGain(Vec3 position) const;

    void SetListenerVolume(float volume) { device_.SetListenerVolume(volume); }
    float ListenerVolume() const { return device_.ListenerVolume(); }

    // Once a frame with the real (unscaled) frame time: one-shots end in real time, also while
    // the game clock is paused.
    void Update(double realSeconds) { device_.Update(realSeconds); }

private:
    AudioDevice device_;
    std::optional<Vec3> listenerPosition_;
    AudioSystem* previous_ = nullptr;
};

}  // namespace eng
