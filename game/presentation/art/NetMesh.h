// A goal's net as a mesh of the object's own: built when the object is created, so that a net
// behaviour can read and move its vertices without touching the other goal's net.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class NetMesh : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<NetMesh> type);
    // The net's box behind the goal line, in the goal's own space: depth toward +x, half the
    // width along z, and the height of its roof. A cell is one square of the mesh (and of the
    // grid picture).
    float depth = 2.15f;
    float halfWidth = 3.67f;
    float height = 2.39f;
    float cell = 0.25f;

protected:
    // Gives the object a MeshFilter holding the net and a MeshRenderer with the "Net" material,
    // unless it already has them.
    void OnCreated() override;
};

}  // namespace game
