// Bulging the net round the ball, and letting go of it.
#include "game/restarts/Goal_Script.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "game/core/Tags.h"

namespace game {

using eng::Vec3;

// Deforms the net from a stored rest shape and undoes it again. The rest vertices and normals are
// taken once here; each trigger callback with the net ball then rebuilds the mesh from them, and
// raises the ball's drag if a vertex moved. Release restores both, called when the ball leaves or
// when the step counter shows that the callbacks have stopped.
void Goal_Script::OnFirstFrame() {
    arrayOriginalVertices.clear();
    normals_.clear();
    // A volume placed in a goal without naming its net takes the goal's "Net".
    if (!red)
        if (eng::Transform* goal = GetTransform().Parent())
            if (eng::Transform* net = goal->Find("Net")) red = net->Owner().GetComponent<eng::MeshFilter>();
    eng::MeshFilter* filter = red.Get();
    eng::Mesh* mesh = filter ? filter->MutableMesh() : nullptr;
    if (!mesh) return;
    arrayOriginalVertices = mesh->vertices;
    if (mesh->normals.size() == mesh->vertices.size()) {
        normals_ = mesh->normals;
    } else {
        // Works on a copy, so the recalculated normals serve only the side test and the net's own
        // mesh keeps what it had.
        eng::Mesh faces = *mesh;
        faces.RecalculateNormals();
        normals_ = faces.normals;
    }
}

void Goal_Script::OnPhysicsStep() {
    ++step_;
    // After a last press at step 10, step 11 tests 10 < 10 and holds on; step 12 tests 10 < 11 and
    // releases.
    if (slowed_ && lastPress_ < step_ - 1) Release();
}

void Goal_Script::OnTriggerStay(eng::Collider& other) {
    if (other.Owner().tag != tags::NetBall) return;
    eng::MeshFilter* filter = red.Get();
    eng::Mesh* mesh = filter ? filter->MutableMesh() : nullptr;
    if (!mesh) return;
    const size_t n = std::min(mesh->vertices.size(), arrayOriginalVertices.size());
    if (normals_.size() < n) return;
    lastPress_ = step_;

    const eng::Transform& net = filter->GetTransform();
    const Vec3 ball = other.GetTransform().Position();
    const Vec3 local = net.InverseTransformPoint(ball);
    std::vector<Vec3> vertices = mesh->vertices;
    bool pressed = false;
    for (size_t i = 0; i < n; ++i) {
        const Vec3 o = arrayOriginalVertices[i];
        // Measured in world space, so Reach ignores the net's scale, while the offset below stays
        // in mesh coordinates.
        const float e = eng::Distance(net.TransformPoint(o), ball);
        const Vec3 v = local - o;
        if (e < Reach && eng::Dot(v, normals_[i]) > 0) {
            // Starts from the rest position, so repeated steps do not add up. In an unscaled net a
            // vertex 1.9 away covers half its gap, one 0.9 away lands on the ball's centre, and
            // one 0.4 away goes twice the gap.
            vertices[i] = o + v / (e + Soften);
            pressed = true;
        } else {
            vertices[i] = o;
        }
    }
    mesh->vertices = std::move(vertices);
    mesh->MarkDirty();

    if (!pressed) return;
    if (eng::Rigidbody* body = other.AttachedRigidbody()) {
        // Only the first press saves the drag; a later one would save NetDrag as the ball's own.
        if (!slowed_) {
            slowed_ = body;
            ownDrag_ = body->drag;
        }
        body->drag = NetDrag;
    }
}

void Goal_Script::OnTriggerExit(eng::Collider& other) {
    if (other.Owner().tag == tags::NetBall) Release();
}

void Goal_Script::Release() {
    if (eng::Rigidbody* body = slowed_.Get()) body->drag = ownDrag_;
    slowed_ = nullptr;
    eng::MeshFilter* filter = red.Get();
    eng::Mesh* mesh = filter ? filter->MutableMesh() : nullptr;
    // Rest vertices are written back only to a mesh of the same size; the drag has been restored
    // by then either way.
    if (!mesh || mesh->vertices.size() != arrayOriginalVertices.size()) return;
    mesh->vertices = arrayOriginalVertices;
    mesh->MarkDirty();
}

void Goal_Script::Describe(eng::TypeBuilder<Goal_Script> type) { type.Field("red", &Goal_Script::red); }

}  // namespace game
