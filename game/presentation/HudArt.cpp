// The overlay's pictures. Shapes are sampled 4 x 4 times per pixel so that their edges stay
// smooth at every screen size.
#include "game/presentation/HudArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/render/Texture.h"

namespace hud {

namespace {

using eng::Color;
using eng::Image;

// A shape: its inside test in pixel coordinates and the box that holds it, so a fill only
// samples the pixels the shape can cover.
struct Shape {
    std::function<bool(float x, float y)> inside;
    float x0, y0, x1, y1;
};

Color Over(Color under, Color top, float coverage) {
    const float a = top.a * coverage;
    const float outA = a + under.a * (1 - a);
    if (outA <= 0) return {0, 0, 0, 0};
    auto mix = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / outA; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), outA};
}

void Fill(Image& image, const Shape& shape, Color colour) {
    constexpr int Samples = 4;
    const int xa = std::max(0, static_cast<int>(std::floor(shape.x0))), xb = std::min(image.width, static_cast<int>(std::ceil(shape.x1)) + 1);
    const int ya = std::max(0, static_cast<int>(std::floor(shape.y0))), yb = std::min(image.height, static_cast<int>(std::ceil(shape.y1)) + 1);
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (shape.inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples,
                              static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples))
                        ++hits;
            if (hits > 0) image.SetPixel(x, y, Over(image.GetPixel(x, y), colour, static_cast<float>(hits) / (Samples * Samples)));
        }
}

Shape Box(float x0, float y0, float x1, float y1) {
    return {[=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, x0, y0, x1, y1};
}

Shape RoundedBox(float x0, float y0, float x1, float y1, float r) {
    auto inside = [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        const float cx = std::fmin(std::fmax(x, x0 + r), x1 - r);
        const float cy = std::fmin(std::fmax(y, y0 + r), y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    return {inside, x0, y0, x1, y1};
}

Shape Ring(float cx, float cy, float inner, float outer) {
    auto inside = [=](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    };
    return {inside, cx - outer, cy - outer, cx + outer, cy + outer};
}

Shape Disc(float cx, float cy, float r) { return Ring(cx, cy, 0, r); }

// The outline of a rectangle, `w` thick, inside the given edges.
void Frame(Image& image, float x0, float y0, float x1, float y1, float w, Color c) {
    Fill(image, Box(x0, y0, x1, y0 + w), c);
    Fill(image, Box(x0, y1 - w, x1, y1), c);
    Fill(image, Box(x0, y0, x0 + w, y1), c);
    Fill(image, Box(x1 - w, y0, x1, y1), c);
}

// The pitch as the radar shows it: the full 110 x 74 units, +x to the right and +z up, mown in
// stripes, with its lines and both goals.
Image MakePitch() {
    constexpr int W = 440, H = 301;
    constexpr float PerX = W / 110.0f, PerZ = H / 74.0f;
    auto px = [](float x) { return (x + 55) * PerX; };
    auto py = [](float z) { return (37 - z) * PerZ; };
    Image img(W, H, {0, 0, 0, 0});
    Fill(img, RoundedBox(0, 0, W, H, 10), {0.09f, 0.36f, 0.16f, 0.82f});
    for (int i = 0; i < 11; i += 2)
        Fill(img, Box(px(-55 + 10.0f * static_cast<float>(i)), 0, px(-45 + 10.0f * static_cast<float>(i)), H), {0.13f, 0.45f, 0.2f, 0.5f});
    const Color line{1, 1, 1, 0.85f};
    const float t = 2.2f;
    Frame(img, 3, 3, W - 3, H - 3, t, line);
    Fill(img, Box(px(0) - t / 2, 3, px(0) + t / 2, H - 3), line);
    Fill(img, Ring(px(0), py(0), 9.15f * PerX - t, 9.15f * PerX), line);
    Fill(img, Disc(px(0), py(0), 2.5f), line);
    for (float side : {-1.0f, 1.0f}) {
        const float goalLine = side < 0 ? 3 : W - 3;
        const float box = px(side * (55 - 16.5f)), small = px(side * (55 - 5.5f));
        Frame(img, std::fmin(goalLine, box), py(20.16f), std::fmax(goalLine, box), py(-20.16f), t, line);
        Frame(img, std::fmin(goalLine, small), py(9.16f), std::fmax(goalLine, small), py(-9.16f), t, line);
        Fill(img, Disc(px(side * (55 - 11)), py(0), 2), line);
        // The goal mouth, thick on the goal line.
        Fill(img, Box(goalLine - 3, py(3.66f), goalLine + 3, py(-3.66f)), {1, 1, 1, 1});
    }
    return img;
}

// A round marker: a coloured disc with a contrasting rim.
Image MakeMarker(Color fill, Color rim, float radius = 0.92f) {
    constexpr int S = 32;
    const float c = S / 2.0f, r = c * radius;
    Image img(S, S, {0, 0, 0, 0});
    Fill(img, Disc(c, c, r), rim);
    Fill(img, Disc(c, c, r - 4.5f), fill);
    return img;
}

// A compass rose of four points. Turned by half a turn it looks the same, as the radar's pitch
// does in the second half.
Image MakeCompass() {
    constexpr int S = 40;
    const float c = S / 2.0f;
    Image img(S, S, {0, 0, 0, 0});
    Fill(img, Ring(c, c, 8.5f, 10.5f), {1, 1, 1, 0.9f});
    auto point = [c](float dx, float dy) {
        // A thin spike from the centre to 18 pixels out along (dx, dy).
        auto inside = [=](float x, float y) {
            const float u = (x - c) * dx + (y - c) * dy;
            const float v = std::fabs((x - c) * -dy + (y - c) * dx);
            return u >= 0 && u <= 18 && v <= 3.5f * (1 - u / 18);
        };
        return Shape{inside, 0, 0, static_cast<float>(S), static_cast<float>(S)};
    };
    for (auto [dx, dy] : {std::pair{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}})
        Fill(img, point(dx, dy), {1, 1, 1, 0.95f});
    Fill(img, Disc(c, c, 2.5f), {0.1f, 0.1f, 0.1f, 1});
    return img;
}

Image MakePauseSign() {
    constexpr int S = 96;
    Image img(S, S, {0, 0, 0, 0});
    Fill(img, Disc(48, 48, 46), {0.04f, 0.08f, 0.12f, 0.72f});
    Fill(img, Ring(48, 48, 42, 46), {1, 1, 1, 0.9f});
    Fill(img, RoundedBox(30, 27, 42, 69, 3), {1, 1, 1, 1});
    Fill(img, RoundedBox(54, 27, 66, 69, 3), {1, 1, 1, 1});
    return img;
}

// A dark rounded backing with a thin gold rule along its foot, at the size it is shown on the
// reference screen so that its corners stay round.
Image MakeBacking(int w, int h, float radius) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Image img(w, h, {0, 0, 0, 0});
    Fill(img, RoundedBox(0, 0, fw, fh, radius), {0.03f, 0.06f, 0.1f, 0.8f});
    Fill(img, Box(radius, fh - 4, fw - radius, fh - 1.5f), {1, 0.84f, 0.25f, 0.9f});
    return img;
}

// The shaded corner behind the joystick: darkest at its centre, fading out at its rim.
Image MakeJoystickPad() {
    constexpr int S = 256;
    const float c = S / 2.0f;
    Image img(S, S, {0, 0, 0, 0});
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) / c;
            if (d < 1) img.SetPixel(x, y, {0, 0, 0, 0.38f * (1 - d * d)});
        }
    return img;
}

}  // namespace

void MakeHudArt() {
    if (eng::TextureLibrary::Find(RadarPitch)) return;
    eng::TextureLibrary::Add(RadarPitch, MakePitch());
    eng::TextureLibrary::Add(RadarCompass, MakeCompass());
    const Color white{1, 1, 1, 1}, dark{0.05f, 0.05f, 0.08f, 1};
    eng::TextureLibrary::Add(RadarUser, MakeMarker({0.16f, 0.55f, 1, 1}, white));
    eng::TextureLibrary::Add(RadarStriker, MakeMarker({1, 0.18f, 0.16f, 1}, white));
    eng::TextureLibrary::Add(RadarMidfielder, MakeMarker({1, 0.6f, 0.05f, 1}, white));
    eng::TextureLibrary::Add(RadarDefender, MakeMarker({0.78f, 0.2f, 0.95f, 1}, white));
    eng::TextureLibrary::Add(RadarKeeper, MakeMarker({1, 0.92f, 0.1f, 1}, dark));
    eng::TextureLibrary::Add(RadarBall, MakeMarker(white, dark, 0.72f));
    eng::TextureLibrary::Add(PauseSign, MakePauseSign());
    eng::TextureLibrary::Add(ScoreBar, MakeBacking(700, 72, 16));
    eng::TextureLibrary::Add(TimeTab, MakeBacking(220, 44, 12));
    eng::TextureLibrary::Add(JoystickPad, MakeJoystickPad());
}

}  // namespace hud

void HudArt::OnCreated() { hud::MakeHudArt(); }
