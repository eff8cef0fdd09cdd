// Shared materials by name. Every renderer that names a material reads it at each draw, so
// changing a material (the kit materials "Team1Kit", "Team2Kit", "Team1KitHD", "Team2KitHD" get
// the chosen kit textures) changes every object that uses it at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vec3.h"

namespace eng {

struct Material {
    Color color;
    // A TextureLibrary name; empty draws the colour alone.
    std::string texture;
    // Drawn at full colour, without the light.
    bool unlit = false;
    // Both sides of each triangle are drawn (nets, flags).
    bool doubleSided = false;
    // Uv offset and scale of the texture ("main texture offset"; a scrolling background moves
    // the offset every frame).
    Vec2 textureOffset;
    Vec2 textureScale{1, 1};
    // Blended over what is behind it, after every opaque object; also when color.a < 1.
    bool transparent = false;
    // Mostly hidden by what stands in front of it (a sky round the scene, the ground under the
    // stands): drawn after the other opaque objects, so that it fills only the pixels they leave
    // showing rather than all of its own, to be drawn over.
    bool background = false;
};

// Lives for the process, as material assets do.
class MaterialLibrary {
public:
    // The material of that name, made (white, untextured) on first use. The reference stays
    // valid until Reset.
    static Material& Get(std::string_view name);
    static const Material* Find(std::string_view name);
    static void Reset();
};

}  // namespace eng
