// What game code calls for sound without holding a source: the listener volume (the match mute)
// and one-shots at a point. Both go to the engine's audio system; with none running they do
// nothing and the volume reads 1.
#pragma once

#include <string_view>

#include "engine/math/Vec3.h"

namespace eng {

class AudioListener {
public:
    // 0..1, clamped; scales every sound, playing or started later.
    static void SetVolume(float volume);
    static float Volume();
};

class Audio {
public:
    static void PlayClipAtPoint(std::string_view clip, Vec3 position, float volume = 1);
};

}  // namespace eng
