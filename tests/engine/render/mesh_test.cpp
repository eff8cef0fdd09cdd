// Mesh builders face outward with the engine's winding, and versions tell the renderer when to
// upload again.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Mesh.h"

namespace eng::test {
namespace {

struct ShapeCase {
    const char* name;
    std::function<Mesh()> build;
    // The direction each triangle should face, from its centre.
    std::function<Vec3(const Vec3&)> outward;
};

Vec3 FromOrigin(const Vec3& p) { return p; }
// Sides face away from the axis; the flat caps at y = +-1 face up and down.
Vec3 FromAxisOrCap(const Vec3& p) { return std::fabs(p.y) > 0.999f ? Vec3{0, p.y, 0} : Vec3{p.x, 0, p.z}; }

class RenderMeshShapes : public ::testing::TestWithParam<ShapeCase> {};

// Clockwise seen from the side a triangle faces: Cross(b - a, c - a) points out of the shape.
TEST_P(RenderMeshShapes, EveryTriangleWindsClockwiseSeenFromOutside) {
    const ShapeCase c = GetParam();
    const Mesh m = c.build();
    ASSERT_GT(m.TriangleCount(), 0u);
    ASSERT_EQ(m.indices.size() % 3, 0u);
    ASSERT_EQ(m.uvs.size(), m.vertices.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]], d = m.vertices[m.indices[t + 2]];
        const Vec3 n = Cross(b - a, d - a);
        const Vec3 mid = (a + b + d) / 3;
        const Vec3 out = c.outward(mid);
        ASSERT_GT(Dot(n, out), 0) << c.name << " triangle " << t / 3;
    }
    // Normals are there (a net compares the ball against them) and lean the way the faces
    // around them face.
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.vertices[m.indices[t]], b = m.vertices[m.indices[t + 1]], d = m.vertices[m.indices[t + 2]];
        const Vec3 face = Cross(b - a, d - a);
        for (size_t k = 0; k < 3; ++k)
            ASSERT_GT(Dot(m.normals[m.indices[t + k]], face), 0) << c.name << " triangle " << t / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Builders, RenderMeshShapes,
    ::testing::Values(ShapeCase{"box",
                                [] {
                                    return MeshBuilder::Box({1, 2, 3});
                                },
                                FromOrigin},
                      ShapeCase{"sphere", [] { return MeshBuilder::Sphere(0.5f, 12, 8); }, FromOrigin},
                      ShapeCase{"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2, 10); }, FromAxisOrCap},
                      ShapeCase{"capsule", [] { return MeshBuilder::Capsule(0.5f, 2, 10, 3); }, FromOrigin},
                      ShapeCase{"plane", [] { return MeshBuilder::Plane(4, 2, 3, 2); },
                                [](const Vec3&) {
                                    return Vec3{0, 1, 0};
                                }},
                      ShapeCase{"quad", [] { return MeshBuilder::Quad(1, 1); },
                                [](const Vec3&) {
                                    return Vec3{0, 0, -1};
                                }}),
    [](const ::testing::TestParamInfo<ShapeCase>& shape) { return std::string(shape.param.name); });

TEST(RenderMesh, TheLibraryHasTheBuiltInShapesAndTakesNewOnes) {
    for (const char* name : {"box", "sphere", "cylinder", "capsule", "plane", "quad", "figure"})
        EXPECT_NE(MeshLibrary::Find(name), nullptr) << name;
    EXPECT_EQ(MeshLibrary::Find("net"), nullptr);
    auto held = MeshLibrary::Find("box");
    MeshLibrary::Add("box", MeshBuilder::Sphere(1));
    // Holders of the old mesh keep it; new lookups see the new one.
    EXPECT_EQ(held->TriangleCount(), 12u);
    EXPECT_NE(MeshLibrary::Find("box"), held);
}

TEST(RenderMesh, VersionsAreNewForEveryChangeAndEveryCopy) {
    Mesh a = MeshBuilder::Box({1, 1, 1});
    const uint64_t v = a.Version();
    a.vertices[0].x += 1;
    EXPECT_EQ(a.Version(), v);  // only MarkDirty tells
    a.MarkDirty();
    EXPECT_NE(a.Version(), v);
    const Mesh b = a;
    EXPECT_NE(b.Version(), a.Version());
}

TEST(RenderMesh, AppendingKeepsTheArraysParallel) {
    Mesh body = MeshBuilder::Box({1, 1, 1});
    Mesh head = MeshBuilder::Box({0.5f, 0.5f, 0.5f});
    head.colors.assign(head.vertices.size(), Color{1, 0, 0, 1});
    body.Append(head, {0, 1, 0});
    ASSERT_EQ(body.TriangleCount(), 24u);
    ASSERT_EQ(body.colors.size(), body.vertices.size());
    EXPECT_EQ(body.colors.front(), (Color{}));  // the body had none: white
    EXPECT_EQ(body.colors.back(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(body.indices[12 * 3], 24u);  // the head's first triangle points at its own vertices
    EXPECT_FLOAT_EQ(body.vertices.back().y, head.vertices.back().y + 1);
}

TEST(RenderMesh, FigureHandsCarryTheMotion) {
    const Mesh f = MeshBuilder::Figure();
    ASSERT_EQ(f.motionWeights.size(), f.vertices.size());
    ASSERT_EQ(f.colors.size(), f.vertices.size());
    float lowest = 10, highest = 0;
    for (size_t i = 0; i < f.vertices.size(); ++i) {
        if (f.motionWeights[i] > 0) {
            EXPECT_LT(f.vertices[i].y, 1.0f);  // hands, not shoulders
        }
        lowest = std::min(lowest, f.vertices[i].y);
        highest = std::max(highest, f.vertices[i].y);
    }
    EXPECT_FLOAT_EQ(lowest, 0);
    EXPECT_NEAR(highest, 1.69f, 0.02f);
    // Cheap enough to draw thousands of.
    EXPECT_LE(f.TriangleCount(), 40u);
}

}  // namespace
}  // namespace eng::test
