// Kit figures, dressed in the shared kit materials.
#include "game/flow/art/KitFigure.h"

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "game/flow/art/KitMaterials.h"

namespace game {

namespace {

// Dresses a figure in one side's kit when it is created, then turns it a little each frame.
// OnCreated takes one of two paths: if a HumanoidModel component is registered, it adds that and
// sets its fields by name through SetField, which skips a name the type does not have. Otherwise
// it assembles seven child shapes with Part, which wear the side's shared high-detail material.
void SetField(const eng::ComponentType& type, eng::Component& c, const char* name, eng::FieldValue value) {
    if (const eng::FieldDesc* field = type.FindField(name)) field->set(c, value);
}

// The new object is a child of parent and is placed in its local space, so turning the figure
// carries all its parts along.
eng::GameObject& Part(eng::GameObject& parent, const char* name, const char* mesh, const std::string& material,
                      eng::Vec3 position, eng::Vec3 scale, eng::Color colour = {1, 1, 1, 1}) {
    eng::GameObject& o = parent.GetWorld().CreateObject(name, &parent);
    o.transform.SetLocalPosition(position);
    o.transform.SetLocalScale(scale);
    o.AddComponent<eng::MeshFilter>().mesh = mesh;
    auto& r = o.AddComponent<eng::MeshRenderer>();
    r.material = material;
    r.color = colour;
    return o;
}

}  // namespace

void KitFigure::OnCreated() {
    eng::GameObject& self = Owner();
    // Any team value except 2 counts as the user's side.
    const bool user = team != 2;
    // The players' own model, when the game has one: it dresses itself from the kit materials.
    if (const eng::ComponentType* model = eng::ComponentRegistry::Find("HumanoidModel")) {
        eng::World& world = self.GetWorld();
        // Its parts are built when it is created, so its fields go in before its hooks run.
        world.BeginBatch();
        // An Animation the scene already placed keeps its own clip set and start clip.
        if (!self.GetComponent<eng::Animation>()) {
            auto& animation = self.AddComponent<eng::Animation>();
            animation.clipSet = "outfield";
            animation.startClip = "reposo";
        }
        eng::Component& c = model->add(self);
        SetField(*model, c, "team", eng::FieldValue{user ? 1 : 2});
        SetField(*model, c, "keeper", eng::FieldValue{false});
        SetField(*model, c, "highDetail", eng::FieldValue{true});
        // The batch opened above must be closed before this early return.
        world.EndBatch();
        return;
    }
    const std::string kit = user ? Team1HD : Team2HD;
    const eng::Color skin{0.86f, 0.68f, 0.52f, 1};
    Part(self, "Torso", "capsule", kit, {0, 1.3f, 0}, {0.55f, 0.32f, 0.32f});
    // Shorts share the kit material with the torso, so the grey of 0.8 in place of white sets them
    // apart.
    Part(self, "Shorts", "box", kit, {0, 0.92f, 0}, {0.5f, 0.25f, 0.3f}, {0.8f, 0.8f, 0.8f, 1});
    Part(self, "LeftLeg", "cylinder", kit, {-0.13f, 0.45f, 0}, {0.16f, 0.4f, 0.16f});
    Part(self, "RightLeg", "cylinder", kit, {0.13f, 0.45f, 0}, {0.16f, 0.4f, 0.16f});
    Part(self, "LeftArm", "capsule", kit, {-0.36f, 1.28f, 0}, {0.13f, 0.28f, 0.13f});
    Part(self, "RightArm", "capsule", kit, {0.36f, 1.28f, 0}, {0.13f, 0.28f, 0.13f});
    // The head takes no kit material and gets its look from the skin colour alone.
    Part(self, "Head", "sphere", "", {0, 1.82f, 0}, {0.3f, 0.32f, 0.3f}, skin);
}

// Scaling by the frame time keeps the speed independent of the frame rate: at 25 degrees per
// second a full turn takes 14.4 seconds.
void KitFigure::OnFrame() { GetTransform().Rotate({0, spinSpeed * eng::Time::DeltaTime(), 0}); }

void KitFigure::Describe(eng::TypeBuilder<KitFigure> type) {
    type.Field("team", &KitFigure::team).Field("spinSpeed", &KitFigure::spinSpeed);
}

}  // namespace game
