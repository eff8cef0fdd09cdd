// The overlay's pictures, from the filled shapes of art/Shapes.h.
#include "game/presentation/HudArt.h"

#include <cmath>
#include <utility>

#include "engine/render/Texture.h"
#include "game/presentation/ButtonArt.h"
#include "game/presentation/art/Shapes.h"

namespace game {

namespace {

using eng::Color;
using eng::Image;

using art::Box;
using art::Disc;
using art::Fill;
using art::Frame;
using art::Ring;
using art::RoundedBox;
using art::Shape;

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
        Fill(img, Box(px(-55 + 10.0f * static_cast<float>(i)), 0, px(-45 + 10.0f * static_cast<float>(i)), H),
             {0.13f, 0.45f, 0.2f, 0.5f});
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
    MakeButtonArt();
    if (eng::TextureLibrary::Contains(RadarPitch)) return;
    eng::TextureLibrary::AddFactory(RadarPitch, MakePitch);
    eng::TextureLibrary::AddFactory(RadarCompass, MakeCompass);
    const Color white{1, 1, 1, 1}, dark{0.05f, 0.05f, 0.08f, 1};
    eng::TextureLibrary::AddFactory(RadarUser, [white] { return MakeMarker({0.16f, 0.55f, 1, 1}, white); });
    eng::TextureLibrary::AddFactory(RadarStriker, [white] { return MakeMarker({1, 0.18f, 0.16f, 1}, white); });
    eng::TextureLibrary::AddFactory(RadarMidfielder, [white] { return MakeMarker({1, 0.6f, 0.05f, 1}, white); });
    eng::TextureLibrary::AddFactory(RadarDefender, [white] { return MakeMarker({0.78f, 0.2f, 0.95f, 1}, white); });
    eng::TextureLibrary::AddFactory(RadarKeeper, [dark] { return MakeMarker({1, 0.92f, 0.1f, 1}, dark); });
    eng::TextureLibrary::AddFactory(RadarBall, [=] { return MakeMarker(white, dark, 0.72f); });
    eng::TextureLibrary::AddFactory(PauseSign, MakePauseSign);
    eng::TextureLibrary::AddFactory(ScoreBar, [] { return MakeBacking(700, 72, 16); });
    eng::TextureLibrary::AddFactory(TimeTab, [] { return MakeBacking(220, 44, 12); });
    eng::TextureLibrary::AddFactory(JoystickPad, MakeJoystickPad);
}

void HudArt::OnCreated() { MakeHudArt(); }

}  // namespace game
