// GPU copies of meshes and textures, keyed by what they copy and re-sent when its version moves.
// An entry nobody has drawn for a few seconds is freed. GL objects are plain ids here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/math/Vec3.h"

namespace eng {

struct Mesh;
struct RenderStats;

class GpuCache {
public:
    // Vertex layout shared by every mesh: position, normal, uv, colour, motion weight. A smooth
    // mesh's normals are its own; a flat mesh's are its faces', a corner copied for each plane
    // it lies in, so that flat faces are lit at their vertices.
    static constexpr int kVertexFloats = 13;

    struct MeshEntry {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int indexCount = 0;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
        // Bounding sphere in the mesh's own space, for culling.
        Vec3 centre;
        float radius = 0;
    };

    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // The GPU copy of `mesh`, made or refreshed as needed; null for a mesh with no triangles.
    const MeshEntry* GetMesh(const Mesh& mesh, RenderStats& stats);
    // The texture of that library name, or 0 when there is none.
    unsigned GetTexture(std::string_view name, RenderStats& stats);
    // The size of a texture GetTexture (or White) handed out, as uploaded; false for other ids.
    // Asked instead of the library, whose pixels may be gone once they are uploaded.
    bool TextureSize(unsigned id, int& width, int& height) const;
    // A 1 x 1 white texture for untextured drawing.
    unsigned White();

    // Starts a frame: entries unused for a while are freed.
    void BeginFrame();
    uint64_t Frame() const { return frame_; }
    void Release();

private:
    struct TextureEntry {
        unsigned id = 0;
        uint64_t version = 0;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<std::string, TextureEntry> textures_;
    // Width and height of every live texture, by id.
    std::unordered_map<unsigned, std::pair<int, int>> sizes_;
    unsigned white_ = 0;
    uint64_t frame_ = 0;
};

}  // namespace eng
