// Sound clips: mono float samples with a name, and the process-wide library the game fills at boot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    // Mono, each sample in -1..1.
    std::vector<float> samples;

    // Seconds of sound; 0 for an empty clip or a bad rate.
    float Length() const;
};

// Every clip the game can play by name. Clips live from Add until Clear (or the end of the
// process); a pointer from Find stays valid that long, also when a clip of the same name is added
// again (its contents are replaced in place).
class AudioClips {
public:
    static void Add(AudioClip clip);
    static const AudioClip* Find(std::string_view name);
    static void Clear();
    static std::vector<std::string> Names();
};

}  // namespace eng
