// Images and the named texture library.
#include "engine/render/Texture.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"

namespace eng {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); }

struct Library {
    std::map<std::string, TextureLibrary::Entry, std::less<>> entries;
    uint64_t nextVersion = 1;
};

Library& Lib() {
    static Library lib;
    return lib;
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

bool TextureLibrary::Add(std::string name, Image image) {
    if (!image.IsValid()) {
        Log::Error("Texture \"" + name + "\": the image is empty or its pixels do not match its size");
        return false;
    }
    Library& lib = Lib();
    Entry& e = lib.entries[std::move(name)];
    e.image = std::make_shared<const Image>(std::move(image));
    e.version = lib.nextVersion++;
    return true;
}

const Image* TextureLibrary::Find(std::string_view name) {
    auto it = Lib().entries.find(name);
    return it == Lib().entries.end() ? nullptr : it->second.image.get();
}

TextureLibrary::Entry TextureLibrary::FindEntry(std::string_view name) {
    auto it = Lib().entries.find(name);
    return it == Lib().entries.end() ? Entry{} : it->second;
}

void TextureLibrary::Remove(std::string_view name) {
    auto it = Lib().entries.find(name);
    if (it != Lib().entries.end()) Lib().entries.erase(it);
}

void TextureLibrary::Clear() { Lib().entries.clear(); }

}  // namespace eng
