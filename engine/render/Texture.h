// Pictures made by code, and the process-wide library of named textures that materials and
// interface sprites refer to. The renderer uploads a texture the first time it is drawn and again
// whenever its entry is replaced.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

// 8-bit RGBA, rows from the top, no padding.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Image() = default;
    Image(int w, int h, Color fill = {0, 0, 0, 0});

    bool IsValid() const {
        return width > 0 && height > 0 && rgba.size() == static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    }
    // Out-of-range pixels are ignored on write and read as transparent black.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    void FillRect(int x, int y, int w, int h, Color c);
};

// Named images; lives for the process. Drawing a texture with mip-maps and linear filtering keeps
// it smooth at any size; in 3D it repeats (a material's offset can scroll it), in the interface
// its edges are clamped.
class TextureLibrary {
public:
    struct Entry {
        std::shared_ptr<const Image> image;
        // New with every Add, unique across all entries.
        uint64_t version = 0;
    };

    // Adds or replaces; an invalid image is refused with one log line.
    static bool Add(std::string name, Image image);
    static const Image* Find(std::string_view name);
    static Entry FindEntry(std::string_view name);
    static void Remove(std::string_view name);
    static void Clear();
};

}  // namespace eng
