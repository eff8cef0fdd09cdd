// Pictures made by code, and the process-wide library of named textures that materials and
// interface sprites refer to. The renderer uploads a texture the first time it is drawn and again
// whenever its entry is replaced.
#pragma once

#include <cstdint>
#include <functional>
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

// The next smaller mip level of `level`: half its size in each direction (at least 1), each pixel
// the bilinear blend of `level` at that pixel's centre, weighted and rounded in 8-bit steps.
// Made here rather than by the driver, whose first mip-map of each size can take a tenth of a
// second to prepare on the software GL; the levels come out the same as that GL's own.
Image NextMipLevel(const Image& level);
// How many levels a full chain from a w x h picture down to 1 x 1 has.
int MipLevelCount(int width, int height);

// Named images; lives for the process. Drawing a texture with mip-maps and linear filtering keeps
// it smooth at any size; in 3D it repeats (a material's offset can scroll it), in the interface
// its edges are clamped.
//
// A picture can also be registered as the function that paints it: the function runs at the first
// Find or FindEntry of its name (usually the first frame that draws it). Start-up then costs only
// the pictures a screen shows. Once the renderer has its copy, a painted picture nobody has read
// through Find lets go of its pixels, and is painted again, the same, should the renderer ever
// need them again (it drops textures unused for a while).
class TextureLibrary {
public:
    struct Entry {
        std::shared_ptr<const Image> image;
        // New with every Add or AddFactory, unique across all entries.
        uint64_t version = 0;
    };
    using Factory = std::function<Image()>;

    // Adds or replaces; an invalid image is refused with one log line.
    static bool Add(std::string name, Image image);
    // Adds or replaces with a picture painted at its first lookup. A painting that comes out
    // invalid is logged as Add logs it and leaves no entry; a lookup of the name from inside its
    // own painting finds nothing.
    static void AddFactory(std::string name, Factory paint);
    // Whether the name has an entry, painted or not; never paints.
    static bool Contains(std::string_view name);
    // These paint a pending picture first.
    static const Image* Find(std::string_view name);
    static Entry FindEntry(std::string_view name);
    // The entry's version (0 when there is none) without painting it.
    static uint64_t Version(std::string_view name);
    // The renderer has uploaded the picture: a painted one whose pixels nobody has read through
    // Find forgets them. Pictures added as images keep theirs.
    static void LetGoOfPixels(std::string_view name);
    static void Remove(std::string_view name);
    static void Clear();
};

}  // namespace eng
