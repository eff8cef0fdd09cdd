// Meshes on the CPU side: vertex arrays that game code may read and rewrite (a goal net bulges by
// moving its vertices), the process-wide library of named shared meshes, and builders for the
// simple shapes the game's models are made of.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace eng {

// Triangles wind clockwise as seen from the side they face (every builder below does so); the
// back side is not drawn unless the material is double-sided. Arrays other than `vertices` may be
// empty: normals then come from the faces (the flat, low-poly look), uvs default to 0 and
// colours to white.
struct Mesh {
    Mesh();
    Mesh(const Mesh& o);
    Mesh& operator=(const Mesh& o);
    Mesh(Mesh&& o) noexcept;
    Mesh& operator=(Mesh&& o) noexcept;

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    // Three per triangle.
    std::vector<uint32_t> indices;
    // Per vertex, how much of an instance's motion it takes (0: none, 1: full); drawn as a crowd
    // figure, a vertex of weight 1 is a hand that rises with the instance's motion.
    std::vector<float> motionWeights;
    // Shade with the interpolated vertex normals instead of the faces' own.
    bool smooth = false;

    // Call after changing any array: the renderer re-uploads a mesh whose version it has not
    // seen. Every mesh, including a copy, starts with a version no other mesh has had.
    void MarkDirty();
    uint64_t Version() const { return version_; }

    // Per-vertex normals from the faces around each vertex (weighted by their area), pointing to
    // the side the triangles face. Every builder fills them in.
    void RecalculateNormals();

    size_t TriangleCount() const { return indices.size() / 3; }
    // Appends another mesh's triangles (moved by `offset`).
    void Append(const Mesh& other, const Vec3& offset = {});

private:
    uint64_t version_;
};

// Named meshes shared by every object that names them; lives for the process. The builders'
// shapes are there from the start: "box" (1 x 1 x 1), "sphere" (diameter 1), "cylinder" and
// "capsule" (diameter 1, height 2), "plane" (10 x 10 facing up, 10 x 10 cells), "quad" (1 x 1 in
// the x-y plane facing -z) and "figure" (a crowd member 1.8 high standing on y = 0).
class MeshLibrary {
public:
    // Replaces a mesh of the same name; objects holding the old one keep it.
    static std::shared_ptr<Mesh> Add(std::string name, Mesh mesh);
    static std::shared_ptr<Mesh> Find(std::string_view name);
    // Back to the built-in shapes only (tests).
    static void Reset();
};

// Shapes centred on the origin unless said otherwise.
namespace MeshBuilder {
Mesh Box(const Vec3& size);
Mesh Sphere(float radius, int segments = 16, int rings = 10);
Mesh Cylinder(float radius, float height, int segments = 16);
// `height` is the full height, caps included.
Mesh Capsule(float radius, float height, int segments = 12, int capRings = 3);
// Facing +y; uvs run 0..1 across it.
Mesh Plane(float width, float depth, int cellsX = 1, int cellsZ = 1);
// In the x-y plane, facing -z.
Mesh Quad(float width, float height);
// A crowd member, feet on y = 0: body, head and two arms whose hands carry motion weight 1.
Mesh Figure();
}  // namespace MeshBuilder

}  // namespace eng
