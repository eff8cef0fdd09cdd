// Text for the renderer: the two faces of the system font (regular and bold) baked into glyph
// atlases at the pixel sizes the screen asks for, and text laid out into glyph quads. An atlas
// lives until it has not been used for a while and a newer size needs its place.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/ui/Interface.h"

namespace eng {

struct GlyphQuad {
    float x0, y0, x1, y1;  // screen pixels, top-left origin
    float u0, v0, u1, v1;
};

struct TextLayout {
    // The atlas texture the quads sample (one channel: coverage in red).
    unsigned texture = 0;
    std::vector<GlyphQuad> quads;
    // The laid-out block's size in pixels.
    Vec2 size;
};

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from FontDir(). False, with the reason, when
    // the regular face cannot be read; a missing bold face falls back to the regular one.
    bool Load(std::string& error);
    bool IsLoaded() const;

    // Lays UTF-8 `text` of `pixelSize` (the height from the font's ascent to its descent) into
    // `rect` with `align`; lines break at '\n' and, when `wrap`, before a word that would cross
    // the rect's right edge. Needs the GL context (it may bake a new atlas).
    void Layout(std::string_view text, float pixelSize, bool bold, const Rect& rect, TextAlign align, bool wrap,
                TextLayout& out);

    // $KICKABOUT_FONT_DIR, else the first system font folder holding DejaVuSans.ttf.
    static std::string FontDir();

    // Deletes every atlas (before the GL context goes).
    void ReleaseGl();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Bakes the atlas the cache would make of `font` (a whole font file) for text of `pixelSize`,
// into one-channel pixels of width × height, without GL: for checking the baker itself. False if
// the font is damaged (see FontFault) or the glyphs do not fit the largest atlas.
bool BakeAtlasInMemory(std::span<const unsigned char> font, int pixelSize, std::vector<unsigned char>& pixels,
                       int& width, int& height);

// The code points of a UTF-8 string; malformed bytes come out as U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace eng
