// Making a net's own mesh.
#include "game/presentation/art/NetMesh.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderComponents.h"
#include "game/presentation/art/StadiumArt.h"

namespace game {

// Builds a net mesh from the component's four dimensions when its object is created and gives it
// to that object's filter, adding whichever of the filter and renderer is missing.
void NetMesh::OnCreated() {
    eng::GameObject& self = Owner();
    auto* filter = self.GetComponent<eng::MeshFilter>();
    if (!filter) filter = &self.AddComponent<eng::MeshFilter>();
    filter->own = std::make_shared<eng::Mesh>(art::BuildNetMesh(depth, halfWidth, height, cell));
    auto* renderer = self.GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = &self.AddComponent<eng::MeshRenderer>();
    // A material already named on the renderer is kept, while the shadow setting below is
    // overwritten either way.
    if (renderer->material.empty()) renderer->material = "Net";
    renderer->castsShadow = false;
}

void NetMesh::Describe(eng::TypeBuilder<NetMesh> type) {
    type.Field("depth", &NetMesh::depth)
        .Field("halfWidth", &NetMesh::halfWidth)
        .Field("height", &NetMesh::height)
        .Field("cell", &NetMesh::cell);
}

}  // namespace game
