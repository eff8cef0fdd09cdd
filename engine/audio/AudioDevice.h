// The sound output: voices playing clips, and the listener volume over all of them.
//
// Two backends behind one interface. With a device, clips are mixed by the system's audio
// library in float samples and the sum goes through a peak limiter (Limiter.h), so the output
// stays under full scale whatever plays at once; without one (headless runs, CI, a machine with no sound card) a null
// backend keeps the same logical state in step with Update, so everything reads the same and is silent.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

// Names one playback of a clip. 0 never names a voice; ids are not reused within a process.
using VoiceId = uint32_t;

class AudioDevice {
public:
    // Voices that can sound at once; a match needs about a dozen.
    static constexpr int MaxVoices = 32;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // With wantDevice, tries to open the system's audio output; if that fails, writes one log line
    // saying why and carries on with the null backend. Returns true when real output is open.
    // Opening again closes the previous backend first (stopping its voices).
    bool Open(bool wantDevice);
    // Stops every voice and releases the output. Also done by the destructor.
    void Close();
    bool HasDevice() const;

    // Starts the clip from its beginning. Returns 0 (nothing plays) for an empty clip, or when
    // every voice is taken by a looping sound. When all voices are busy, the oldest one-shot
    // gives its voice up. The device copies what it needs; the clip may change or go afterwards.
    VoiceId Play(const AudioClip& clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void StopAll();
    // A one-shot plays until its length of real time has passed; a loop plays until stopped.
    bool IsPlaying(VoiceId voice) const;
    int PlayingCount() const;

    // The volume of one voice, 0..1 (clamped), scaled by the listener volume.
    void SetVolume(VoiceId voice, float volume);

    // Scales all output, 0..1 (clamped; not-a-number reads as 0).
    void SetListenerVolume(float volume);
    float ListenerVolume() const;

    // Once a frame, with the real (unscaled) time since the last call.
    void Update(double realSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
