// The static sound facade, forwarding to the active audio system.
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* audio = AudioSystem::Active()) audio->SetListenerVolume(volume);
}

float AudioListener::Volume() {
    AudioSystem* audio = AudioSystem::Active();
    return audio ? audio->ListenerVolume() : 1.0f;
}

void Audio::PlayClipAtPoint(std::string_view clip, Vec3 position, float volume) {
    if (AudioSystem* audio = AudioSystem::Active()) audio->PlayClipAtPoint(clip, position, volume);
}

}  // namespace eng
