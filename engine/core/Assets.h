// Names of drawable assets (textures and interface sprites) as the game passes them around.
// The renderer resolves a name to its texture; an empty name is "none".
#pragma once

#include <string>

namespace eng {

struct TextureRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TextureRef&) const = default;
};

struct SpriteRef {
    std::string name;
    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SpriteRef&) const = default;
};

}  // namespace eng
