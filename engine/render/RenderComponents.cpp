// The drawable components' small behaviours, and their scene names and fields.
#include "engine/render/RenderComponents.h"

#include <atomic>

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/VirtualJoystick.h"

namespace eng {

namespace detail {
// A camera's viewport is written in scene files as [x, y, width, height], each 0..1 like a
// colour's channels, and read through the colour reader.
template <>
struct FieldTraits<Rect> {
    static void Describe(FieldDesc& d) { d.kind = FieldKind::Color; }
    static void Assign(Rect& out, const FieldValue& v) {
        const Color c = std::get<Color>(v.v);
        out = {c.r, c.g, c.b, c.a};
    }
};
}  // namespace detail

namespace {
uint64_t NextInstanceVersion() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

Mesh* MeshFilter::Get() const {
    if (own) return own.get();
    return MeshLibrary::Find(mesh).get();
}

Mesh* MeshFilter::MutableMesh() {
    if (!own) {
        const std::shared_ptr<Mesh> shared = MeshLibrary::Find(mesh);
        if (!shared) return nullptr;
        own = std::make_shared<Mesh>(*shared);
    }
    return own.get();
}

void InstancedMesh::MarkDirty() { version_ = NextInstanceVersion(); }

void RegisterRenderComponents() {
    ComponentRegistry::Register<MeshFilter>("MeshFilter").Field("mesh", &MeshFilter::mesh);
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer")
        .Field("material", &MeshRenderer::material)
        .Field("color", &MeshRenderer::color)
        .Field("enabled", &MeshRenderer::enabled)
        .Field("castsShadow", &MeshRenderer::castsShadow);
    ComponentRegistry::Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("enabled", &Camera::enabled)
        .Field("clearColor", &Camera::clearColor)
        .Field("clearDepthOnly", &Camera::clearDepthOnly)
        .Field("viewport", &Camera::viewport);
    ComponentRegistry::Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambient", &Light::ambient)
        .Field("enabled", &Light::enabled);
    ComponentRegistry::Register<InstancedMesh>("InstancedMesh")
        .Field("mesh", &InstancedMesh::mesh)
        .Field("material", &InstancedMesh::material)
        .Field("motion", &InstancedMesh::motion)
        .Field("motionSpeed", &InstancedMesh::motionSpeed)
        .Field("enabled", &InstancedMesh::enabled);
    ComponentRegistry::Register<BlobShadow>("BlobShadow")
        .Field("radius", &BlobShadow::radius)
        .Field("opacity", &BlobShadow::opacity)
        .Field("groundHeight", &BlobShadow::groundHeight)
        .Field("enabled", &BlobShadow::enabled);
    ComponentRegistry::Register<CameraFollow>("CameraFollow")
        .Field("target", &CameraFollow::target)
        .Field("distance", &CameraFollow::distance)
        .Field("height", &CameraFollow::height)
        .Field("heightDamping", &CameraFollow::heightDamping)
        .Field("rotationDamping", &CameraFollow::rotationDamping)
        .Field("followHeading", &CameraFollow::followHeading);
    ComponentRegistry::Register<VirtualJoystick>("VirtualJoystick")
        .Field("control", &VirtualJoystick::control)
        .Field("radius", &VirtualJoystick::radius)
        .Field("anchor", &VirtualJoystick::anchor)
        .Field("offset", &VirtualJoystick::offset)
        .Field("baseTexture", &VirtualJoystick::baseTexture)
        .Field("knobTexture", &VirtualJoystick::knobTexture)
        .Field("color", &VirtualJoystick::color)
        .Field("layer", &VirtualJoystick::layer);
}

}  // namespace eng
