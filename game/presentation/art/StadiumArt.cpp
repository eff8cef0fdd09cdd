// Building the stadium: every piece is a mesh of flat, vertex-coloured faces (a few textured),
// merged so that the whole ground, all the markings or all the boards draw in one call each.
#include "game/presentation/art/StadiumArt.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "game/presentation/art/MeshKit.h"
#include "game/presentation/art/PixelFont.h"

namespace game {

namespace art {

using eng::Color;
using eng::Image;
using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
using namespace stadium;

namespace {

constexpr float kPi = eng::math::Pi;

// A quad facing `normal`, whatever order its corners were given in (going round).
void QuadFacing(Mesh& m, const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& normal,
                const Color& c, const UvRect& uv = {}) {
    if (Dot(Cross(p1 - p0, p2 - p0), normal) >= 0) AddQuad(m, p0, p1, p2, p3, c, uv);
    else AddQuad(m, p3, p2, p1, p0, c, {uv.u1, uv.v0, uv.u0, uv.v1});
}

// Ground rectangle [x0, x1] x [z0, z1] facing up, its uvs one repeat every `tile` units.
void GroundRect(Mesh& m, float x0, float z0, float x1, float z1, float y, const Color& c, float tile) {
    const UvRect uv{x0 / tile, z0 / tile, x1 / tile, z1 / tile};
    QuadFacing(m, {x0, y, z0}, {x0, y, z1}, {x1, y, z1}, {x1, y, z0}, {0, 1, 0}, c, uv);
}

// The band between two centred rectangles.
void GroundRing(Mesh& m, float innerX, float innerZ, float outerX, float outerZ, float y, const Color& c, float tile) {
    GroundRect(m, -outerX, innerZ, outerX, outerZ, y, c, tile);
    GroundRect(m, -outerX, -outerZ, outerX, -innerZ, y, c, tile);
    GroundRect(m, innerX, -innerZ, outerX, innerZ, y, c, tile);
    GroundRect(m, -outerX, -innerZ, -innerX, innerZ, y, c, tile);
}

// --- pictures ---

Image GrassTexture() {
    // Soft patches of lighter and darker grass around 1, so the mesh's stripe colours show
    // through; a smooth noise (blended between coarse cells) rather than per-pixel specks, which
    // would only shimmer in the distance.
    const int size = 64, cell = 8;
    Image img(size, size);
    auto coarse = [](int cx, int cy) { return Noise2(cx & 7, cy & 7, 12); };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x) / cell, fy = static_cast<float>(y) / cell;
            const int cx = static_cast<int>(fx), cy = static_cast<int>(fy);
            const float tx = fx - static_cast<float>(cx), ty = fy - static_cast<float>(cy);
            const float top = coarse(cx, cy) + (coarse(cx + 1, cy) - coarse(cx, cy)) * tx;
            const float bottom = coarse(cx, cy + 1) + (coarse(cx + 1, cy + 1) - coarse(cx, cy + 1)) * tx;
            const float v = 0.95f + 0.065f * (top + (bottom - top) * ty) + 0.015f * Noise2(x, y, 11);
            img.SetPixel(x, y, {v, v, v, 1});
        }
    return img;
}

// Rows of seated people: the upper half of the picture lies on a step's riser (faces, shirts),
// the lower half on its tread (laps and seats). The last column of people is an aisle.
Image CrowdTexture() {
    const int w = 128, h = 16;
    Image img(w, h, {0.2f, 0.24f, 0.32f, 1});
    Hash rnd(77);
    const Color shirts[] = {Hex("#c8102e"), Hex("#f4f4f4"), Hex("#1f4fb4"), Hex("#ffd200"), Hex("#2e8b57"),
                            Hex("#111111"), Hex("#ff6a13"), Hex("#6cace4"), Hex("#7a7a7a"), Hex("#8a0f1d")};
    const Color skins[] = {Hex("#f3cfb0"), Hex("#c98f62"), Hex("#7f5030"), Hex("#e2b08a")};
    for (int p = 0; p < w / 4; ++p) {
        const int x = p * 4;
        if (p == w / 4 - 1) {
            img.FillRect(x, 0, 4, h, {0.42f, 0.42f, 0.44f, 1});
            continue;
        }
        // Seats show through where nobody sits.
        img.FillRect(x, 9, 4, 7, {0.16f, 0.3f, 0.55f, 1});
        if (rnd.Unit() < 0.22f) continue;
        const Color shirt = shirts[rnd.Below(10)];
        const Color skin = skins[rnd.Below(4)];
        const int lift = rnd.Below(2);
        img.FillRect(x + 1, 1 + lift, 2, 2, skin);
        img.FillRect(x, 3 + lift, 4, 5 - lift, shirt);
        img.FillRect(x, 9, 4, 3, Scale(shirt, 0.5f));
    }
    return img;
}

// Panels of invented advertising, one board-length each, and a dark strip at the bottom for the
// boards' backs and tops.
Image BoardsTexture() {
    struct Panel {
        const char* text;
        const char* back;
        const char* ink;
    };
    const Panel panels[] = {{"KICKABOUT", "#0b3d91", "#ffffff"}, {"FAIR PLAY", "#f2f2f2", "#1a7f37"},
                            {"GOAL!", "#c8102e", "#ffd200"},     {"32 NATIONS", "#111111", "#ffffff"},
                            {"SPORT TV", "#ffd200", "#111111"},  {"NET FM", "#1a7f37", "#ffffff"},
                            {"KICKABOUT", "#ff6a13", "#111111"}, {"CUP", "#6a2c91", "#ffd200"}};
    const int pw = 128, ph = 32;
    Image img(pw * 8, ph + 8, Hex("#1c1c1c"));
    for (int i = 0; i < 8; ++i) {
        const Panel& p = panels[i];
        img.FillRect(i * pw, 0, pw, ph, Hex(p.back));
        // A stripe along the foot of every panel ties the boards together.
        img.FillRect(i * pw, ph - 4, pw, 4, Scale(Hex(p.back), 0.7f));
        const int scale = art::TextWidth(p.text, 3) < pw - 8 ? 3 : 2;
        DrawTextCentred(img, i * pw + pw / 2, ph / 2 - 1, scale, p.text, Hex(p.ink));
    }
    return img;
}

// Grid lines on a clear ground, one cell of the net per repeat.
Image NetTexture() {
    Image img(32, 32, {1, 1, 1, 0});
    for (int i = 0; i < 32; ++i)
        for (int k = 0; k < 3; ++k) {
            img.SetPixel(i, k, {1, 1, 1, 1});
            img.SetPixel(k, i, {1, 1, 1, 1});
        }
    return img;
}

// The ball's panels: the twelve dark pentagons and twenty white hexagons of a classic ball, as
// the nearest of their centres to each point of the sphere, with a seam where two meet.
Image BallTexture() {
    const float phi = 1.618034f;
    std::vector<Vec3> pent, hex;
    for (float s1 : {-1.0f, 1.0f})
        for (float s2 : {-1.0f, 1.0f}) {
            pent.push_back(Vec3{0, s1, s2 * phi}.Normalized());
            pent.push_back(Vec3{s1, s2 * phi, 0}.Normalized());
            pent.push_back(Vec3{s2 * phi, 0, s1}.Normalized());
            hex.push_back(Vec3{0, s1 / phi, s2 * phi}.Normalized());
            hex.push_back(Vec3{s1 / phi, s2 * phi, 0}.Normalized());
            hex.push_back(Vec3{s2 * phi, 0, s1 / phi}.Normalized());
        }
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f}) hex.push_back(Vec3{sx, sy, sz}.Normalized());

    const int w = 256, h = 128;
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The sphere mesh's uvs: u round the y axis from +z toward +x, v from the bottom.
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
            const float ring = std::sin(kPi * v);
            const Vec3 d{ring * std::sin(2 * kPi * u), -std::cos(kPi * v), ring * std::cos(2 * kPi * u)};
            float best = -2, second = -2;
            bool bestPent = false;
            auto consider = [&](const Vec3& c, bool isPent) {
                const float dot = Dot(d, c);
                if (dot > best) {
                    second = best;
                    best = dot;
                    bestPent = isPent;
                } else if (dot > second) {
                    second = dot;
                }
            };
            for (const Vec3& c : pent) consider(c, true);
            for (const Vec3& c : hex) consider(c, false);
            Color c = bestPent ? Color{0.1f, 0.1f, 0.12f, 1} : Color{0.96f, 0.96f, 0.96f, 1};
            if (best - second < 0.012f) c = Color{0.45f, 0.45f, 0.47f, 1};
            img.SetPixel(x, y, c);
        }
    return img;
}

// --- meshes ---

Mesh PitchMesh() {
    // Mown stripes across the pitch, alternately light and dark, running on past the lines.
    Mesh m;
    const int stripes = 22;
    const float w = GrassHalfLength * 2 / static_cast<float>(stripes);
    const Color light = Hex("#4f9e46"), dark = Hex("#438c3c");
    for (int i = 0; i < stripes; ++i) {
        const float x0 = -GrassHalfLength + w * static_cast<float>(i);
        GroundRect(m, x0, -GrassHalfWidth, x0 + w, GrassHalfWidth, 0, i % 2 ? dark : light, 4);
    }
    return m;
}

Mesh GroundMesh() {
    Mesh m;
    // Grass to the boards, a darker apron out to the stands, then the concourse under and
    // between them.
    GroundRing(m, GrassHalfLength, GrassHalfWidth, BoardsX + 0.6f, BoardsZ + 0.6f, 0, Hex("#3f8538"), 4);
    GroundRing(m, BoardsX + 0.6f, BoardsZ + 0.6f, EndStandX, LongStandZ, 0, Hex("#2f6a2d"), 4);
    GroundRing(m, EndStandX, LongStandZ, 170, 170, 0, Hex("#5c6066"), 4);
    return m;
}

Mesh LinesMesh() {
    Mesh m;
    const Color white{0.97f, 0.97f, 0.97f, 1};
    const float y = 0.006f, lw = LineWidth;
    const float L = HalfLength, W = HalfWidth;
    auto strip = [&](float x0, float z0, float x1, float z1) { AddGroundStrip(m, x0, z0, x1, z1, lw, y, white); };
    // Touchlines and goal lines; each runs on by half a line so the corners close.
    strip(-L - lw / 2, -W, L + lw / 2, -W);
    strip(-L - lw / 2, W, L + lw / 2, W);
    strip(-L, -W, -L, W);
    strip(L, -W, L, W);
    strip(0, -W, 0, W);
    AddGroundArc(m, 0, 0, 9.15f, lw, 0, 360, 64, y, white);
    AddGroundDisc(m, 0, 0, 0.15f, 12, y, white);
    for (float side : {-1.0f, 1.0f}) {
        const float goal = side * L;
        // Penalty area: 16.5 out, 40.32 wide; goal area: 5.5 out, 18.32 wide.
        const float pen = goal - side * 16.5f, six = goal - side * 5.5f;
        strip(pen, -20.16f, pen, 20.16f);
        strip(goal, -20.16f, pen, -20.16f);
        strip(goal, 20.16f, pen, 20.16f);
        strip(six, -9.16f, six, 9.16f);
        strip(goal, -9.16f, six, -9.16f);
        strip(goal, 9.16f, six, 9.16f);
        // Penalty spot 11 out, and the arc of 9.15 round it outside the area.
        const float spot = goal - side * 11;
        AddGroundDisc(m, spot, 0, 0.15f, 12, y, white);
        const float reach = std::acos(5.5f / 9.15f) * eng::math::Rad2Deg;
        if (side > 0) AddGroundArc(m, spot, 0, 9.15f, lw, 180 - reach, 180 + reach, 24, y, white);
        else AddGroundArc(m, spot, 0, 9.15f, lw, -reach, reach, 24, y, white);
        // Corner arcs of radius 1, inside the field.
        for (float zs : {-1.0f, 1.0f}) {
            const float from = side > 0 ? (zs > 0 ? 180.0f : 90.0f) : (zs > 0 ? 270.0f : 0.0f);
            AddGroundArc(m, goal, zs * W, 1, lw, from, from + 90, 8, y, white);
        }
    }
    return m;
}

Mesh BoardsMesh() {
    Mesh m;
    const float h = BoardHeight, panel = 8;
    const UvRect dark{0.01f, 34.0f / 40.0f, 0.99f, 39.0f / 40.0f};
    int n = 0;
    // A run of boards from a to b (in the ground plane), facing `in`.
    auto run = [&](Vec3 a, Vec3 b, Vec3 in) {
        // Panels run left to right as seen from the pitch, so their words read the right way.
        if (Dot(b - a, Cross(Vec3{0, 1, 0}, -in)) < 0) std::swap(a, b);
        const float len = Distance(a, b);
        const int count = std::max(1, static_cast<int>(std::round(len / panel)));
        const Vec3 step = (b - a) / static_cast<float>(count);
        for (int i = 0; i < count; ++i, ++n) {
            const Vec3 p0 = a + step * static_cast<float>(i), p1 = p0 + step;
            const float u0 = static_cast<float>(n % 8) / 8, u1 = u0 + 1.0f / 8;
            const UvRect face{u0 + 0.001f, 0, u1 - 0.001f, 32.0f / 40.0f};
            const Vec3 up{0, h, 0};
            const Vec3 back = in * -0.12f;
            QuadFacing(m, p0, p0 + up, p1 + up, p1, in, {1, 1, 1, 1}, face);
            QuadFacing(m, p0 + back, p0 + back + up, p1 + back + up, p1 + back, -in, {1, 1, 1, 1}, dark);
            QuadFacing(m, p0 + up, p0 + back + up, p1 + back + up, p1 + up, {0, 1, 0}, {1, 1, 1, 1}, dark);
        }
    };
    run({-BoardsX + 2, 0, -BoardsZ}, {BoardsX - 2, 0, -BoardsZ}, {0, 0, 1});
    run({BoardsX - 2, 0, BoardsZ}, {-BoardsX + 2, 0, BoardsZ}, {0, 0, -1});
    run({-BoardsX, 0, BoardsZ - 2}, {-BoardsX, 0, -BoardsZ + 2}, {1, 0, 0});
    run({BoardsX, 0, -BoardsZ + 2}, {BoardsX, 0, BoardsZ - 2}, {-1, 0, 0});
    return m;
}

Mesh CornerFlagsMesh() {
    Mesh m;
    for (float xs : {-1.0f, 1.0f})
        for (float zs : {-1.0f, 1.0f}) {
            const Vec3 base{xs * HalfLength, 0, zs * HalfWidth};
            AddTube(m, base, base + Vec3{0, 1.6f, 0}, 0.025f, 6, Hex("#f2f2f2"));
            // The flag flies outward from the pitch along the goal line.
            const Vec3 top = base + Vec3{0, 1.6f, 0};
            const Vec3 out{0, 0, zs * 0.42f};
            QuadFacing(m, top + Vec3{0, -0.3f, 0}, top, top + out, top + out + Vec3{0, -0.3f, 0}, {xs, 0, 0},
                       Hex("#ffd200"));
        }
    return m;
}

Mesh GoalPostMesh() {
    Mesh m;
    AddTube(m, {0, -1.22f, 0}, {0, 1.22f, 0}, 0.06f, 12, {1, 1, 1, 1});
    return m;
}

Mesh CrossbarMesh() {
    Mesh m;
    AddTube(m, {0, 0, -3.78f}, {0, 0, 3.78f}, 0.06f, 12, {1, 1, 1, 1});
    return m;
}

// The thin bars that hold the net out behind the goal, in the goal's own space.
Mesh NetFrameMesh() {
    Mesh m;
    const float d = 2.2f, hw = 3.72f, h = 2.44f, r = 0.03f;
    const Color c{0.85f, 0.85f, 0.85f, 1};
    for (float zs : {-1.0f, 1.0f}) {
        AddTube(m, {0.06f, h, zs * hw}, {d, h, zs * hw}, r, 6, c);
        AddTube(m, {d, 0, zs * hw}, {d, h, zs * hw}, r, 6, c);
        AddTube(m, {0.06f, 0.02f, zs * hw}, {d, 0.02f, zs * hw}, r, 6, c);
    }
    AddTube(m, {d, h, -hw}, {d, h, hw}, r, 6, c);
    AddTube(m, {d, 0.02f, -hw}, {d, 0.02f, hw}, r, 6, c);
    return m;
}

Mesh BallMesh() {
    Mesh m = eng::MeshBuilder::Sphere(0.16f, 20, 14);
    // Round shading for the ball: its normals point out from the centre.
    m.normals.clear();
    for (const Vec3& v : m.vertices) m.normals.push_back(v.Normalized());
    m.smooth = true;
    m.MarkDirty();
    return m;
}

Mesh HighlightMesh() {
    Mesh m;
    AddGroundArc(m, 0, 0, 0.85f, 0.16f, 0, 360, 32, 0.02f, {1, 1, 1, 1});
    // Two small ticks in front make the ring read as a marker rather than a hole.
    for (float a : {-20.0f, 20.0f}) {
        const float r = a * eng::math::Deg2Rad;
        AddGroundStrip(m, 1.0f * std::sin(r), 1.0f * std::cos(r), 1.25f * std::sin(r), 1.25f * std::cos(r), 0.1f, 0.02f,
                       {1, 1, 1, 1});
    }
    return m;
}

// A crowd member facing +z: body and two arms (the head is a mesh of its own, so that it keeps
// a skin colour while the body takes its shirt's). Only what faces the pitch is built; the arms
// are two-faced, since a raised arm turns its back face forward. The hands (the arms' lower
// ends) carry motion weight 1 and rise with the crowd's motion.
Mesh CrowdFigureMesh() {
    Mesh m;
    FaceStyle body;
    FaceStyle faces[FaceCount] = {body, body, body, body, body, body};
    faces[FaceBack].skip = faces[FaceBottom].skip = faces[FaceTop].skip = true;
    AddBlock(m, {0, 0, 0}, 0.48f, 0.28f, {0, 1.38f, 0}, 0.44f, 0.26f, faces);
    const size_t armsStart = m.vertices.size();
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * 0.29f, hw = 0.055f, z = 0.06f;
        const Vec3 tl{x - hw, 1.3f, z}, tr{x + hw, 1.3f, z}, bl{x - hw, 0.72f, z}, br{x + hw, 0.72f, z};
        QuadFacing(m, bl, tl, tr, br, {0, 0, 1}, {1, 1, 1, 1});
        QuadFacing(m, bl, tl, tr, br, {0, 0, -1}, {1, 1, 1, 1});
    }
    m.motionWeights.assign(m.vertices.size(), 0.0f);
    for (size_t i = armsStart; i < m.vertices.size(); ++i)
        if (m.vertices[i].y < 1.0f) m.motionWeights[i] = 1;
    m.MarkDirty();
    return m;
}

// The crowd member's head, drawn over the same places as the bodies.
Mesh CrowdHeadMesh() {
    Mesh m;
    FaceStyle head;
    FaceStyle faces[FaceCount] = {head, head, head, head, head, head};
    faces[FaceBack].skip = faces[FaceBottom].skip = faces[FaceTop].skip = true;
    AddBlock(m, {0, 1.38f, 0.01f}, 0.25f, 0.24f, {0, 1.66f, 0}, 0.23f, 0.22f, faces);
    m.motionWeights.assign(m.vertices.size(), 0.0f);
    m.MarkDirty();
    return m;
}

Mesh SkyMesh() {
    Mesh m;
    const float r = 700;
    const int segments = 24;
    const float elevations[] = {-10, 0, 6, 15, 30, 50, 70, 90};
    const Color colours[] = {Hex("#d6e4ee"), Hex("#dbe9f4"), Hex("#c3dcf1"), Hex("#a6cbea"),
                             Hex("#86b5e2"), Hex("#6a9fd8"), Hex("#5a90d0"), Hex("#5289cc")};
    const int rings = static_cast<int>(std::size(elevations));
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i <= segments; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const float e = elevations[j] * eng::math::Deg2Rad;
            m.vertices.push_back(Vec3{std::cos(e) * std::cos(a), std::sin(e), std::cos(e) * std::sin(a)} * r);
            m.colors.push_back(colours[j]);
            m.uvs.push_back({0.5f, 0.5f});
        }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int j = 0; j + 1 < rings; ++j)
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
            const uint32_t b = a + 1, c = a + stride, d = c + 1;
            // Seen from inside the dome.
            for (auto [p, q, s] : {std::tuple{a, c, d}, std::tuple{a, d, b}}) {
                const Vec3 n = Cross(m.vertices[q] - m.vertices[p], m.vertices[s] - m.vertices[p]);
                if (Dot(n, m.vertices[p]) > 0) std::swap(q, s);
                if (n.SqrLength() > 1e-6f) m.indices.insert(m.indices.end(), {p, q, s});
            }
        }
    return m;
}

struct Tower {
    Vec3 base;
    Vec3 toPitch;  // level, unit
};

std::vector<Tower> Towers() {
    std::vector<Tower> out;
    for (float xs : {-1.0f, 1.0f})
        for (float zs : {-1.0f, 1.0f}) {
            const Vec3 base{xs * 73, 0, zs * 62};
            out.push_back({base, Vec3{-base.x, 0, -base.z}.Normalized()});
        }
    return out;
}

constexpr float kTowerHeight = 46;

Mesh FloodlightTowersMesh() {
    Mesh m;
    const Color steel = Hex("#8a9099"), frame = Hex("#3a3f47");
    for (const Tower& t : Towers()) {
        FaceStyle s;
        s.color = steel;
        AddBlock(m, t.base, 1.8f, 1.8f, t.base + Vec3{0, kTowerHeight - 2, 0}, 0.8f, 0.8f, s);
        // The lamp frame, leaning toward the pitch.
        const Vec3 c = t.base + Vec3{0, kTowerHeight, 0} + t.toPitch * 0.6f;
        const Vec3 right = Cross(Vec3{0, 1, 0}, t.toPitch).Normalized();
        const Vec3 face = (t.toPitch * std::cos(0.45f) + Vec3{0, -std::sin(0.45f), 0}).Normalized();
        const Vec3 up = Cross(face, right).Normalized() * (Dot(Cross(face, right), Vec3{0, 1, 0}) < 0 ? -1.0f : 1.0f);
        const float hw = 5, hh = 3.2f, depth = 0.7f;
        const Vec3 f = face * 0.01f, b = face * -depth;
        const Vec3 c0 = c - right * hw - up * hh, c1 = c - right * hw + up * hh, c2 = c + right * hw + up * hh,
                   c3 = c + right * hw - up * hh;
        QuadFacing(m, c0 + f, c1 + f, c2 + f, c3 + f, face, frame);
        QuadFacing(m, c0 + b, c1 + b, c2 + b, c3 + b, -face, frame);
        QuadFacing(m, c1 + f, c1 + b, c2 + b, c2 + f, up, frame);
        QuadFacing(m, c0 + f, c0 + b, c3 + b, c3 + f, -up, frame);
        QuadFacing(m, c0 + f, c0 + b, c1 + b, c1 + f, -right, frame);
        QuadFacing(m, c3 + f, c3 + b, c2 + b, c2 + f, right, frame);
    }
    return m;
}

Mesh FloodlightLampsMesh() {
    Mesh m;
    for (const Tower& t : Towers()) {
        const Vec3 c = t.base + Vec3{0, kTowerHeight, 0} + t.toPitch * 0.6f;
        const Vec3 right = Cross(Vec3{0, 1, 0}, t.toPitch).Normalized();
        const Vec3 face = (t.toPitch * std::cos(0.45f) + Vec3{0, -std::sin(0.45f), 0}).Normalized();
        Vec3 up = Cross(face, right).Normalized();
        if (up.y < 0) up = -up;
        // Four rows of five lamps on the frame's face.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                const Vec3 centre = c + face * 0.03f + right * (-4.0f + 2.0f * static_cast<float>(col)) +
                                    up * (-2.4f + 1.6f * static_cast<float>(row));
                const Vec3 r = right * 0.75f, u = up * 0.6f;
                QuadFacing(m, centre - r - u, centre - r + u, centre + r + u, centre + r - u, face, Hex("#fff8e0"));
            }
    }
    return m;
}

Mesh DugoutsMesh() {
    // Two team shelters beyond the far boards, either side of halfway, open toward the pitch.
    Mesh m;
    const Color shell = Hex("#e6e9ee"), inside = Hex("#7d8fa8"), seat = Hex("#1f4fb4");
    for (float xs : {-1.0f, 1.0f}) {
        const float cx = xs * 7.5f, hw = 3, zf = BoardsZ + 2.4f, zb = zf + 1.6f, h = 1.9f;
        FaceStyle s;
        s.color = shell;
        AddBlock(m, {cx, 0, zb}, hw * 2, 0.12f, {cx, h, zb}, hw * 2, 0.12f, s);
        // The roof slopes down toward the pitch.
        QuadFacing(m, {cx - hw, h - 0.35f, zf - 0.2f}, {cx - hw, h + 0.05f, zb}, {cx + hw, h + 0.05f, zb},
                   {cx + hw, h - 0.35f, zf - 0.2f}, {0, 1, 0.2f}, shell);
        QuadFacing(m, {cx - hw, h - 0.35f, zf - 0.2f}, {cx - hw, h + 0.05f, zb}, {cx + hw, h + 0.05f, zb},
                   {cx + hw, h - 0.35f, zf - 0.2f}, {0, -1, -0.2f}, inside);
        for (float x : {cx - hw, cx + hw})
            AddBlock(m, {x, 0, (zf + zb) / 2}, 0.12f, zb - zf, {x, h - 0.2f, (zf + zb) / 2}, 0.12f, zb - zf, s);
        QuadFacing(m, {cx - hw, 0.02f, zb - 0.07f}, {cx - hw, h - 0.02f, zb - 0.07f}, {cx + hw, h - 0.02f, zb - 0.07f},
                   {cx + hw, 0.02f, zb - 0.07f}, {0, 0, -1}, inside);
        FaceStyle bench;
        bench.color = seat;
        AddBlock(m, {cx, 0, zb - 0.45f}, hw * 2 - 0.3f, 0.45f, {cx, 0.48f, zb - 0.45f}, hw * 2 - 0.3f, 0.45f, bench);
        AddBlock(m, {cx, 0.48f, zb - 0.15f}, hw * 2 - 0.3f, 0.1f, {cx, 0.95f, zb - 0.15f}, hw * 2 - 0.3f, 0.1f, bench);
    }
    return m;
}

void SetMaterial(const char* name, Color color, const char* texture = "", bool unlit = false, bool doubleSided = false,
                 bool transparent = false) {
    eng::Material& m = eng::MaterialLibrary::Get(name);
    m.color = color;
    m.texture = texture;
    m.unlit = unlit;
    m.doubleSided = doubleSided;
    m.transparent = transparent;
}

}  // namespace

Mesh BuildStandSeats(const StandShape& s) {
    Mesh m;
    const float half = s.length / 2;
    const float tile = 19.2f;  // the width of the crowd picture, in metres
    const Color tints[] = {{1, 1, 1, 1}, {0.9f, 0.92f, 0.96f, 1}};
    const int sections = std::max(1, static_cast<int>(s.length / 12));
    for (int row = 0; row < s.rows; ++row) {
        const float y0 = StandRowHeight(s, row), y1 = StandRowHeight(s, row + 1);
        const float zFront = -static_cast<float>(row) * s.rowDepth, zBack = zFront - s.rowDepth;
        for (int sec = 0; sec < sections; ++sec) {
            const float x0 = -half + s.length * static_cast<float>(sec) / static_cast<float>(sections);
            const float x1 = -half + s.length * static_cast<float>(sec + 1) / static_cast<float>(sections);
            const Color tint = tints[sec % 2];
            // The tread this row stands on, then the riser up to the next row.
            QuadFacing(m, {x0, y0, zFront}, {x0, y0, zBack}, {x1, y0, zBack}, {x1, y0, zFront}, {0, 1, 0}, tint,
                       {x0 / tile, 0.5f, x1 / tile, 1.0f});
            QuadFacing(m, {x0, y0, zBack}, {x0, y1, zBack}, {x1, y1, zBack}, {x1, y0, zBack}, {0, 0, 1}, tint,
                       {x0 / tile, 0.0f, x1 / tile, 0.5f});
        }
    }
    return m;
}

Mesh BuildStandStructure(const StandShape& s) {
    Mesh m;
    const float half = s.length / 2, depth = StandDepth(s), top = StandTop(s);
    const Color concrete = Hex("#8d9096"), wall = Hex("#2b3440"), fascia = Hex("#e8ebef"), roofUnder = Hex("#3c434d");
    // The wall in front of the first row, dark like a perimeter hoarding.
    QuadFacing(m, {-half, 0, 0}, {-half, s.frontHeight, 0}, {half, s.frontHeight, 0}, {half, 0, 0}, {0, 0, 1}, wall);
    QuadFacing(m, {-half, s.frontHeight, 0}, {-half, s.frontHeight, -0.2f}, {half, s.frontHeight, -0.2f},
               {half, s.frontHeight, 0}, {0, 1, 0}, concrete);
    // End walls following the slope of the rows, seen from both sides.
    for (float x : {-half, half})
        for (float facing : {-1.0f, 1.0f})
            QuadFacing(m, {x, 0, 0}, {x, s.frontHeight + 0.4f, 0}, {x, top + 0.4f, -depth}, {x, 0, -depth},
                       {facing, 0, 0}, concrete);
    // The back wall rises above the last row.
    QuadFacing(m, {-half, top, -depth}, {-half, top + 3, -depth}, {half, top + 3, -depth}, {half, top, -depth},
               {0, 0, 1}, concrete);
    if (s.roof) {
        // A cantilevered roof over the back two thirds, its edge a bright fascia.
        const float zFront = -depth * 0.38f, zBack = -depth - 0.6f, yFront = top + 5.5f, yBack = top + 4;
        QuadFacing(m, {-half, yFront, zFront}, {-half, yBack, zBack}, {half, yBack, zBack}, {half, yFront, zFront},
                   {0, -1, 0}, roofUnder);
        QuadFacing(m, {-half, yFront + 0.6f, zFront}, {-half, yBack + 0.6f, zBack}, {half, yBack + 0.6f, zBack},
                   {half, yFront + 0.6f, zFront}, {0, 1, 0}, Hex("#b9bec6"));
        QuadFacing(m, {-half, yFront, zFront}, {-half, yFront + 0.6f, zFront}, {half, yFront + 0.6f, zFront},
                   {half, yFront, zFront}, {0, 0, 1}, fascia);
        // Back wall up to the roof, and columns holding its back edge.
        QuadFacing(m, {-half, top + 3, -depth}, {-half, yBack, zBack + 0.6f}, {half, yBack, zBack + 0.6f},
                   {half, top + 3, -depth}, {0, 0, 1}, wall);
        for (int i = 0; i <= 6; ++i) {
            const float x = -half + s.length * static_cast<float>(i) / 6;
            AddTube(m, {x, 0, zBack + 0.3f}, {x, yBack, zBack + 0.3f}, 0.35f, 6, concrete);
        }
    }
    return m;
}

Mesh BuildNetMesh(float depth, float halfWidth, float height, float cell) {
    Mesh m;
    cell = std::max(cell, 0.05f);
    // One grid: `origin` plus i * cell along `a` and j * cell along `b`, `na` x `nb` cells.
    auto grid = [&](const Vec3& origin, const Vec3& a, float lenA, const Vec3& b, float lenB, const Vec3& normal) {
        const int na = std::max(1, static_cast<int>(std::round(lenA / cell)));
        const int nb = std::max(1, static_cast<int>(std::round(lenB / cell)));
        const auto base = static_cast<uint32_t>(m.vertices.size());
        for (int j = 0; j <= nb; ++j)
            for (int i = 0; i <= na; ++i) {
                const float sa = lenA * static_cast<float>(i) / static_cast<float>(na);
                const float sb = lenB * static_cast<float>(j) / static_cast<float>(nb);
                m.vertices.push_back(origin + a * sa + b * sb);
                m.normals.push_back(normal);
                // One repeat of the grid picture per cell.
                m.uvs.push_back({sa / cell, sb / cell});
                m.colors.push_back({1, 1, 1, 1});
            }
        const auto stride = static_cast<uint32_t>(na + 1);
        for (int j = 0; j < nb; ++j)
            for (int i = 0; i < na; ++i) {
                const uint32_t p = base + static_cast<uint32_t>(j) * stride + static_cast<uint32_t>(i);
                uint32_t q = p + 1, r = p + stride + 1, s = p + stride;
                // Front side toward the inside of the goal; the material draws both sides.
                if (Dot(Cross(m.vertices[q] - m.vertices[p], m.vertices[r] - m.vertices[p]), normal) < 0)
                    std::swap(q, s);
                m.indices.insert(m.indices.end(), {p, q, r, p, r, s});
            }
    };
    grid({depth, 0, -halfWidth}, {0, 0, 1}, halfWidth * 2, {0, 1, 0}, height, {-1, 0, 0});
    grid({0.05f, 0, halfWidth}, {1, 0, 0}, depth - 0.05f, {0, 1, 0}, height, {0, 0, -1});
    grid({0.05f, 0, -halfWidth}, {1, 0, 0}, depth - 0.05f, {0, 1, 0}, height, {0, 0, 1});
    grid({0.05f, height, -halfWidth}, {1, 0, 0}, depth - 0.05f, {0, 0, 1}, halfWidth * 2, {0, -1, 0});
    return m;
}

void RegisterStadiumArt() {
    eng::TextureLibrary::AddFactory("grass", GrassTexture);
    eng::TextureLibrary::AddFactory("crowd", CrowdTexture);
    eng::TextureLibrary::AddFactory("ad_boards", BoardsTexture);
    eng::TextureLibrary::AddFactory("net_grid", NetTexture);
    eng::TextureLibrary::AddFactory("ball_panels", BallTexture);

    eng::MeshLibrary::Add("pitch", PitchMesh());
    eng::MeshLibrary::Add("pitch_surround", GroundMesh());
    eng::MeshLibrary::Add("pitch_lines", LinesMesh());
    eng::MeshLibrary::Add("ad_boards", BoardsMesh());
    eng::MeshLibrary::Add("corner_flags", CornerFlagsMesh());
    eng::MeshLibrary::Add("dugouts", DugoutsMesh());
    eng::MeshLibrary::Add("stand_long_seats", BuildStandSeats(LongStand));
    eng::MeshLibrary::Add("stand_long_structure", BuildStandStructure(LongStand));
    eng::MeshLibrary::Add("stand_end_seats", BuildStandSeats(EndStand));
    eng::MeshLibrary::Add("stand_end_structure", BuildStandStructure(EndStand));
    eng::MeshLibrary::Add("floodlight_towers", FloodlightTowersMesh());
    eng::MeshLibrary::Add("floodlight_lamps", FloodlightLampsMesh());
    eng::MeshLibrary::Add("sky", SkyMesh());
    eng::MeshLibrary::Add("goal_post", GoalPostMesh());
    eng::MeshLibrary::Add("goal_crossbar", CrossbarMesh());
    eng::MeshLibrary::Add("goal_net_frame", NetFrameMesh());
    eng::MeshLibrary::Add("ball", BallMesh());
    eng::MeshLibrary::Add("highlight_ring", HighlightMesh());
    eng::MeshLibrary::Add("crowd_figure", CrowdFigureMesh());
    eng::MeshLibrary::Add("crowd_head", CrowdHeadMesh());

    SetMaterial("Pitch", {1, 1, 1, 1}, "grass");
    SetMaterial("Ground", {1, 1, 1, 1}, "grass");
    // The sky and the ground round the pitch lie behind the stands, boards and floodlights.
    for (const char* behind : {"Sky", "Ground"}) eng::MaterialLibrary::Get(behind).background = true;
    SetMaterial("PitchLines", {1, 1, 1, 1});
    SetMaterial("AdBoards", {1, 1, 1, 1}, "ad_boards", true);
    SetMaterial("StandSeats", {1, 1, 1, 1}, "crowd");
    SetMaterial("StadiumStructure", {1, 1, 1, 1});
    SetMaterial("FloodlightLamps", {1, 1, 1, 1}, "", true);
    SetMaterial("Sky", {1, 1, 1, 1}, "", true);
    SetMaterial("GoalFrame", {1, 1, 1, 1});
    SetMaterial("Net", {1, 1, 1, 0.95f}, "net_grid", false, true, true);
    SetMaterial("Ball", {1, 1, 1, 1}, "ball_panels");
    SetMaterial("Highlight", Hex("#ffd21f"), "", true);
    SetMaterial("CornerFlags", {1, 1, 1, 1}, "", false, true);
    SetMaterial("Crowd", {1, 1, 1, 1});
}

}  // namespace art

}  // namespace game
