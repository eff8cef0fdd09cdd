// The drawable components: a mesh on an object and how to draw it, the light, crowds of
// instanced figures and blob shadows. They hold data only; the renderer reads them each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

// Which mesh an object shows: a library mesh by name, or a mesh of its own.
class MeshFilter : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MeshFilter> type);
    // MeshLibrary name.
    std::string mesh;
    // A per-object mesh (a goal net that bulges); when set it wins over `mesh`.
    std::shared_ptr<Mesh> own;

    // The mesh drawn, or null when the name is unknown.
    Mesh* Get() const;
    // The object's own mesh, made on first call as a copy of the library mesh, so that changing
    // its vertices changes this object only. Null when there is nothing to copy.
    Mesh* MutableMesh();
};

// Draws the object's MeshFilter mesh with a material.
class MeshRenderer : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MeshRenderer> type);
    // MaterialLibrary name; empty draws plain white.
    std::string material;
    // Multiplies the material's colour (and alpha).
    Color color{1, 1, 1, 1};
    bool enabled = true;
    // The light casts the mesh's shape onto the ground (y = 0) as a flat shadow, when the mesh
    // stands on or above the ground (the ground itself and what lies in it cast none).
    bool castsShadow = true;
};

// The directional light of the scene: it shines along its object's forward axis. The first
// enabled one lights every camera's view; with none, a soft light falls steeply from above.
class Light : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Light> type);
    Color color{1, 1, 1, 1};
    float intensity = 1;
    // Added to every lit surface, whatever its facing.
    Color ambient{0.45f, 0.45f, 0.5f, 1};
    bool enabled = true;
};

// Thousands of copies of one mesh in a few draw calls (the crowd). Instances are placed in the
// object's own space. Each may move with the batch's `motion`: the figure bobs up, and vertices
// with motion weight (the hands of MeshBuilder::Figure) rise, by an amount that swings with time
// and the instance's phase.
class InstancedMesh : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<InstancedMesh> type);
    struct Instance {
        Vec3 position;
        float yawDeg = 0;
        float scale = 1;
        Color color{1, 1, 1, 1};
        // Offset of this instance's motion cycle, in cycles (0..1 spreads a crowd out).
        float phase = 0;
    };

    std::string mesh = "figure";
    std::string material;
    std::vector<Instance> instances;
    // 0 still; 0.1 an idle sway; 0.5 applause; 1 jumping with arms up.
    float motion = 0;
    // Motion cycles per second.
    float motionSpeed = 1.5f;
    bool enabled = true;

    InstancedMesh() { MarkDirty(); }
    // Call after changing `instances`: the renderer re-uploads them when the version changes.
    // Versions are unique across all instanced meshes.
    void MarkDirty();
    uint64_t Version() const { return version_; }

private:
    uint64_t version_ = 0;
};

// A soft dark disc on the ground under the object; it fades as the object rises.
class BlobShadow : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<BlobShadow> type);
    float radius = 0.5f;
    float opacity = 0.5f;
    // World height of the ground under the object.
    float groundHeight = 0;
    bool enabled = true;
};

// Adds MeshFilter, MeshRenderer, Camera, Light, InstancedMesh, BlobShadow, CameraFollow and
// VirtualJoystick with their scene fields to the component registry. Call once at start-up,
// after RegisterEngineComponents and before any scene is read.
void RegisterRenderComponents();

}  // namespace eng
