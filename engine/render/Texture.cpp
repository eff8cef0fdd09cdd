// Images and the named texture library.
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"

namespace eng {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

struct Slot {
    TextureLibrary::Entry entry;
    // What paints the picture, kept so that pixels let go after an upload can be painted again.
    TextureLibrary::Factory paint;
    bool painting = false;
    // Someone reads the pixels themselves (Find): they stay.
    bool pixelsRead = false;
};

struct Library {
    std::map<std::string, Slot, std::less<>> entries;
    uint64_t nextVersion = 1;
};

Library& Lib() {
    static Library lib;
    return lib;
}

bool Refuse(const std::string& name, const Image& image) {
    if (image.IsValid()) return false;
    Log::Error("Texture \"" + name + "\": the image is empty or its pixels do not match its size");
    return true;
}

// The slot of `name` with its picture painted, or null when there is none (or it is being painted
// now, or its painting failed).
Slot* Painted(std::string_view name) {
    Library& lib = Lib();
    auto it = lib.entries.find(name);
    if (it == lib.entries.end() || it->second.painting) return nullptr;
    if (it->second.entry.image || !it->second.paint) return &it->second;
    // The painting may look up other pictures, which may add entries: the map keeps this one
    // where it is, but the name is looked up again in case the painting replaced or removed it.
    const std::string key = it->first;
    const uint64_t version = it->second.entry.version;
    // A copy: the painting may replace its own entry, factory and all.
    const TextureLibrary::Factory paint = it->second.paint;
    it->second.painting = true;
    Image image = paint();
    it = lib.entries.find(key);
    if (it == lib.entries.end()) return nullptr;
    it->second.painting = false;
    // Replaced while it painted: the newer entry stands.
    if (it->second.entry.version != version) return Painted(key);
    if (Refuse(key, image)) {
        lib.entries.erase(it);
        return nullptr;
    }
    it->second.entry.image = std::make_shared<const Image>(std::move(image));
    return &it->second;
}

}  // namespace

Image::Image(int w, int h, Color fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    FillRect(0, 0, width, height, fill);
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || !IsValid()) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::FillRect(int x, int y, int w, int h, Color c) {
    for (int j = std::max(y, 0); j < std::min(y + h, height); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, width); ++i) SetPixel(i, j, c);
}

namespace {

// Where a pixel centre of the smaller level falls along one axis of the larger: the texel to its
// left (or above) and the weight of the next one, in 256ths. The position is worked out in
// single precision and rounded to the nearest 256th, ties to even, as the driver's sampler does.
struct Tap {
    int first = 0;
    int weight = 0;
};

constexpr float kWeightSteps = 256.0f;
constexpr int kWeightShift = 8;
constexpr int kWeightHalf = 128;

std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float centre = (static_cast<float>(i) + 0.5f) / static_cast<float>(to);
        const int fixed =
            static_cast<int>(std::nearbyint(centre * static_cast<float>(from) * kWeightSteps)) - kWeightHalf;
        taps[static_cast<size_t>(i)] = {std::clamp(fixed >> kWeightShift, 0, from - 1), fixed & (kWeightHalf * 2 - 1)};
    }
    return taps;
}

int Blend(int a, int b, int weight) { return a + (((b - a) * weight + kWeightHalf) >> kWeightShift); }

}  // namespace

int MipLevelCount(int width, int height) {
    int levels = 1;
    for (int size = std::max(width, height); size > 1; size /= 2) ++levels;
    return levels;
}

Image NextMipLevel(const Image& level) {
    if (!level.IsValid()) return {};
    const int w = std::max(1, level.width / 2), h = std::max(1, level.height / 2);
    const std::vector<Tap> across = Taps(level.width, w), down = Taps(level.height, h);
    // Every byte is written below: no fill first.
    Image out;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    const auto at = [&](int x, int y) {
        return &level.rgba[(static_cast<size_t>(y) * static_cast<size_t>(level.width) + static_cast<size_t>(x)) * 4];
    };
    uint8_t* o = out.rgba.data();
    for (const Tap& ty : down) {
        // Past the last row or column the edge repeats.
        const int y1 = std::min(ty.first + 1, level.height - 1);
        for (const Tap& tx : across) {
            const int x1 = std::min(tx.first + 1, level.width - 1);
            const uint8_t *p00 = at(tx.first, ty.first), *p10 = at(x1, ty.first);
            const uint8_t *p01 = at(tx.first, y1), *p11 = at(x1, y1);
            for (int c = 0; c < 4; ++c) {
                const int top = Blend(p00[c], p10[c], tx.weight);
                const int bottom = Blend(p01[c], p11[c], tx.weight);
                *o++ = static_cast<uint8_t>(Blend(top, bottom, ty.weight));
            }
        }
    }
    return out;
}

bool TextureLibrary::Add(std::string name, Image image) {
    if (Refuse(name, image)) return false;
    Library& lib = Lib();
    Slot& s = lib.entries[std::move(name)];
    s.entry.image = std::make_shared<const Image>(std::move(image));
    s.entry.version = lib.nextVersion++;
    s.paint = nullptr;
    return true;
}

void TextureLibrary::AddFactory(std::string name, Factory paint) {
    if (!paint) return;
    Library& lib = Lib();
    Slot& s = lib.entries[std::move(name)];
    s.entry.image.reset();
    s.entry.version = lib.nextVersion++;
    s.paint = std::move(paint);
}

bool TextureLibrary::Contains(std::string_view name) { return Lib().entries.find(name) != Lib().entries.end(); }

const Image* TextureLibrary::Find(std::string_view name) {
    Slot* s = Painted(name);
    if (!s) return nullptr;
    s->pixelsRead = true;
    return s->entry.image.get();
}

TextureLibrary::Entry TextureLibrary::FindEntry(std::string_view name) {
    const Slot* s = Painted(name);
    return s ? s->entry : Entry{};
}

uint64_t TextureLibrary::Version(std::string_view name) {
    auto it = Lib().entries.find(name);
    return it == Lib().entries.end() ? 0 : it->second.entry.version;
}

void TextureLibrary::LetGoOfPixels(std::string_view name) {
    auto it = Lib().entries.find(name);
    if (it == Lib().entries.end()) return;
    Slot& s = it->second;
    if (s.paint && !s.pixelsRead && !s.painting) s.entry.image.reset();
}

void TextureLibrary::Remove(std::string_view name) {
    auto it = Lib().entries.find(name);
    if (it != Lib().entries.end()) Lib().entries.erase(it);
}

void TextureLibrary::Clear() { Lib().entries.clear(); }

}  // namespace eng
