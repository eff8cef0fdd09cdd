// Uploading meshes and textures, and freeing what is no longer drawn.
#include "engine/render/GpuCache.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {
// About five seconds at 60 frames a second.
constexpr uint64_t kUnusedFrames = 300;
// Two faces whose normals agree this closely light a shared corner alike (well under one step
// of an 8-bit colour apart), so the corner is uploaded once for both.
constexpr float kSamePlane = 0.999999f;
constexpr uint32_t kNoCopy = 0xFFFFFFFFu;

// Flat shading is lit at the vertices with each face's own normal, so a corner shared by faces
// that are not in one plane is uploaded once per plane. Rewrites `indices` to the copies; fills
// `source` (the mesh vertex each uploaded vertex copies, the mesh's own first and in order) and
// `normals`. A face with no area keeps its corners as they are and lights nothing.
void FaceNormals(const std::vector<Vec3>& vertices, std::vector<uint32_t>& indices, std::vector<uint32_t>& source,
                 std::vector<Vec3>& normals) {
    const size_t n = vertices.size();
    source.resize(n);
    for (uint32_t i = 0; i < n; ++i) source[i] = i;
    normals.assign(n, Vec3{});
    std::vector<bool> given(n, false);
    // Each vertex's next copy with another normal, as a chain.
    std::vector<uint32_t> nextCopy(n, kNoCopy);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3& p0 = vertices[indices[t]];
        const Vec3 cross = Cross(vertices[indices[t + 1]] - p0, vertices[indices[t + 2]] - p0);
        const float len = cross.Length();
        if (!(len > 0)) continue;
        const Vec3 face = cross / len;
        for (size_t corner = t; corner < t + 3; ++corner) {
            uint32_t v = indices[corner];
            if (!given[v]) {
                given[v] = true;
                normals[v] = face;
                continue;
            }
            // The eye decides which way a flat face is lit, so a face and its reverse share.
            while (std::fabs(Dot(normals[v], face)) < kSamePlane && nextCopy[v] != kNoCopy) v = nextCopy[v];
            if (std::fabs(Dot(normals[v], face)) < kSamePlane) {
                const auto copy = static_cast<uint32_t>(source.size());
                source.push_back(source[v]);
                normals.push_back(face);
                nextCopy.push_back(kNoCopy);
                nextCopy[v] = copy;
                v = copy;
            }
            indices[corner] = v;
        }
    }
}
}  // namespace

GpuCache::~GpuCache() { Release(); }

void GpuCache::Release() {
    for (auto& [m, e] : meshes_) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.vbo);
        glDeleteBuffers(1, &e.ibo);
    }
    meshes_.clear();
    for (auto& [n, e] : textures_) glDeleteTextures(1, &e.id);
    textures_.clear();
    if (white_) glDeleteTextures(1, &white_);
    white_ = 0;
    sizes_.clear();
}

void GpuCache::BeginFrame() {
    ++frame_;
    // The map is keyed by address: an entry whose mesh is gone is never looked at again and
    // only waits here to be freed.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (frame_ - it->second.lastFrame > kUnusedFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastFrame > kUnusedFrames) {
            glDeleteTextures(1, &it->second.id);
            sizes_.erase(it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

const GpuCache::MeshEntry* GpuCache::GetMesh(const Mesh& mesh, RenderStats& stats) {
    if (mesh.indices.size() < 3 || mesh.vertices.empty()) return nullptr;
    MeshEntry& e = meshes_[&mesh];
    e.lastFrame = frame_;
    if (e.vao && e.version == mesh.Version()) return &e;

    const size_t n = mesh.vertices.size();
    Vec3 lo = mesh.vertices[0], hi = mesh.vertices[0];
    for (const Vec3& p : mesh.vertices) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    e.centre = (lo + hi) * 0.5f;
    e.radius = 0;
    for (const Vec3& p : mesh.vertices) e.radius = std::max(e.radius, (p - e.centre).SqrLength());
    e.radius = std::sqrt(e.radius);

    // Indices past the vertex array would read outside the buffer: such triangles are dropped.
    std::vector<uint32_t> indices;
    indices.reserve(mesh.indices.size());
    for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const uint32_t a = mesh.indices[t], b = mesh.indices[t + 1], c = mesh.indices[t + 2];
        if (a < n && b < n && c < n) indices.insert(indices.end(), {a, b, c});
    }

    // Which mesh vertex each uploaded vertex copies, and the normal it carries.
    std::vector<uint32_t> source;
    std::vector<Vec3> normals;
    if (mesh.smooth && !mesh.normals.empty()) {
        source.resize(n);
        for (uint32_t i = 0; i < n; ++i) source[i] = i;
        normals.assign(n, Vec3{});
        std::copy_n(mesh.normals.begin(), std::min(n, mesh.normals.size()), normals.begin());
    } else {
        FaceNormals(mesh.vertices, indices, source, normals);
    }

    std::vector<float> data(source.size() * kVertexFloats);
    for (size_t i = 0; i < source.size(); ++i) {
        const uint32_t k = source[i];
        float* v = &data[i * kVertexFloats];
        const Vec3& p = mesh.vertices[k];
        const Vec3& nrm = normals[i];
        const Vec2 uv = k < mesh.uvs.size() ? mesh.uvs[k] : Vec2{};
        const Color c = k < mesh.colors.size() ? mesh.colors[k] : Color{};
        const float w = k < mesh.motionWeights.size() ? mesh.motionWeights[k] : 0.0f;
        const float values[kVertexFloats] = {p.x, p.y, p.z, nrm.x, nrm.y, nrm.z, uv.x, uv.y, c.r, c.g, c.b, c.a, w};
        std::copy(std::begin(values), std::end(values), v);
    }

    if (!e.vao) {
        glGenVertexArrays(1, &e.vao);
        glGenBuffers(1, &e.vbo);
        glGenBuffers(1, &e.ibo);
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ibo);
        const GLsizei stride = kVertexFloats * sizeof(float);
        const int sizes[] = {3, 3, 2, 4, 1};
        size_t offset = 0;
        for (GLuint a = 0; a < 5; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<const void*>(offset * sizeof(float)));
            offset += static_cast<size_t>(sizes[a]);
        }
    } else {
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
    }
    // A mesh that changes every frame (the net) is better off in a stream buffer.
    const GLenum usage = e.version ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 usage);
    glBindVertexArray(0);
    e.indexCount = static_cast<int>(indices.size());
    e.version = mesh.Version();
    ++stats.uploads;
    return e.indexCount ? &e : nullptr;
}

unsigned GpuCache::GetTexture(std::string_view name, RenderStats& stats) {
    if (name.empty()) return 0;
    // Up to date: the library's pixels are not needed (and may be gone).
    const uint64_t version = TextureLibrary::Version(name);
    if (!version) return 0;
    if (auto it = textures_.find(std::string(name));
        it != textures_.end() && it->second.id && it->second.version == version) {
        it->second.lastFrame = frame_;
        return it->second.id;
    }
    const TextureLibrary::Entry lib = TextureLibrary::FindEntry(name);
    if (!lib.image) return 0;
    TextureEntry& e = textures_[std::string(name)];
    e.lastFrame = frame_;
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Mip-maps keep a texture smooth when it is drawn smaller than it is (distant kits, a
    // small window); the samplers choose the filtering and the wrapping. The levels are made
    // here, each from the one before, and only two are held at a time.
    const Image* level = lib.image.get();
    Image smaller;
    const int levels = MipLevelCount(level->width, level->height);
    for (int i = 0; i < levels; ++i) {
        if (i > 0) {
            smaller = NextMipLevel(*level);
            level = &smaller;
        }
        glTexImage2D(GL_TEXTURE_2D, i, GL_RGBA8, level->width, level->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level->rgba.data());
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    e.version = lib.version;
    sizes_[e.id] = {lib.image->width, lib.image->height};
    ++stats.uploads;
    TextureLibrary::LetGoOfPixels(name);
    return e.id;
}

unsigned GpuCache::White() {
    if (!white_) {
        const uint8_t px[4] = {255, 255, 255, 255};
        glGenTextures(1, &white_);
        glBindTexture(GL_TEXTURE_2D, white_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        glGenerateMipmap(GL_TEXTURE_2D);
        sizes_[white_] = {1, 1};
    }
    return white_;
}

bool GpuCache::TextureSize(unsigned id, int& width, int& height) const {
    const auto it = sizes_.find(id);
    if (it == sizes_.end()) return false;
    width = it->second.first;
    height = it->second.second;
    return true;
}

}  // namespace eng
