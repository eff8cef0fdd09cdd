// The 3D part of the renderer: one camera's view of the world. The instanced crowds first, then
// the opaque meshes, then the background (the sky, the ground round the pitch) where they left it
// showing, then the shadows on the ground, then the see-through meshes from back to front.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Camera;
class GpuCache;
class World;
struct RenderStats;

class SceneDrawer {
public:
    SceneDrawer();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    bool Initialise(std::string& error);
    // Draws into `camera`'s part of the bound width x height target; `time` drives the crowds.
    void Draw(const Camera& camera, const World& world, int width, int height, float time, GpuCache& cache,
              RenderStats& stats);
    // Frees instance buffers nobody drew for a while.
    void BeginFrame(uint64_t frame);
    void Release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
