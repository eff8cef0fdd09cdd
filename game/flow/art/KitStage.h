// The little 3D stage behind the selection and kick-off screens: a camera, a light and a patch
// of grass, with the kit figures standing on it. The interface draws over it, so these screens
// leave the middle of the picture to the figures.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace game {

class KitStage : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<KitStage> type);
    // What the camera shows where the grass ends.
    eng::Color clearColor{0.07f, 0.12f, 0.2f, 1};
    float fieldOfView = 30;

    static constexpr const char* GrassMaterial = "StageGrass";
    static constexpr const char* BackdropMaterial = "StageBackdrop";

protected:
    void OnCreated() override;
};

}  // namespace game
