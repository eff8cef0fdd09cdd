// Menu pictures, drawn into images by code: every shape is sampled 4 x 4 times per pixel so
// the edges stay smooth when the interface scales them.
#include "game/flow/art/ScreenArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/render/Texture.h"
#include "game/presentation/Teams.h"
#include "game/presentation/art/Shapes.h"

namespace game {

namespace art {

namespace {

using eng::Color;
using eng::Image;

// A shape given by its inside test in pixel coordinates.
using Inside = std::function<bool(float x, float y)>;

// A box no inside point of a shape lies outside of; without one the whole picture is tested.
struct Bounds {
    float x0 = -std::numeric_limits<float>::infinity(), y0 = -std::numeric_limits<float>::infinity();
    float x1 = std::numeric_limits<float>::infinity(), y1 = std::numeric_limits<float>::infinity();
};

struct Shape {
    Inside inside;
    Bounds bounds;
};

// The pixels of a picture `size` wide that may hold a sample inside [lo, hi], with a pixel to
// spare on each side for the rounding of the inside tests.
void PixelSpan(float lo, float hi, int size, int& first, int& last) {
    first = lo <= 0 ? 0 : std::max(0, static_cast<int>(std::floor(lo)) - 1);
    last = hi >= static_cast<float>(size) ? size - 1 : std::min(size - 1, static_cast<int>(std::floor(hi)) + 1);
}

// Paints `shape` over the image, with `paint` giving the colour at each pixel. Only the pixels
// in the shape's bounds are sampled: the painting costs what the shape covers, not the picture.
void Fill(Image& image, const Shape& shape, const std::function<Color(float x, float y)>& paint) {
    constexpr int Samples = 4;
    int xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;
    PixelSpan(shape.bounds.x0, shape.bounds.x1, image.width, xFirst, xLast);
    PixelSpan(shape.bounds.y0, shape.bounds.y1, image.height, yFirst, yLast);
    for (int y = yFirst; y <= yLast; ++y) {
        for (int x = xFirst; x <= xLast; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (shape.inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples,
                                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples))
                        ++hits;
            if (hits == 0) continue;
            const float fx = static_cast<float>(x) + 0.5f, fy = static_cast<float>(y) + 0.5f;
            image.SetPixel(x, y,
                           Over(image.GetPixel(x, y), paint(fx, fy), static_cast<float>(hits) / (Samples * Samples)));
        }
    }
}

void Fill(Image& image, const Shape& shape, Color colour) {
    Fill(image, shape, [colour](float, float) { return colour; });
}

// The part of `shape` that `also` holds too.
Shape Within(const Shape& shape, const Shape& also) {
    const Bounds& a = shape.bounds;
    const Bounds& b = also.bounds;
    return {[first = shape.inside, second = also.inside](float x, float y) { return first(x, y) && second(x, y); },
            {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)}};
}

Shape RoundedRect(float x0, float y0, float x1, float y1, float radius) {
    return {[=](float x, float y) {
                if (x < x0 || x > x1 || y < y0 || y > y1) return false;
                const float cx = std::fmin(std::fmax(x, x0 + radius), x1 - radius);
                const float cy = std::fmin(std::fmax(y, y0 + radius), y1 - radius);
                return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
            },
            {x0, y0, x1, y1}};
}

Shape Disc(float cx, float cy, float r) {
    return {[=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; },
            {cx - r, cy - r, cx + r, cy + r}};
}

Shape Ring(float cx, float cy, float inner, float outer) {
    return {[=](float x, float y) {
                const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
                return d <= outer * outer && d >= inner * inner;
            },
            {cx - outer, cy - outer, cx + outer, cy + outer}};
}

// A convex polygon of `n` corners around (cx, cy), the first at angle `start` (radians).
Shape Polygon(float cx, float cy, float r, int n, float start) {
    // The corners once, not at every sample: the test runs sixteen times per pixel.
    std::vector<float> xs, ys;
    for (int i = 0; i <= n; ++i) {
        const float a = start + 2 * eng::math::Pi * static_cast<float>(i) / static_cast<float>(n);
        xs.push_back(cx + r * std::cos(a));
        ys.push_back(cy + r * std::sin(a));
    }
    const Bounds bounds{*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()),
                        *std::max_element(xs.begin(), xs.end()), *std::max_element(ys.begin(), ys.end())};
    return {[xs = std::move(xs), ys = std::move(ys), n](float x, float y) {
                for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
                    const float ax = xs[i], ay = ys[i], bx = xs[i + 1], by = ys[i + 1];
                    if ((bx - ax) * (y - ay) - (by - ay) * (x - ax) < 0) return false;
                }
                return true;
            },
            bounds};
}

Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return {[=](float x, float y) {
                auto side = [&](float px, float py, float qx, float qy) {
                    return (qx - px) * (y - py) - (qy - py) * (x - px);
                };
                const float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
                return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
            },
            {std::min({ax, bx, cx}), std::min({ay, by, cy}), std::max({ax, bx, cx}), std::max({ay, by, cy})}};
}

// Mown grass in diagonal bands under a dark sky-to-pitch fade, with faint pitch lines.
Image MakeBackground() {
    const int w = 480, h = 270;
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float fy = static_cast<float>(y) / h;
            const bool band = ((x + y / 2) / 40) % 2 == 0;
            const float shade = band ? 1.0f : 0.88f;
            const float dx = (static_cast<float>(x) / w - 0.5f), dy = fy - 0.55f;
            const float vignette = 1.0f - 0.9f * (dx * dx + dy * dy);
            const float k = shade * vignette * (0.45f + 0.55f * fy);
            image.SetPixel(x, y, {0.09f * k, 0.42f * k, 0.16f * k, 1});
        }
    }
    const Color line{1, 1, 1, 0.12f};
    Fill(image, Ring(w * 0.5f, h * 0.62f, 54, 57), line);
    constexpr float halfLine = 1.5f;
    const float lineY = h * 0.18f, midX = w * 0.5f;
    Fill(image,
         {[=](float x, float y) { return std::fabs(x - midX) < halfLine && y > lineY; },
          {midX - halfLine, lineY, midX + halfLine, static_cast<float>(h)}},
         line);
    Fill(image,
         {[=](float x, float y) { return std::fabs(y - lineY) < halfLine && x > 12 && x < w - 12; },
          {12, lineY - halfLine, w - 12.0f, lineY + halfLine}},
         line);
    return image;
}

// White with a soft top highlight and a darker rim; the images tint it.
Image MakeButton() {
    constexpr int w = 192, h = 64;
    Image image(w, h, {1, 1, 1, 0});
    Fill(image, RoundedRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 18), Color{0.72f, 0.72f, 0.72f, 1});
    Fill(image, RoundedRect(3, 3, w - 3.0f, h - 3.0f, 15), [](float, float y) {
        const float t = y / static_cast<float>(h);
        const float v = 1.0f - 0.18f * t;
        return Color{v, v, v, 1};
    });
    Fill(image, RoundedRect(8, 5, w - 8.0f, h * 0.45f, 10), Color{1, 1, 1, 0.35f});
    return image;
}

Image MakePanel() {
    const int s = 128;
    Image image(s, s, {1, 1, 1, 0});
    Fill(image, RoundedRect(0.5f, 0.5f, s - 0.5f, s - 0.5f, 22), Color{1, 1, 1, 1});
    return image;
}

Image MakeArrow(bool right) {
    const int s = 64;
    Image image(s, s, {1, 1, 1, 0});
    if (right) Fill(image, Triangle(18, 8, 18, 56, 52, 32), Color{1, 1, 1, 1});
    else Fill(image, Triangle(46, 8, 46, 56, 12, 32), Color{1, 1, 1, 1});
    return image;
}

// A flag not drawn yet: grey cloth with a large question mark.
Image MakeUnknownFlag() {
    const int w = 96, h = 64;
    Image image(w, h, {0.32f, 0.34f, 0.38f, 1});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (((x + y) / 8) % 2 == 0) image.SetPixel(x, y, {0.36f, 0.38f, 0.42f, 1});
    const Color mark{0.85f, 0.87f, 0.9f, 1};
    const float cx = w * 0.5f, cy = 24;
    const Shape ring = Ring(cx, cy, 7, 12);
    Fill(image, {[=](float x, float y) { return ring.inside(x, y) && !(y > cy && x < cx); }, ring.bounds}, mark);
    Fill(image, RoundedRect(cx - 2.5f, cy + 8, cx + 2.5f, cy + 20, 1.5f), mark);
    Fill(image, Disc(cx, cy + 27, 3.2f), mark);
    return image;
}

// A football: a white disc with a black pentagon in the middle and five cut off at the rim.
Image MakeBall() {
    const int s = 128;
    const float c = s * 0.5f, r = s * 0.47f;
    Image image(s, s, {1, 1, 1, 0});
    Fill(image, Disc(c, c, r), [=](float x, float y) {
        const float d = std::sqrt((x - c + 18) * (x - c + 18) + (y - c + 18) * (y - c + 18)) / (2 * r);
        const float v = 1.0f - 0.35f * d;
        return Color{v, v, v, 1};
    });
    const Color patch{0.08f, 0.08f, 0.1f, 1};
    const float up = -eng::math::Pi / 2;
    Fill(image, Polygon(c, c, r * 0.3f, 5, up), patch);
    for (int i = 0; i < 5; ++i) {
        const float a = up + eng::math::Pi / 5 + 2 * eng::math::Pi * static_cast<float>(i) / 5;
        const float px = c + r * 0.92f * std::cos(a), py = c + r * 0.92f * std::sin(a);
        Fill(image, Within(Polygon(px, py, r * 0.3f, 5, a), Disc(c, c, r)), patch);
    }
    Fill(image, Ring(c, c, r - 2, r), Color{0.25f, 0.25f, 0.3f, 1});
    return image;
}

// A gold cup on a dark base.
Image MakeTrophy() {
    const int w = 128, h = 160;
    Image image(w, h, {1, 1, 1, 0});
    auto gold = [](float x, float) {
        const float t = 0.75f + 0.25f * std::sin(x * 0.08f);
        return Color{0.98f * t, 0.78f * t, 0.22f * t, 1};
    };
    const float cx = w * 0.5f;
    Fill(image, Ring(cx - 38, 40, 9, 15), gold);
    Fill(image, Ring(cx + 38, 40, 9, 15), gold);
    Fill(image,
         {[=](float x, float y) {
              return y >= 14 && y <= 78 && (x - cx) * (x - cx) / (40.0f * 40) + (y - 14) * (y - 14) / (64.0f * 64) <= 1;
          },
          {cx - 40, 14, cx + 40, 78}},
         gold);
    Fill(image, RoundedRect(cx - 7, 76, cx + 7, 112, 3), gold);
    Fill(image, RoundedRect(cx - 26, 110, cx + 26, 122, 4), gold);
    Fill(image, RoundedRect(cx - 34, 122, cx + 34, 150, 5), Color{0.25f, 0.16f, 0.1f, 1});
    Fill(image, RoundedRect(cx - 20, 130, cx + 20, 142, 2), Color{0.85f, 0.7f, 0.3f, 1});
    Fill(image, RoundedRect(cx - 30, 20, cx - 18, 60, 6), Color{1, 1, 1, 0.3f});
    return image;
}

Image MakeWidePanel() {
    const int w = 384, h = 96;
    Image image(w, h, {1, 1, 1, 0});
    Fill(image, RoundedRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 24), Color{1, 1, 1, 1});
    return image;
}

// Mown stripes, two shades of green; the stage repeats it across its ground.
Image MakeStageGrass() {
    const int s = 64;
    Image image(s, s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            const bool band = (y / 32) % 2 == 0;
            image.SetPixel(x, y, band ? Color{0.17f, 0.46f, 0.2f, 1} : Color{0.14f, 0.39f, 0.17f, 1});
        }
    return image;
}

// Night sky over dark stands full of faint faces, with four floodlights.
Image MakeStageBackdrop() {
    const int w = 512, h = 256;
    Image image(w, h);
    const int standsTop = h * 60 / 100;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y < standsTop) {
                const float t = static_cast<float>(y) / static_cast<float>(standsTop);
                image.SetPixel(x, y, {0.03f + 0.09f * t, 0.05f + 0.15f * t, 0.12f + 0.2f * t, 1});
            } else {
                // A seat row every few pixels; a few of them lit by the crowd's colours.
                const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
                const bool face = (x % 3 == 0) && (y % 3 == 0) && hash % 5 < 3;
                const float row = ((y - standsTop) / 6) % 2 == 0 ? 0.1f : 0.08f;
                Color c{row, row + 0.01f, row + 0.03f, 1};
                if (face) {
                    const float k = 0.25f + static_cast<float>(hash % 7) / 30.0f;
                    const int hue = static_cast<int>(hash / 7 % 4);
                    c = hue == 0   ? Color{k, k * 0.4f, k * 0.4f, 1}
                        : hue == 1 ? Color{k * 0.5f, k * 0.6f, k, 1}
                                   : Color{k, k, k * 0.9f, 1};
                }
                image.SetPixel(x, y, c);
            }
        }
    for (int i = 0; i < 4; ++i) {
        const float cx = static_cast<float>(w) * (0.12f + 0.253f * static_cast<float>(i)), cy = h * 0.35f;
        Fill(image, Disc(cx, cy, 26), [=](float x, float y) {
            const float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / 26.0f;
            return Color{1, 1, 0.92f, 0.55f * (1 - d)};
        });
        Fill(image, RoundedRect(cx - 10, cy - 5, cx + 10, cy + 5, 2), Color{1, 1, 0.95f, 1});
    }
    // Meshes sample a picture with its first row at the bottom of a face, so the backdrop is
    // stored upside down to stand the right way up on its quad.
    Image flipped(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) flipped.SetPixel(x, y, image.GetPixel(x, h - 1 - y));
    return flipped;
}

}  // namespace

void MakeScreenArt() {
    // The flags and kits too, when nothing has registered them yet: every screen shows some.
    if (!eng::TextureLibrary::Contains(teams::FlagSpriteName(0))) teams::RegisterTeamArt();
    if (eng::TextureLibrary::Contains(Background)) return;
    eng::TextureLibrary::AddFactory(Background, MakeBackground);
    eng::TextureLibrary::AddFactory(Button, MakeButton);
    eng::TextureLibrary::AddFactory(Panel, MakePanel);
    eng::TextureLibrary::AddFactory(ArrowLeft, [] { return MakeArrow(false); });
    eng::TextureLibrary::AddFactory(ArrowRight, [] { return MakeArrow(true); });
    eng::TextureLibrary::AddFactory(UnknownFlag, MakeUnknownFlag);
    eng::TextureLibrary::AddFactory(Ball, MakeBall);
    eng::TextureLibrary::AddFactory(Trophy, MakeTrophy);
    eng::TextureLibrary::AddFactory(WidePanel, MakeWidePanel);
    eng::TextureLibrary::AddFactory(StageGrass, MakeStageGrass);
    eng::TextureLibrary::AddFactory(StageBackdrop, MakeStageBackdrop);
}

}  // namespace art

void ScreenArt::OnCreated() { art::MakeScreenArt(); }

}  // namespace game
