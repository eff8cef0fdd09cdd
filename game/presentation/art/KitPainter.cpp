// Painting a kit texture cell by cell: the outfield kit in the left half, the keeper's in the
// right half, each cell where KitLayout says the models sample it.
#include "game/presentation/art/KitPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/presentation/art/KitLayout.h"
#include "game/presentation/art/PixelFont.h"

namespace game {

namespace art {

using eng::Color;

namespace {

struct PixelRect {
    int x, y, w, h;
};

PixelRect CellPixels(KitCell cell, bool keeper, int width, int height) {
    const UvRect c = KitCellInHalf(cell);
    const int half = width / 2;
    const int base = keeper ? half : 0;
    const int x0 = base + static_cast<int>(std::lround(c.u0 * static_cast<float>(half)));
    const int x1 = base + static_cast<int>(std::lround(c.u1 * static_cast<float>(half)));
    const int y0 = static_cast<int>(std::lround(c.v0 * static_cast<float>(height)));
    const int y1 = static_cast<int>(std::lround(c.v1 * static_cast<float>(height)));
    return {x0, y0, x1 - x0, y1 - y0};
}

float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

Color Contrast(const Color& c) {
    return Luma(c) > 0.55f ? Color{0.08f, 0.08f, 0.12f, 1} : Color{0.97f, 0.97f, 0.97f, 1};
}

// The shirt's pattern at (u, v) of a shirt cell (0..1 each, v down).
Color PatternAt(ShirtPattern p, const Color& a, const Color& b, float u, float v) {
    switch (p) {
        case ShirtPattern::Solid: return a;
        case ShirtPattern::VerticalStripes: return static_cast<int>(u * 5) % 2 == 0 ? a : b;
        case ShirtPattern::Hoops: return static_cast<int>(v * 5) % 2 == 0 ? a : b;
        case ShirtPattern::Sash: return std::fabs((u - v) - 0.0f) < 0.16f ? b : a;
        case ShirtPattern::Halves: return u < 0.5f ? a : b;
        case ShirtPattern::ChestBand: return v > 0.3f && v < 0.48f ? b : a;
        case ShirtPattern::Checks: return (static_cast<int>(u * 6) + static_cast<int>(v * 6)) % 2 == 0 ? a : b;
    }
    return a;
}

// Paints every pixel of a cell from a function of its (u, v).
template <class Fn>
void PaintCell(eng::Image& img, const PixelRect& r, bool grain, uint32_t seed, Fn&& fn) {
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(r.w);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(r.h);
            Color c = fn(u, v);
            if (grain) {
                // A faint weave, so the close-up kit reads as cloth.
                const float k = 0.965f + 0.05f * Noise2(r.x + x, r.y + y, seed) + ((x + y) % 2 ? 0.01f : -0.01f);
                c = Scale(c, k);
            }
            img.SetPixel(r.x + x, r.y + y, c);
        }
}

struct Side {
    ShirtPattern pattern;
    Color shirt, second, trim, shorts, socks, gloves;
};

void PaintHalf(eng::Image& img, const Side& s, const KitColours& kit, bool keeper, bool hd, int number) {
    const int w = img.width, h = img.height;
    auto cell = [&](KitCell c) { return CellPixels(c, keeper, w, h); };
    const uint32_t seed = keeper ? 7u : 3u;

    PaintCell(img, cell(KitCell::ShirtFront), hd, seed, [&](float u, float v) {
        // The collar: a V in the detailed kit, a plain band otherwise.
        if (hd ? (v < 0.2f && std::fabs(u - 0.5f) < 0.16f - v * 0.6f && std::fabs(u - 0.5f) > 0.1f - v * 0.6f)
               : (v < 0.1f && std::fabs(u - 0.5f) < 0.2f))
            return s.trim;
        if (hd && !keeper) {
            // A crest on the left breast (the viewer's right).
            const float du = u - 0.72f, dv = v - 0.3f;
            if (std::fabs(du) < 0.07f && dv > -0.08f && dv < 0.09f - std::fabs(du) * 0.6f)
                return std::fabs(du) > 0.05f || dv < -0.06f ? s.trim : kit.crest;
        }
        return PatternAt(s.pattern, s.shirt, s.second, u, v);
    });

    const PixelRect back = cell(KitCell::ShirtBack);
    PaintCell(img, back, hd, seed + 1, [&](float u, float v) {
        if (v < (hd ? 0.06f : 0.08f) && std::fabs(u - 0.5f) < 0.22f) return s.trim;
        return PatternAt(s.pattern, s.shirt, s.second, u, v);
    });
    if (hd) {
        const std::string text = std::to_string(number);
        const int scale = std::max(1, back.h / 20);
        // A dark edge under the number keeps it readable on any shirt.
        const Color ink = Contrast(s.shirt);
        DrawTextCentred(img, back.x + back.w / 2 + 1, back.y + back.h * 45 / 100 + 1, scale, text,
                        Scale(s.shirt, 0.6f));
        DrawTextCentred(img, back.x + back.w / 2, back.y + back.h * 45 / 100, scale, text, ink);
    }

    PaintCell(img, cell(KitCell::ShirtSide), hd, seed + 2, [&](float u, float v) {
        return PatternAt(s.pattern == ShirtPattern::Halves ? ShirtPattern::Solid : s.pattern, s.shirt, s.second, u, v);
    });
    PaintCell(img, cell(KitCell::Sleeve), hd, seed + 3, [&](float u, float v) {
        // The cuff at the sleeve's end (the bottom of the cell); hoops run round the sleeves too.
        if (v > (hd ? 0.84f : 0.8f)) return s.trim;
        return s.pattern == ShirtPattern::Hoops ? PatternAt(s.pattern, s.shirt, s.second, u, v) : s.shirt;
    });
    PaintCell(img, cell(KitCell::Shorts), hd, seed + 4, [&](float, float v) {
        if (hd && v > 0.9f) return s.trim;
        return s.shorts;
    });
    PaintCell(img, cell(KitCell::Socks), hd, seed + 5, [&](float, float v) {
        if (v < 0.16f) return s.trim;
        if (hd && v > 0.22f && v < 0.27f) return s.trim;
        return s.socks;
    });
    PaintCell(img, cell(KitCell::Gloves), hd, seed + 6, [&](float u, float) {
        if (hd && u > 0.5f) return Scale(s.gloves, 0.82f);
        return s.gloves;
    });
    PaintCell(img, cell(KitCell::Trim), hd, seed + 7, [&](float, float) { return s.trim; });
    PaintCell(img, cell(KitCell::Boots), hd, seed + 8, [&](float u, float v) {
        if (v > 0.72f) return Color{0.85f, 0.85f, 0.85f, 1};
        if (hd && std::fabs(u - 0.5f) < 0.06f) return Contrast(kit.boots);
        return kit.boots;
    });
    // Skin and hair take their colour from the model; this cell only has to be white.
    const PixelRect white = cell(KitCell::White);
    img.FillRect(white.x, white.y, white.w, white.h, {1, 1, 1, 1});
}

}  // namespace

eng::Image PaintKit(const KitColours& kit, bool highDetail, int number) {
    const int height = highDetail ? 128 : 64;
    eng::Image img(height * KitAspect, height, {1, 1, 1, 1});
    const Side outfield{kit.pattern, kit.shirt, kit.second, kit.trim, kit.shorts, kit.socks, kit.gloves};
    // Keepers wear one colour with a darker trim.
    const Color keeperTrim =
        Luma(kit.keeperShirt) > 0.5f ? Scale(kit.keeperShirt, 0.55f) : Color{0.92f, 0.92f, 0.92f, 1};
    const Side keeper{ShirtPattern::Solid, kit.keeperShirt, kit.keeperShirt, keeperTrim,
                      kit.keeperShorts,    kit.keeperSocks, kit.gloves};
    PaintHalf(img, outfield, kit, false, highDetail, number);
    PaintHalf(img, keeper, kit, true, highDetail, 1);
    return img;
}

}  // namespace art

}  // namespace game
