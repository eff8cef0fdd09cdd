// The model-building helpers: every shape is appended with flat faces, one colour per face and
// its own uvs, wound the way the renderer culls.
#include "game/presentation/art/MeshKit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <utility>

namespace game {

namespace art {

using eng::Color;
using eng::Mesh;
using eng::Vec2;
using eng::Vec3;

namespace {

uint32_t Push(Mesh& m, const Vec3& p, const Vec2& uv, const Color& c) {
    m.vertices.push_back(p);
    m.uvs.push_back(uv);
    m.colors.push_back(c);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

}  // namespace

void AddQuad(Mesh& m, const Vec3& bl, const Vec3& tl, const Vec3& tr, const Vec3& br, const Color& color,
             const UvRect& uv) {
    // Meshes built here keep every array parallel from the first vertex on.
    const uint32_t a = Push(m, bl, {uv.u0, uv.v1}, color);
    const uint32_t b = Push(m, tl, {uv.u0, uv.v0}, color);
    const uint32_t c = Push(m, tr, {uv.u1, uv.v0}, color);
    const uint32_t d = Push(m, br, {uv.u1, uv.v1}, color);
    // Seen from outside, bl -> tl -> tr runs clockwise: the renderer's front side.
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

void AddBlock(Mesh& m, const Vec3& bottom, float w0, float d0, const Vec3& top, float w1, float d1,
              const FaceStyle (&faces)[FaceCount]) {
    const float bx = w0 * 0.5f, bz = d0 * 0.5f, tx = w1 * 0.5f, tz = d1 * 0.5f;
    // Corners: b = bottom, t = top; l/r = -x/+x; f/k = +z (front) / -z (back).
    const Vec3 blf = bottom + Vec3{-bx, 0, bz}, brf = bottom + Vec3{bx, 0, bz};
    const Vec3 blk = bottom + Vec3{-bx, 0, -bz}, brk = bottom + Vec3{bx, 0, -bz};
    const Vec3 tlf = top + Vec3{-tx, 0, tz}, trf = top + Vec3{tx, 0, tz};
    const Vec3 tlk = top + Vec3{-tx, 0, -tz}, trk = top + Vec3{tx, 0, -tz};
    auto face = [&](BlockFace f, const Vec3& bl, const Vec3& tl, const Vec3& tr, const Vec3& br) {
        if (!faces[f].skip) AddQuad(m, bl, tl, tr, br, faces[f].color, faces[f].uv);
    };
    // Each seen from outside: the front from +z looks toward -z, so its left is +x.
    face(FaceFront, brf, trf, tlf, blf);
    face(FaceBack, blk, tlk, trk, brk);
    face(FaceLeft, blf, tlf, tlk, blk);
    face(FaceRight, brk, trk, trf, brf);
    face(FaceTop, tlk, tlf, trf, trk);
    face(FaceBottom, blf, blk, brk, brf);
}

void AddBlock(Mesh& m, const Vec3& bottom, float w0, float d0, const Vec3& top, float w1, float d1,
              const FaceStyle& all) {
    const FaceStyle faces[FaceCount] = {all, all, all, all, all, all};
    AddBlock(m, bottom, w0, d0, top, w1, d1, faces);
}

void AddBox(Mesh& m, const Vec3& centre, const Vec3& size, const Color& color) {
    FaceStyle s;
    s.color = color;
    AddBlock(m, centre - Vec3{0, size.y * 0.5f, 0}, size.x, size.z, centre + Vec3{0, size.y * 0.5f, 0}, size.x, size.z,
             s);
}

void AddTube(Mesh& m, const Vec3& a, const Vec3& b, float radius, int segments, const Color& color) {
    segments = segments < 3 ? 3 : segments;
    const Vec3 axis = (b - a).Normalized();
    // Any two directions square to the axis span the ring.
    const Vec3 helper = std::fabs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 u = Cross(axis, helper).Normalized();
    const Vec3 v = Cross(axis, u);
    auto ring = [&](int i, const Vec3& centre) {
        const float t = 2 * eng::math::Pi * static_cast<float>(i) / static_cast<float>(segments);
        return centre + (u * std::cos(t) + v * std::sin(t)) * radius;
    };
    for (int i = 0; i < segments; ++i) {
        const Vec3 a0 = ring(i, a), a1 = ring(i + 1, a), b0 = ring(i, b), b1 = ring(i + 1, b);
        const Vec3 outward = ((a0 + a1) * 0.5f - a).Normalized();
        // Wind against the outward direction so the side faces out whichever way the ring turns.
        const Vec3 n = Cross(b0 - a0, b1 - a0);
        if (Dot(n, outward) >= 0) AddQuad(m, a0, b0, b1, a1, color);
        else AddQuad(m, a1, b1, b0, a0, color);
        // End caps as fans of one triangle per side.
        for (const auto& [centre, p0, p1, out] : {std::tuple{a, a0, a1, -axis}, std::tuple{b, b0, b1, axis}}) {
            const uint32_t c0 = Push(m, centre, {0.5f, 0.5f}, color);
            uint32_t c1 = Push(m, p0, {0, 0}, color);
            uint32_t c2 = Push(m, p1, {1, 0}, color);
            if (Dot(Cross(p0 - centre, p1 - centre), out) < 0) std::swap(c1, c2);
            m.indices.insert(m.indices.end(), {c0, c1, c2});
        }
    }
}

void AddGroundStrip(Mesh& m, float x0, float z0, float x1, float z1, float width, float y, const Color& color) {
    const Vec3 a{x0, y, z0}, b{x1, y, z1};
    Vec3 side = Cross(Vec3{0, 1, 0}, b - a).Normalized() * (width * 0.5f);
    // Seen from above, with `side` to the right of a -> b.
    AddQuad(m, a - side, b - side, b + side, a + side, color);
    // AddQuad's corner order is clockwise from above only if side points to the right when
    // looking down; check and flip the last two triangles if not.
    const size_t n = m.indices.size();
    const Vec3 p0 = m.vertices[m.indices[n - 6]], p1 = m.vertices[m.indices[n - 5]], p2 = m.vertices[m.indices[n - 4]];
    if (Cross(p1 - p0, p2 - p0).y < 0) {
        std::swap(m.indices[n - 5], m.indices[n - 4]);
        std::swap(m.indices[n - 2], m.indices[n - 1]);
    }
}

void AddGroundArc(Mesh& m, float cx, float cz, float radius, float width, float fromDeg, float toDeg, int segments,
                  float y, const Color& color) {
    segments = segments < 1 ? 1 : segments;
    const float r0 = radius - width * 0.5f, r1 = radius + width * 0.5f;
    for (int i = 0; i < segments; ++i) {
        const float a0 =
            (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(segments)) * eng::math::Deg2Rad;
        const float a1 = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i + 1) / static_cast<float>(segments)) *
                         eng::math::Deg2Rad;
        const Vec3 in0{cx + r0 * std::cos(a0), y, cz + r0 * std::sin(a0)};
        const Vec3 in1{cx + r0 * std::cos(a1), y, cz + r0 * std::sin(a1)};
        const Vec3 out0{cx + r1 * std::cos(a0), y, cz + r1 * std::sin(a0)};
        const Vec3 out1{cx + r1 * std::cos(a1), y, cz + r1 * std::sin(a1)};
        const uint32_t a = Push(m, in0, {0, 0}, color), b = Push(m, in1, {0, 0}, color);
        const uint32_t c = Push(m, out1, {0, 0}, color), d = Push(m, out0, {0, 0}, color);
        // Up-facing whichever way the arc runs.
        if (Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]).y >= 0) {
            m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
        } else {
            m.indices.insert(m.indices.end(), {a, c, b, a, d, c});
        }
    }
}

void AddGroundDisc(Mesh& m, float cx, float cz, float radius, int segments, float y, const Color& color) {
    const uint32_t centre = Push(m, {cx, y, cz}, {0.5f, 0.5f}, color);
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * eng::math::Pi * static_cast<float>(i) / static_cast<float>(segments);
        Push(m, {cx + radius * std::cos(a), y, cz + radius * std::sin(a)}, {0.5f, 0.5f}, color);
    }
    for (int i = 0; i < segments; ++i) {
        uint32_t a = first + static_cast<uint32_t>(i);
        uint32_t b = first + static_cast<uint32_t>((i + 1) % segments);
        if (Cross(m.vertices[a] - m.vertices[centre], m.vertices[b] - m.vertices[centre]).y < 0) std::swap(a, b);
        m.indices.insert(m.indices.end(), {centre, a, b});
    }
}

uint32_t Hash::Next() {
    // xorshift32: plenty for scenery.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

float Hash::Unit() { return static_cast<float>(Next() >> 8) / static_cast<float>(1u << 24); }

float Noise2(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0x1000000);
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color Hex(const char* text) {
    if (!text || text[0] != '#' || std::strlen(text) != 7) return {1, 0, 1, 1};
    char* end = nullptr;
    const unsigned long v = std::strtoul(text + 1, &end, 16);
    if (!end || *end != '\0') return {1, 0, 1, 1};
    return {static_cast<float>((v >> 16) & 0xff) / 255.0f, static_cast<float>((v >> 8) & 0xff) / 255.0f,
            static_cast<float>(v & 0xff) / 255.0f, 1};
}

}  // namespace art

}  // namespace game
