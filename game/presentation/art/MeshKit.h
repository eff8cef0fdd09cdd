// Small helpers that the game's models are assembled from: coloured, uv-mapped quads, boxes,
// tapered blocks, tubes and flat strips, appended to one mesh so a whole model draws at once.
#pragma once

#include <cstdint>

#include "engine/render/Mesh.h"

namespace game {

namespace art {

// A rectangle of a texture in uv units (v = 0 is the image's top row).
struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// How one face of a block is painted: a colour (multiplying the texture) and where in the
// texture it samples. `skip` leaves the face out (it is hidden against another part).
struct FaceStyle {
    eng::Color color{1, 1, 1, 1};
    UvRect uv;
    bool skip = false;
};

// Faces of a block, in this order.
enum BlockFace { FaceFront, FaceBack, FaceLeft, FaceRight, FaceTop, FaceBottom, FaceCount };

// A quad from its corners as seen from outside: bottom-left, top-left, top-right, bottom-right.
// It faces the side that sees those corners go round clockwise; uvs follow the rectangle.
void AddQuad(eng::Mesh& m, const eng::Vec3& bl, const eng::Vec3& tl, const eng::Vec3& tr, const eng::Vec3& br,
             const eng::Color& color, const UvRect& uv = {});

// A block whose bottom is a w0 x d0 rectangle centred on `bottom` and whose top is a w1 x d1
// rectangle centred on `top` (x across, z deep): boxes, tapered limbs and torsos.
void AddBlock(eng::Mesh& m, const eng::Vec3& bottom, float w0, float d0, const eng::Vec3& top, float w1, float d1,
              const FaceStyle (&faces)[FaceCount]);
// The same with every face alike.
void AddBlock(eng::Mesh& m, const eng::Vec3& bottom, float w0, float d0, const eng::Vec3& top, float w1, float d1,
              const FaceStyle& all);
// An axis-aligned box.
void AddBox(eng::Mesh& m, const eng::Vec3& centre, const eng::Vec3& size, const eng::Color& color);

// A tube of `segments` sides from `a` to `b` (closed at both ends), for posts and poles.
void AddTube(eng::Mesh& m, const eng::Vec3& a, const eng::Vec3& b, float radius, int segments, const eng::Color& color);

// A flat strip on the ground (facing up at height y) between two points of the x-z plane.
void AddGroundStrip(eng::Mesh& m, float x0, float z0, float x1, float z1, float width, float y,
                    const eng::Color& color);
// A flat arc of a ring on the ground: centre (cx, cz), radius to the middle of the strip, angles
// in degrees measured from +x toward +z.
void AddGroundArc(eng::Mesh& m, float cx, float cz, float radius, float width, float fromDeg, float toDeg, int segments,
                  float y, const eng::Color& color);
// A flat disc on the ground.
void AddGroundDisc(eng::Mesh& m, float cx, float cz, float radius, int segments, float y, const eng::Color& color);

// A small deterministic generator for placing and colouring scenery (the same stadium every
// run, whatever the game's own random state).
class Hash {
public:
    explicit Hash(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    uint32_t Next();
    // 0 <= value < 1.
    float Unit();
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t state_;
};

// 0..1 from two integers and a seed, the same every time (texture noise).
float Noise2(int x, int y, uint32_t seed);

eng::Color Mix(const eng::Color& a, const eng::Color& b, float t);
eng::Color Scale(const eng::Color& c, float k);
// "#rrggbb" to a colour; anything else is magenta, so a typo shows.
eng::Color Hex(const char* text);

}  // namespace art

}  // namespace game
