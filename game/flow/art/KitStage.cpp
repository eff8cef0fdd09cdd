// The kit stage: camera, light and grass.
#include "game/flow/art/KitStage.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "game/flow/art/ScreenArt.h"

namespace game {

// Sets up the whole stage once, when the component is created: the screen art first, then a camera
// on its own object, a light, the two stage materials, and the ground and backdrop that use them
// by name. Light, ground and backdrop are created without a parent, so moving the stage object
// moves the camera but leaves them where they are.
void KitStage::OnCreated() {
    art::MakeScreenArt();
    eng::GameObject& self = Owner();
    // A camera the scene already placed keeps its settings; fieldOfView and clearColor then have
    // no effect.
    if (!GetComponent<eng::Camera>()) {
        auto& camera = self.AddComponent<eng::Camera>();
        camera.fieldOfView = fieldOfView;
        camera.clearColor = clearColor;
    }
    eng::World& world = self.GetWorld();
    eng::GameObject& light = world.CreateObject("Stage Light");
    light.transform.SetEulerAngles({50, 30, 0});
    light.AddComponent<eng::Light>().intensity = 1.1f;

    // The library entry is changed through a reference, so anything else that uses this material
    // name gets the same look.
    eng::Material& grass = eng::MaterialLibrary::Get(GrassMaterial);
    grass.texture = art::StageGrass;
    grass.textureScale = {20, 20};
    eng::Material& backdrop = eng::MaterialLibrary::Get(BackdropMaterial);
    backdrop.texture = art::StageBackdrop;
    // Unlit, so the stage light does not shade the backdrop picture.
    backdrop.unlit = true;

    // The ground reaches far enough that its edge hides behind the backdrop.
    eng::GameObject& ground = world.CreateObject("Stage Grass");
    ground.transform.SetLocalScale({12, 1, 12});
    ground.AddComponent<eng::MeshFilter>().mesh = "plane";
    auto& groundLook = ground.AddComponent<eng::MeshRenderer>();
    groundLook.material = GrassMaterial;
    groundLook.castsShadow = false;

    eng::GameObject& stands = world.CreateObject("Stage Backdrop");
    stands.transform.SetPosition({0, 5.4f, 45});
    stands.transform.SetLocalScale({70, 24, 1});
    stands.AddComponent<eng::MeshFilter>().mesh = "quad";
    auto& standsLook = stands.AddComponent<eng::MeshRenderer>();
    standsLook.material = BackdropMaterial;
    standsLook.castsShadow = false;
}

void KitStage::Describe(eng::TypeBuilder<KitStage> type) {
    type.Field("clearColor", &KitStage::clearColor).Field("fieldOfView", &KitStage::fieldOfView);
}

}  // namespace game
