// The clip library: one map for the whole process, filled at boot and read by name afterwards.
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>

namespace eng {

float AudioClip::Length() const {
    if (sampleRate <= 0) return 0;
    return static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
}

namespace {
// Clips sit behind unique_ptr so that their addresses survive rehashing and re-adding.
std::map<std::string, std::unique_ptr<AudioClip>, std::less<>>& Library() {
    static std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    return clips;
}
}  // namespace

void AudioClips::Add(AudioClip clip) {
    auto& clips = Library();
    auto it = clips.find(clip.name);
    if (it != clips.end()) {
        *it->second = std::move(clip);
        return;
    }
    std::string key = clip.name;
    clips.emplace(std::move(key), std::make_unique<AudioClip>(std::move(clip)));
}

const AudioClip* AudioClips::Find(std::string_view name) {
    auto& clips = Library();
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

void AudioClips::Clear() { Library().clear(); }

std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (const auto& [name, clip] : Library()) names.push_back(name);
    return names;
}

}  // namespace eng
