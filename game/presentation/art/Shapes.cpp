// Shapes' inside tests and the supersampled fill.
#include "game/presentation/art/Shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace art {

using eng::Color;
using eng::Image;
using eng::Vec2;

// Paints smooth-edged shapes into an image. A builder pairs an inside test with a bounding box;
// Fill picks pixels by the box, measures with the test how much of each is covered, and has Over
// blend the colour in by that share. Each fill blends with what the image already holds, so shapes
// drawn later lie on top.
Color Over(Color under, Color top, float coverage) {
    const float a = top.a * coverage;
    const float outA = a + under.a * (1 - a);
    if (outA <= 0) return {0, 0, 0, 0};
    // Colours are weighted by alpha and divided back: white at half coverage on a clear pixel
    // gives (1 * 0.5 + 0) / 0.5 = 1, so the edge stays white and only its alpha drops.
    auto mix = [&](float t, float u) { return (t * a + u * under.a * (1 - a)) / outA; };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), outA};
}

void Fill(Image& image, const Shape& shape, const std::function<Color(float x, float y)>& colour) {
    constexpr int Samples = 4;
    // Clipped to the image, so a shape may hang over its edges or miss it altogether.
    const int xa = std::max(0, static_cast<int>(std::floor(shape.x0))),
              xb = std::min(image.width, static_cast<int>(std::ceil(shape.x1)) + 1);
    const int ya = std::max(0, static_cast<int>(std::floor(shape.y0))),
              yb = std::min(image.height, static_cast<int>(std::ceil(shape.y1)) + 1);
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            int hits = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx)
                    if (shape.inside(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / Samples,
                                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / Samples))
                        ++hits;
            if (hits == 0) continue;
            // Asked once per covered pixel, at a centre that can lie just outside the shape along
            // an edge.
            const Color c = colour(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            image.SetPixel(x, y, Over(image.GetPixel(x, y), c, static_cast<float>(hits) / (Samples * Samples)));
        }
}

void Fill(Image& image, const Shape& shape, Color colour) {
    Fill(image, shape, [colour](float, float) { return colour; });
}

Shape Box(float x0, float y0, float x1, float y1) {
    return {[=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; }, x0, y0, x1, y1};
}

Shape RoundedBox(float x0, float y0, float x1, float y1, float r) {
    auto inside = [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        // Finds the nearest point of the rectangle inset by r. For a box from 0 to 10 with r = 2,
        // the point (0.3, 0.3) gives (2, 2), and 1.7 * 1.7 * 2 = 5.78 exceeds 4, so it is outside.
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

Shape Polygon(std::vector<Vec2> corners) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!corners.empty()) {
        x0 = x1 = corners[0].x;
        y0 = y1 = corners[0].y;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
    }
    auto inside = [pts = std::move(corners)](float x, float y) {
        bool in = false;
        // Each edge crossed to the right of the point flips the answer. The y comparison also
        // rules out level edges, so the division never meets zero; with no corners the loop
        // doesn't run.
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++)
            if ((pts[i].y > y) != (pts[j].y > y) &&
                x < (pts[j].x - pts[i].x) * (y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
                in = !in;
        return in;
    };
    return {inside, x0, y0, x1, y1};
}

Shape Stroke(Vec2 a, Vec2 b, float width) {
    const float r = width / 2;
    const Vec2 d = b - a;
    // Keeps the division below valid when a and b coincide; t is then 0 and the stroke becomes a
    // round dot.
    const float len2 = std::max(d.x * d.x + d.y * d.y, 1e-6f);
    auto inside = [=](float x, float y) {
        // Distance to the nearest point of the segment.
        const float t = std::clamp(((x - a.x) * d.x + (y - a.y) * d.y) / len2, 0.0f, 1.0f);
        const float px = a.x + d.x * t - x, py = a.y + d.y * t - y;
        return px * px + py * py <= r * r;
    };
    return {inside, std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r};
}

Shape Moved(const Shape& shape, float dx, float dy) {
    // Shifts the sample back rather than the shape, and holds its own copy of the test.
    auto inside = [in = shape.inside, dx, dy](float x, float y) { return in(x - dx, y - dy); };
    return {inside, shape.x0 + dx, shape.y0 + dy, shape.x1 + dx, shape.y1 + dy};
}

void Frame(Image& image, float x0, float y0, float x1, float y1, float w, Color c) {
    Fill(image, Box(x0, y0, x1, y0 + w), c);
    Fill(image, Box(x0, y1 - w, x1, y1), c);
    Fill(image, Box(x0, y0, x0 + w, y1), c);
    Fill(image, Box(x1 - w, y0, x1, y1), c);
}

}  // namespace art

}  // namespace game
