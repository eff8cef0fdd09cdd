// The drawable components' small behaviours and scene descriptions, and the render area's list of
// types.
#include "engine/render/RenderComponents.h"

#include <atomic>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualJoystick.h"

namespace eng {

namespace {
// Resolves which mesh an object draws, gives it a private copy when something wants to edit it,
// and names the fields that scene files may set. A MeshFilter prefers its own mesh and otherwise
// looks its name up in the shared library on each call. Instanced batches take versions from one
// counter, so SceneDrawer finds changed instances by comparing numbers.
uint64_t NextInstanceVersion() {
    // Counting from 1 keeps 0 for SceneDrawer's new InstanceEntry, so a batch's first comparison
    // differs and uploads it.
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh* MeshFilter::Get() const {
    if (own) return own.get();
    // The temporary shared_ptr ends here, so the raw pointer lasts only while the library or
    // another holder keeps the mesh.
    return MeshLibrary::Find(mesh).get();
}

Mesh* MeshFilter::MutableMesh() {
    if (!own) {
        const std::shared_ptr<Mesh> shared = MeshLibrary::Find(mesh);
        if (!shared) return nullptr;
        // From here `own` wins in Get(), so later changes to `mesh` no longer show.
        own = std::make_shared<Mesh>(*shared);
    }
    return own.get();
}

void InstancedMesh::MarkDirty() { version_ = NextInstanceVersion(); }

void RegisterRenderComponents() {
    Register<MeshFilter>("MeshFilter");
    Register<MeshRenderer>("MeshRenderer");
    Register<Camera>("Camera");
    Register<Light>("Light");
    Register<InstancedMesh>("InstancedMesh");
    Register<BlobShadow>("BlobShadow");
    Register<CameraFollow>("CameraFollow");
    Register<VirtualJoystick>("VirtualJoystick");
}

void MeshFilter::Describe(eng::TypeBuilder<MeshFilter> type) { type.Field("mesh", &MeshFilter::mesh); }

void MeshRenderer::Describe(eng::TypeBuilder<MeshRenderer> type) {
    type.Field("material", &MeshRenderer::material)
        .Field("color", &MeshRenderer::color)
        .Field("enabled", &MeshRenderer::enabled)
        .Field("castsShadow", &MeshRenderer::castsShadow);
}

void Light::Describe(eng::TypeBuilder<Light> type) {
    type.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambient", &Light::ambient)
        .Field("enabled", &Light::enabled);
}

void InstancedMesh::Describe(eng::TypeBuilder<InstancedMesh> type) {
    // `instances` is not described, so code must fill it and then call MarkDirty().
    type.Field("mesh", &InstancedMesh::mesh)
        .Field("material", &InstancedMesh::material)
        .Field("motion", &InstancedMesh::motion)
        .Field("motionSpeed", &InstancedMesh::motionSpeed)
        .Field("enabled", &InstancedMesh::enabled);
}

void BlobShadow::Describe(eng::TypeBuilder<BlobShadow> type) {
    type.Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("groundHeight", &BlobShadow::groundHeight)
        .Field("enabled", &BlobShadow::enabled);
}

}  // namespace eng
