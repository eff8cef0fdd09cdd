// A sound on a game object: one clip from the library, played, restarted and stopped by name.
//
// It plays through the engine's audio system. With no engine running there is no audio system:
// Play then only checks the clip name and IsPlaying stays false. Every engine has a system (with
// the null device when headless), and that keeps the playing state in real time, so tests of a
// running game read the same state a player would hear.
#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

namespace eng {

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;
    // Its editor fields (clip, volume, loop, playOnCreated) and operations (Play, Stop).
    static void Describe(TypeBuilder<AudioSource> type);

    // Editor fields. Changing them affects the next Play, except through SetVolume.
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool playOnCreated = false;

    // From the beginning, also when already playing. An unknown clip name plays nothing and
    // writes one log line naming it.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Sets the field and the playing sound's volume at once.
    void SetVolume(float value);

protected:
    void OnCreated() override;
    // A source whose object goes inactive or away falls silent, as it would in the scene.
    void OnDisabled() override;

private:
    VoiceId voice_ = 0;
};

}  // namespace eng
