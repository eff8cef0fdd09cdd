// Mesh versions, the named mesh library and the shape builders.
#include "engine/render/Mesh.h"

#include <atomic>
#include <cmath>
#include <map>

namespace eng {

namespace {

uint64_t NextVersion() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

}  // namespace

Mesh::Mesh() : version_(NextVersion()) {}
Mesh::Mesh(const Mesh& o)
    : vertices(o.vertices),
      normals(o.normals),
      uvs(o.uvs),
      colors(o.colors),
      indices(o.indices),
      motionWeights(o.motionWeights),
      smooth(o.smooth),
      version_(NextVersion()) {}
Mesh& Mesh::operator=(const Mesh& o) {
    if (this != &o) {
        vertices = o.vertices;
        normals = o.normals;
        uvs = o.uvs;
        colors = o.colors;
        indices = o.indices;
        motionWeights = o.motionWeights;
        smooth = o.smooth;
        MarkDirty();
    }
    return *this;
}
Mesh::Mesh(Mesh&& o) noexcept
    : vertices(std::move(o.vertices)),
      normals(std::move(o.normals)),
      uvs(std::move(o.uvs)),
      colors(std::move(o.colors)),
      indices(std::move(o.indices)),
      motionWeights(std::move(o.motionWeights)),
      smooth(o.smooth),
      version_(NextVersion()) {
    o.MarkDirty();
}
Mesh& Mesh::operator=(Mesh&& o) noexcept {
    if (this != &o) {
        vertices = std::move(o.vertices);
        normals = std::move(o.normals);
        uvs = std::move(o.uvs);
        colors = std::move(o.colors);
        indices = std::move(o.indices);
        motionWeights = std::move(o.motionWeights);
        smooth = o.smooth;
        MarkDirty();
        o.MarkDirty();
    }
    return *this;
}

void Mesh::MarkDirty() { version_ = NextVersion(); }

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3{});
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Twice the triangle's area long, so bigger faces weigh more.
        const Vec3 n = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) n = n.Normalized();
    MarkDirty();
}

void Mesh::Append(const Mesh& other, const Vec3& offset) {
    const auto base = static_cast<uint32_t>(vertices.size());
    const size_t n = other.vertices.size();
    // Arrays this mesh or the other leaves empty are filled with defaults so they stay parallel.
    auto fill = [&](auto& mine, const auto& theirs, auto def) {
        if (mine.empty() && theirs.empty()) return;
        mine.resize(base, def);
        for (size_t i = 0; i < n; ++i) mine.push_back(i < theirs.size() ? theirs[i] : def);
    };
    for (const Vec3& v : other.vertices) vertices.push_back(v + offset);
    fill(normals, other.normals, Vec3{});
    fill(uvs, other.uvs, Vec2{});
    fill(colors, other.colors, Color{});
    fill(motionWeights, other.motionWeights, 0.0f);
    for (uint32_t i : other.indices) indices.push_back(base + i);
    MarkDirty();
}

// --- library ---

namespace {

struct LibraryState {
    std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes;
    bool builtIns = false;
};

LibraryState& Library() {
    static LibraryState state;
    return state;
}

void EnsureBuiltIns() {
    LibraryState& lib = Library();
    if (lib.builtIns) return;
    lib.builtIns = true;
    auto put = [&](const char* name, Mesh m) { lib.meshes.emplace(name, std::make_shared<Mesh>(std::move(m))); };
    put("box", MeshBuilder::Box({1, 1, 1}));
    put("sphere", MeshBuilder::Sphere(0.5f));
    put("cylinder", MeshBuilder::Cylinder(0.5f, 2));
    put("capsule", MeshBuilder::Capsule(0.5f, 2));
    put("plane", MeshBuilder::Plane(10, 10, 10, 10));
    put("quad", MeshBuilder::Quad(1, 1));
    put("figure", MeshBuilder::Figure());
}

}  // namespace

std::shared_ptr<Mesh> MeshLibrary::Add(std::string name, Mesh mesh) {
    EnsureBuiltIns();
    auto p = std::make_shared<Mesh>(std::move(mesh));
    Library().meshes[std::move(name)] = p;
    return p;
}

std::shared_ptr<Mesh> MeshLibrary::Find(std::string_view name) {
    EnsureBuiltIns();
    auto& meshes = Library().meshes;
    auto it = meshes.find(name);
    return it == meshes.end() ? nullptr : it->second;
}

void MeshLibrary::Reset() {
    Library().meshes.clear();
    Library().builtIns = false;
}

// --- builders ---

namespace {

// Appends a triangle wound clockwise as seen from the side `outward` points to: for a, b, c in
// that order, Cross(b - a, c - a) then points along `outward`.
void Triangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, const Vec3& outward) {
    const Vec3 n = Cross(m.vertices[b] - m.vertices[a], m.vertices[c] - m.vertices[a]);
    if (n.SqrLength() < 1e-14f) return;  // collapsed at a pole
    if (Dot(n, outward) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

uint32_t Vertex(Mesh& m, const Vec3& p, Vec2 uv) {
    m.vertices.push_back(p);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

// One rectangle facing `normal`, centred on `centre`; `up` is a direction in its plane, and the
// half sizes run along Cross(normal, up) (the viewer's right) and `up`.
void Face(Mesh& m, const Vec3& centre, const Vec3& normal, const Vec3& up, float halfRight, float halfUp) {
    const Vec3 r = Cross(normal, up) * halfRight;
    const Vec3 u = up * halfUp;
    const uint32_t bl = Vertex(m, centre - r - u, {0, 0});
    const uint32_t tl = Vertex(m, centre - r + u, {0, 1});
    const uint32_t tr = Vertex(m, centre + r + u, {1, 1});
    const uint32_t br = Vertex(m, centre + r - u, {1, 0});
    m.indices.insert(m.indices.end(), {bl, tl, tr, bl, tr, br});
}

// Four vertices a face, so each face has uvs of its own.
void BoxFaces(Mesh& m, const Vec3& centre, const Vec3& size) {
    const Vec3 h = size * 0.5f;
    Face(m, centre + Vec3{h.x, 0, 0}, {1, 0, 0}, {0, 1, 0}, h.z, h.y);
    Face(m, centre - Vec3{h.x, 0, 0}, {-1, 0, 0}, {0, 1, 0}, h.z, h.y);
    Face(m, centre + Vec3{0, 0, h.z}, {0, 0, 1}, {0, 1, 0}, h.x, h.y);
    Face(m, centre - Vec3{0, 0, h.z}, {0, 0, -1}, {0, 1, 0}, h.x, h.y);
    Face(m, centre + Vec3{0, h.y, 0}, {0, 1, 0}, {0, 0, 1}, h.x, h.z);
    Face(m, centre - Vec3{0, h.y, 0}, {0, -1, 0}, {0, 0, 1}, h.x, h.z);
}

// A surface of revolution about the y axis through the profile points (radius, height), from
// bottom to top, with `segments` around; seam vertices are doubled so the uvs wrap cleanly.
void Revolve(Mesh& m, const std::vector<Vec2>& profile, int segments, const Vec3& axisPoint = {}) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    const int rows = static_cast<int>(profile.size());
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j <= segments; ++j) {
            const float a = 2 * math::Pi * static_cast<float>(j) / static_cast<float>(segments);
            const Vec3 p{profile[i].x * std::sin(a), profile[i].y, profile[i].x * std::cos(a)};
            Vertex(m, p + axisPoint,
                   {static_cast<float>(j) / static_cast<float>(segments),
                    static_cast<float>(i) / static_cast<float>(rows - 1)});
        }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (int i = 0; i + 1 < rows; ++i)
        for (int j = 0; j < segments; ++j) {
            const uint32_t a = base + static_cast<uint32_t>(i) * stride + static_cast<uint32_t>(j);
            const uint32_t b = a + 1, c = a + stride, d = c + 1;
            // Outward is the profile's normal turned about the axis: (dy, -dr) in the
            // (radial, up) plane, for a profile that runs upward.
            const Vec3 mid = (m.vertices[a] + m.vertices[d]) * 0.5f - axisPoint;
            const Vec3 radial = Vec3{mid.x, 0, mid.z}.Normalized();
            const float dr = profile[i + 1].x - profile[i].x;
            const float dy = profile[i + 1].y - profile[i].y;
            const Vec3 out = radial * dy + Vec3{0, -dr, 0};
            Triangle(m, a, c, d, out);
            Triangle(m, a, d, b, out);
        }
}

// A flat disc at height y facing up (or down).
void Cap(Mesh& m, float radius, float y, int segments, bool up) {
    const uint32_t centre = Vertex(m, {0, y, 0}, {0.5f, 0.5f});
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (int j = 0; j < segments; ++j) {
        const float a = 2 * math::Pi * static_cast<float>(j) / static_cast<float>(segments);
        Vertex(m, {radius * std::sin(a), y, radius * std::cos(a)},
               {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)});
    }
    for (int j = 0; j < segments; ++j) {
        const uint32_t a = first + static_cast<uint32_t>(j);
        const uint32_t b = first + static_cast<uint32_t>((j + 1) % segments);
        Triangle(m, centre, a, b, {0, up ? 1.0f : -1.0f, 0});
    }
}

}  // namespace

namespace MeshBuilder {

Mesh Box(const Vec3& size) {
    Mesh m;
    BoxFaces(m, {}, size);
    m.RecalculateNormals();
    return m;
}

Mesh Sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = math::Pi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({radius * std::sin(t), -radius * std::cos(t)});
    }
    Mesh m;
    Revolve(m, profile, segments);
    m.RecalculateNormals();
    return m;
}

Mesh Cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Mesh m;
    Revolve(m, {{radius, -height / 2}, {radius, height / 2}}, segments);
    Cap(m, radius, height / 2, segments, true);
    Cap(m, radius, -height / 2, segments, false);
    m.RecalculateNormals();
    return m;
}

Mesh Capsule(float radius, float height, int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    const float half = std::max(height / 2 - radius, 0.0f);
    std::vector<Vec2> profile;
    for (int i = 0; i <= capRings; ++i) {
        const float t = 0.5f * math::Pi * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({radius * std::sin(t), -half - radius * std::cos(t)});
    }
    for (int i = 0; i <= capRings; ++i) {
        const float t = 0.5f * math::Pi * static_cast<float>(i) / static_cast<float>(capRings);
        profile.push_back({radius * std::cos(t), half + radius * std::sin(t)});
    }
    Mesh m;
    Revolve(m, profile, segments);
    m.RecalculateNormals();
    return m;
}

Mesh Plane(float width, float depth, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh m;
    for (int k = 0; k <= cellsZ; ++k)
        for (int i = 0; i <= cellsX; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(cellsX);
            const float v = static_cast<float>(k) / static_cast<float>(cellsZ);
            Vertex(m, {(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {u, v});
        }
    const auto stride = static_cast<uint32_t>(cellsX + 1);
    for (int k = 0; k < cellsZ; ++k)
        for (int i = 0; i < cellsX; ++i) {
            const uint32_t a = static_cast<uint32_t>(k) * stride + static_cast<uint32_t>(i);
            Triangle(m, a, a + stride, a + stride + 1, {0, 1, 0});
            Triangle(m, a, a + stride + 1, a + 1, {0, 1, 0});
        }
    m.RecalculateNormals();
    return m;
}

Mesh Quad(float width, float height) {
    Mesh m;
    Face(m, {}, {0, 0, -1}, {0, 1, 0}, width / 2, height / 2);
    m.RecalculateNormals();
    return m;
}

Mesh Figure() {
    // Blocks sharing their corners: the faces shade flat without normals, so eight vertices a
    // block do, which keeps a crowd of thousands cheap to transform.
    Mesh m;
    auto block = [&](const Vec3& centre, const Vec3& size, const Color& c, bool openBottom, bool openTop, bool hands) {
        const auto base = static_cast<uint32_t>(m.vertices.size());
        const Vec3 h = size * 0.5f;
        for (int i = 0; i < 8; ++i) {
            const Vec3 p{centre.x + ((i & 1) ? h.x : -h.x), centre.y + ((i & 2) ? h.y : -h.y),
                         centre.z + ((i & 4) ? h.z : -h.z)};
            Vertex(m, p, {0, 0});
            m.colors.push_back(c);
            m.motionWeights.push_back(hands && !(i & 2) ? 1.0f : 0.0f);
        }
        // Corner i has x from bit 0, y from bit 1, z from bit 2; each face as two triangles.
        const uint32_t faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        const Vec3 normals[6] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
        for (int f = 0; f < 6; ++f) {
            if ((f == 2 && openBottom) || (f == 3 && openTop)) continue;
            const uint32_t* q = faces[f];
            Triangle(m, base + q[0], base + q[1], base + q[2], normals[f]);
            Triangle(m, base + q[0], base + q[2], base + q[3], normals[f]);
        }
    };
    const Color shirt{1, 1, 1, 1}, skin{1.0f, 0.86f, 0.72f, 1};
    // Body (legs and torso in one block) and head; their undersides never show.
    block({0, 0.675f, 0}, {0.44f, 1.35f, 0.26f}, shirt, true, false, false);
    block({0, 1.55f, 0}, {0.26f, 0.28f, 0.26f}, skin, true, false, false);
    // Arms hang from the shoulders; the hands' end takes the motion, so a raised arm swings up
    // past the shoulder. Their tops sit against the shoulder line and stay hidden.
    for (float side : {-1.0f, 1.0f}) block({side * 0.28f, 1.05f, 0}, {0.1f, 0.6f, 0.1f}, shirt, false, true, true);
    m.RecalculateNormals();
    return m;
}

}  // namespace MeshBuilder

}  // namespace eng
