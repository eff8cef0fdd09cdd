// Camera matrices and the screen <-> world mappings.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace eng {

namespace detail {
// A camera's viewport is written in scene files as [x, y, width, height], each 0..1 like a
// colour's channels, and read through the colour reader.
template <>
struct FieldTraits<Rect> {
    static void Describe(FieldDesc& d) { d.kind = FieldKind::Color; }
    static void Assign(Rect& out, const FieldValue& v) {
        // The four colour channels stand in for the rectangle in order, so [0.5, 0, 0.5, 1]
        // becomes x 0.5, y 0, width 0.5, height 1. std::get throws if the value holds another
        // alternative.
        const Color c = std::get<Color>(v.v);
        out = {c.r, c.g, c.b, c.a};
    }
};
}  // namespace detail

// The checks short-circuit, so Owner() is reached only after this component has passed IsAlive().
bool Camera::IsDrawing() const { return enabled && IsAlive() && Owner().IsAlive() && Owner().ActiveInHierarchy(); }

// Rounds the edges and subtracts, rather than rounding the size, so neighbouring viewports meet
// without a gap or overlap. At width 101, halves split at 0.5 share the edge 51 and get widths 51
// and 50. A viewport reaching outside 0..1 is cut off, not shifted, and a negative size gives an
// empty rectangle.
Rect Camera::PixelRect(int w, int h) const {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float x0 = math::Clamp01(viewport.x) * fw, y0 = math::Clamp01(viewport.y) * fh;
    const float x1 = math::Clamp01(viewport.x + viewport.width) * fw;
    const float y1 = math::Clamp01(viewport.y + viewport.height) * fh;
    return {std::round(x0), std::round(y0), std::max(0.0f, std::round(x1) - std::round(x0)),
            std::max(0.0f, std::round(y1) - std::round(y0))};
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    return Mat4::View(t.Position(), t.Rotation());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
    // Keeps near above zero and far beyond near, so the depth range never collapses, whatever the
    // fields hold.
    const float nearC = std::max(nearClip, 1e-4f);
    const float farC = std::max(farClip, nearC * 1.001f);
    return Mat4::Perspective(math::Clamp(fieldOfView, 1, 179), aspect > 0 ? aspect : 1, nearC, farC);
}

Rect Camera::ScreenArea() const { return PixelRect(Screen::Width(), Screen::Height()); }

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Rect area = ScreenArea();
    const float aspect = area.height > 0 ? area.width / area.height : 1;
    const Vec3 cam = ViewMatrix().MultiplyPoint3x4(world);
    float w = 0;
    const Vec3 ndc = ProjectionMatrix(aspect).MultiplyPoint(cam, &w);
    // x and y go from -1..1 to 0..1, while z is the camera-space z, not the projected depth.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, cam.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Rect area = ScreenArea();
    const Vec3 v = WorldToViewportPoint(world);
    return {area.x + v.x * area.width, area.y + v.y * area.height, v.z};
}

// Undoes the projection without inverting a matrix, so the field-of-view clamp and aspect must
// match ProjectionMatrix. At 90 degrees tanHalf is 1; with aspect 2, the right edge (nx = 1) at
// mid-height gives Forward + 2 * Right. An area without size looks straight ahead.
CameraRay Camera::ScreenPointToRay(Vec2 screen) const {
    const Rect area = ScreenArea();
    const float aspect = area.height > 0 ? area.width / area.height : 1;
    const float nx = area.width > 0 ? (screen.x - area.x) / area.width * 2 - 1 : 0;
    const float ny = area.height > 0 ? (screen.y - area.y) / area.height * 2 - 1 : 0;
    const float tanHalf = std::tan(math::Clamp(fieldOfView, 1, 179) * math::Deg2Rad * 0.5f);
    const Transform& t = GetTransform();
    const Vec3 dir = t.Forward() + t.Right() * (nx * tanHalf * aspect) + t.Up() * (ny * tanHalf);
    return {t.Position(), dir.Normalized()};
}

std::vector<Camera*> Camera::Drawing(const World& world) {
    std::vector<Camera*> out;
    for (Camera* c : world.FindAllComponents<Camera>())
        if (c->enabled) out.push_back(c);
    // Lowest depth comes first; the stable sort keeps cameras of equal depth in the order they
    // were found.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

// A tag match beats a name match at any depth; within each pass the lowest depth wins. Null means
// no engine context or no enabled camera.
Camera* Camera::Main() {
    EngineContext* e = EngineContext::CurrentOrNull();
    if (!e) return nullptr;
    std::vector<Camera*> drawing = Drawing(e->GetWorld());
    for (Camera* c : drawing)
        if (c->Owner().tag == "MainCamera") return c;
    for (Camera* c : drawing)
        if (c->Owner().name == "Main Camera") return c;
    return drawing.empty() ? nullptr : drawing.front();
}

void Camera::Describe(eng::TypeBuilder<Camera> type) {
    type.Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("depth", &Camera::depth)
        .Field("enabled", &Camera::enabled)
        .Field("clearColor", &Camera::clearColor)
        .Field("clearDepthOnly", &Camera::clearDepthOnly)
        .Field("viewport", &Camera::viewport);
}

}  // namespace eng
