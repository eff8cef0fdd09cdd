// The round action buttons: shadow, rim, shaded face, picture and (for the restarts) the label.
// Everything is laid out in fractions of the button's size, so any size paints the same button.
#include "game/presentation/ButtonArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/presentation/art/PixelFont.h"
#include "game/presentation/art/Shapes.h"

namespace game {

namespace {

using art::Fill;
using art::Shape;
using eng::Color;
using eng::Image;
using eng::Vec2;

constexpr float RimRadius = 0.465f;
constexpr float FaceRadius = 0.425f;
constexpr float FaceAlpha = 0.92f;
// How much lighter the top of the face is than its colour, and how much darker the bottom.
constexpr float Light = 0.22f, Dark = 0.25f;
// The held face: this much brighter all over.
constexpr float HeldBrighter = 0.18f;
const Color White{1, 1, 1, 1};
const Color Shade{0, 0, 0, 0.3f};

Color Toward(Color c, Color to, float t) {
    return {c.r + (to.r - c.r) * t, c.g + (to.g - c.g) * t, c.b + (to.b - c.b) * t, c.a};
}

// The picture sits in a box centred on (IconX, IconY) of the button, IconHalf across each way:
// shapes below are in that box's own units, -1..1 right and down.
constexpr float IconX = 0.5f, IconY = 0.245f, IconHalf = 0.15f;

struct IconBox {
    float s;
    Vec2 At(float u, float v) const { return {(IconX + u * IconHalf) * s, (IconY + v * IconHalf) * s}; }
    float Len(float l) const { return l * IconHalf * s; }
    Shape Poly(std::initializer_list<Vec2> pts) const {
        std::vector<Vec2> v;
        for (Vec2 p : pts) v.push_back(At(p.x, p.y));
        return art::Polygon(std::move(v));
    }
    Shape Line(float u0, float v0, float u1, float v1, float w) const {
        return art::Stroke(At(u0, v0), At(u1, v1), Len(w));
    }
};

std::vector<Shape> Picture(ButtonIcon icon, const IconBox& b) {
    std::vector<Shape> out;
    switch (icon) {
        case ButtonIcon::Pass:
            // An arrow sending the ball on.
            out.push_back(b.Line(-0.85f, 0, 0.2f, 0, 0.38f));
            out.push_back(b.Poly({{0.02f, -0.78f}, {1.05f, 0}, {0.02f, 0.78f}}));
            break;
        case ButtonIcon::Sprint:
            // Two chevrons: faster.
            for (float u : {-0.98f, 0.02f})
                out.push_back(b.Poly(
                    {{u, -0.78f}, {u + 0.42f, -0.78f}, {u + 1.0f, 0}, {u + 0.42f, 0.78f}, {u, 0.78f}, {u + 0.58f, 0}}));
            break;
        case ButtonIcon::Shoot: {
            // A ball flying, speed lines behind it.
            const Vec2 c = b.At(0.38f, 0);
            out.push_back(art::Disc(c.x, c.y, b.Len(0.7f)));
            out.push_back(b.Line(-1.0f, -0.4f, -0.5f, -0.4f, 0.2f));
            out.push_back(b.Line(-1.15f, 0, -0.45f, 0, 0.2f));
            out.push_back(b.Line(-1.0f, 0.4f, -0.5f, 0.4f, 0.2f));
            break;
        }
        case ButtonIcon::Tackle:
            // A studded boot sliding in.
            out.push_back(b.Poly({{-0.5f, -0.85f},
                                  {0.12f, -0.85f},
                                  {0.18f, -0.28f},
                                  {0.75f, -0.08f},
                                  {1.05f, 0.12f},
                                  {1.12f, 0.38f},
                                  {1.02f, 0.58f},
                                  {-0.5f, 0.58f},
                                  {-0.62f, 0.22f}}));
            for (float u : {-0.38f, 0.17f, 0.72f}) {
                const Vec2 a = b.At(u, 0.5f), z = b.At(u + 0.22f, 0.86f);
                out.push_back(art::Box(a.x, a.y, z.x, z.y));
            }
            out.push_back(b.Line(-1.2f, -0.22f, -0.8f, -0.22f, 0.2f));
            out.push_back(b.Line(-1.3f, 0.24f, -0.8f, 0.24f, 0.2f));
            break;
    }
    return out;
}

// The ball's panels: a dark pentagon in the middle and a seam out from each of its corners.
void BallPanels(Image& img, const IconBox& b) {
    const Vec2 c = b.At(0.38f, 0);
    const float r = b.Len(0.27f);
    const Color panel{0.1f, 0.1f, 0.12f, 1};
    std::vector<Vec2> pentagon;
    for (int i = 0; i < 5; ++i) {
        const float a = -eng::math::Pi / 2 + static_cast<float>(i) * 2 * eng::math::Pi / 5;
        const Vec2 corner{c.x + r * std::cos(a), c.y + r * std::sin(a)};
        pentagon.push_back(corner);
        Fill(img, art::Stroke(corner, {c.x + 2.4f * r * std::cos(a), c.y + 2.4f * r * std::sin(a)}, b.Len(0.08f)),
             panel);
    }
    Fill(img, art::Polygon(std::move(pentagon)), panel);
}

}  // namespace

Color ButtonFace(ButtonIcon icon) {
    switch (icon) {
        case ButtonIcon::Pass: return {0.11f, 0.49f, 0.84f, 1};
        case ButtonIcon::Sprint: return {0.18f, 0.62f, 0.27f, 1};
        case ButtonIcon::Shoot: return {0.88f, 0.19f, 0.19f, 1};
        case ButtonIcon::Tackle: return {0.94f, 0.52f, 0.0f, 1};
    }
    return White;
}

Image PaintActionButton(ButtonIcon icon, std::string_view label, bool held, int size) {
    const float s = static_cast<float>(size), c = s / 2;
    Image img(size, size, {0, 0, 0, 0});
    // A soft shadow under the rim, smaller when held down.
    const float drop = (held ? 0.008f : 0.02f) * s;
    for (float r : {0.495f, 0.48f, 0.465f}) Fill(img, art::Disc(c, c + drop, r * s), {0, 0, 0, 0.12f});
    Fill(img, art::Disc(c, c, RimRadius * s), {1, 1, 1, held ? 1.0f : 0.92f});

    Color face = ButtonFace(icon);
    if (held) face = Toward(face, White, HeldBrighter);
    const Color top = Toward(face, White, Light), bottom = Toward(face, {0, 0, 0, 1}, Dark);
    const float y0 = c - FaceRadius * s, span = 2 * FaceRadius * s;
    Fill(img, art::Disc(c, c, FaceRadius * s), [&](float, float y) {
        // Lit from above; held, from below, so it looks pushed in.
        const float t = std::clamp((y - y0) / span, 0.0f, 1.0f);
        Color col = held ? Toward(bottom, top, t) : Toward(top, bottom, t);
        col.a = FaceAlpha;
        return col;
    });

    const IconBox box{s};
    const std::vector<Shape> picture = Picture(icon, box);
    for (const Shape& shape : picture) Fill(img, art::Moved(shape, 0, 0.012f * s), Shade);
    for (const Shape& shape : picture) Fill(img, shape, White);
    if (icon == ButtonIcon::Shoot) BallPanels(img, box);

    if (!label.empty()) {
        // Block letters as tall as the scene's labels are on the other buttons.
        const int scale =
            std::max(1, static_cast<int>(std::lround(s * (LabelBottom - LabelTop) * 0.85f / art::GlyphHeight)));
        const int cy = static_cast<int>(c);
        // The block font writes its colour straight in, so its shadow is the face's own dark.
        Color shadow = Toward(face, {0, 0, 0, 1}, 0.5f);
        shadow.a = FaceAlpha;
        art::DrawTextCentred(img, static_cast<int>(c), cy + scale / 2 + 1, scale, label, shadow);
        art::DrawTextCentred(img, static_cast<int>(c), cy, scale, label, White);
    }
    return img;
}

void MakeButtonArt() {
    if (eng::TextureLibrary::Contains(PassButton)) return;
    eng::TextureLibrary::AddFactory(PassButton, [] { return PaintActionButton(ButtonIcon::Pass); });
    eng::TextureLibrary::AddFactory(SprintButton, [] { return PaintActionButton(ButtonIcon::Sprint); });
    eng::TextureLibrary::AddFactory(ShootButton, [] { return PaintActionButton(ButtonIcon::Shoot); });
    eng::TextureLibrary::AddFactory(TackleButton, [] { return PaintActionButton(ButtonIcon::Tackle); });
}

}  // namespace game
