// Audio sources: a clip played through the active audio system, stopped with its object.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace eng {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Describe(TypeBuilder<AudioSource> type) {
    type.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("loop", &AudioSource::loop)
        .Field("playOnCreated", &AudioSource::playOnCreated)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    Stop();
    AudioSystem* audio = AudioSystem::Active();
    if (!audio) {
        // No engine: nothing to play on, but a misspelt clip is still worth saying.
        if (!AudioClips::Find(clip)) Log::Write("Audio: no clip named \"" + clip + "\"");
        return;
    }
    voice_ = audio->Play(clip, volume, loop);
}

void AudioSource::Stop() {
    if (!voice_) return;
    if (AudioSystem* audio = AudioSystem::Active()) audio->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    AudioSystem* audio = AudioSystem::Active();
    return voice_ && audio && audio->IsPlaying(voice_);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (AudioSystem* audio = AudioSystem::Active(); audio && voice_) audio->Device().SetVolume(voice_, value);
}

void AudioSource::OnCreated() {
    if (playOnCreated) Play();
}

void AudioSource::OnDisabled() { Stop(); }

}  // namespace eng
