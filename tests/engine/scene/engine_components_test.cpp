// The engine's own component types, set from a scene file.
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Interface.h"
#include "tests/engine/scene/SceneFixture.h"

namespace eng::test {
namespace {

using EngineComponentsTest = SceneTest;

// A base that describes the fields its derived types share; one derived type adds its own after
// them, one adds nothing, and a type with no description at all still loads.
class Shared : public Behaviour {
public:
    // The parameter is a builder for Shared, yet SharedAndMore passes its own builder here. A
    // builder for a derived type must therefore convert to one for its base.
    static void Describe(TypeBuilder<Shared> type) {
        type.Field("reach", &Shared::reach).Operation("Reset", &Shared::Reset);
    }
    float reach = 0;
    // Gives the operation a visible effect: Right is loaded with a reach of 4, and the call at the
    // end of the test brings it to 0.
    void Reset() { reach = 0; }
};
// Has no Describe of its own, so the name SharedOnly::Describe finds the static one inherited from
// Shared. That is how "reach" and "Reset" come to belong to this type.
class SharedOnly : public Shared {};
class SharedAndMore : public Shared {
public:
    // Declaring Describe here hides the base's version, so nothing of Shared would be described
    // without the explicit call.
    static void Describe(TypeBuilder<SharedAndMore> type) {
        // The base goes first, which puts "reach" at index 0 and "extra" at index 1. The test
        // checks that order.
        Shared::Describe(type);
        type.Field("extra", &SharedAndMore::extra);
    }
    int extra = 0;
};
// With no Describe here or in a described base, it must register with an empty field list. A scene
// entry for it then needs nothing but its "type".
class Undescribed : public Behaviour {};

// Checks the registered descriptions first, then loads a scene that uses all three types, and last
// calls an inherited operation on a loaded object.
TEST_F(EngineComponentsTest, ATypeWithoutItsOwnDescriptionTakesItsBasesAndAnotherAddsToIt) {
    Register<SharedOnly>("SharedOnly");
    Register<SharedAndMore>("SharedAndMore");
    Register<Undescribed>("Undescribed");
    // Looked up once all three types are registered. The pointer to SharedAndMore's entry is kept
    // to the end, where Reset is called through it.
    const ComponentType* only = ComponentRegistry::Find("SharedOnly");
    const ComponentType* more = ComponentRegistry::Find("SharedAndMore");
    ASSERT_TRUE(only && more && ComponentRegistry::Find("Undescribed"));
    // Shared describes one field and one operation. A count of 1 here means operations are kept
    // apart from fields.
    ASSERT_EQ(only->fields.size(), 1u);
    ASSERT_EQ(more->fields.size(), 2u);
    EXPECT_EQ(more->fields[0].name, "reach");
    EXPECT_EQ(more->fields[1].name, "extra");
    EXPECT_TRUE(ComponentRegistry::Find("Undescribed")->fields.empty());

    WriteScene("Sides", R"({"objects": [
      {"name": "Left", "components": [{"type": "SharedOnly", "reach": 2.5}, {"type": "Undescribed"}]},
      {"name": "Right", "components": [{"type": "SharedAndMore", "reach": 4, "extra": 7}]}
    ]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("Sides", GetWorld())) << engine.GetScenes().LastError();
    EXPECT_EQ(Path("Left")->GetComponent<SharedOnly>()->reach, 2.5f);
    // Undescribed sits beside SharedOnly on the same object, so a component without fields must
    // not stop its neighbour from loading.
    EXPECT_TRUE(Path("Left")->GetComponent<Undescribed>());
    auto* right = Path("Right")->GetComponent<SharedAndMore>();
    EXPECT_EQ(right->reach, 4.0f);
    EXPECT_EQ(right->extra, 7);
    // The base's operation, called through the derived type's entry, acts on the derived object.
    more->FindOperation("Reset")->call(*right);
    EXPECT_EQ(right->reach, 0.0f);
}

// One menu scene covers text, images, buttons, overlays and audio. It mixes both colour forms,
// both kinds of "enabled", and action lists that point to the button's own object and to one later
// in the file.
TEST_F(EngineComponentsTest, InterfaceOverlayAndAudioFieldsComeFromTheFile) {
    // Nested objects are named by their full path from the root, as in "Canvas/Play". "Music" is
    // the last object in the file, so the button's onRelease refers to something not yet read at
    // that point.
    WriteScene("Menu", R"({"objects": [
      {"name": "Canvas", "children": [
        {"name": "Title", "components": [{"type": "UIText", "text": "Kick", "fontSize": 48, "bold": true,
          "color": "#ff000080", "align": "UpperLeft", "anchor": [0.5, 0.1], "pivot": [0, 1], "offset": [4, -8],
          "size": [300, 60], "layer": 2}]},
        {"name": "Back", "components": [{"type": "UIImage", "sprite": "panel", "color": [0, 0, 0, 0.5]}]},
        {"name": "Play", "components": [
          {"type": "Target"},
          {"type": "UIButton", "interactable": false, "onPress": [{"ref": "Canvas/Play", "component": "Target", "call": "Ping"}],
           "onRelease": [{"ref": "Music", "component": "AudioSource", "call": "Stop"}]}]}
      ]},
      {"name": "Score", "position": [0.5, 0.9, 0], "components": [{"type": "OverlayText", "text": "0 - 0", "enabled": false}]},
      {"name": "Logo", "components": [{"type": "OverlayTexture", "texture": "logo", "size": [32, 16]}, {"type": "Animator"}]},
      {"name": "Music", "components": [{"type": "AudioSource", "clip": "menu", "volume": 0.25, "loop": true, "enabled": false}]}
    ]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("Menu", GetWorld())) << engine.GetScenes().LastError();

    auto* text = Path("Canvas/Title")->GetComponent<UIText>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "Kick");
    EXPECT_EQ(text->fontSize, 48.0f);
    EXPECT_TRUE(text->bold);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502. That is why it differs
    // from the plain 0.5 given in list form for the image below.
    EXPECT_EQ(text->color, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(text->align, TextAlign::UpperLeft);
    EXPECT_EQ(text->anchor, Vec2(0.5f, 0.1f));
    EXPECT_EQ(text->pivot, Vec2(0, 1));
    EXPECT_EQ(text->offset, Vec2(4, -8));
    EXPECT_EQ(text->size, Vec2(300, 60));
    EXPECT_EQ(text->layer, 2);

    auto* image = Path("Canvas/Back")->GetComponent<UIImage>();
    EXPECT_EQ(image->sprite, "panel");
    EXPECT_EQ(image->color, (Color{0, 0, 0, 0.5f}));

    auto* button = Path("Canvas/Play")->GetComponent<UIButton>();
    EXPECT_FALSE(button->interactable);
    // The list is invoked directly, so it runs although the button is not interactable. Target
    // starts with 0 pings, so exactly one call was made.
    button->onPress.Invoke();
    EXPECT_EQ(Path("Canvas/Play")->GetComponent<Target>()->pings, 1);
    // The size is asserted before the first element is used. The binding must hold the AudioSource
    // itself and not just the object named Music. Stop is bound but not called here.
    ASSERT_EQ(button->onRelease.bindings.size(), 1u);
    EXPECT_EQ(button->onRelease.bindings[0].target.Get(), Path("Music")->GetComponent<AudioSource>());

    auto* overlay = Path("Score")->GetComponent<OverlayText>();
    EXPECT_EQ(overlay->text, "0 - 0");
    // Here "enabled" is read as a plain field of the overlay, while the AudioSource further down
    // is asked through Enabled(). The same key in the file reaches both.
    EXPECT_FALSE(overlay->enabled);
    auto* texture = Path("Logo")->GetComponent<OverlayTexture>();
    EXPECT_EQ(texture->texture, "logo");
    EXPECT_EQ(texture->size, Vec2(32, 16));
    // The entry gives only a type, so a component whose fields are all left out must still be
    // created.
    EXPECT_TRUE(Path("Logo")->GetComponent<Animator>());

    auto* music = Path("Music")->GetComponent<AudioSource>();
    EXPECT_EQ(music->clip, "menu");
    EXPECT_EQ(music->volume, 0.25f);
    EXPECT_TRUE(music->loop);
    EXPECT_FALSE(music->Enabled());
}

// Covers a body and four collider shapes. The values differ from one another where fields could be
// mixed up, such as drag 3 against angularDrag 0.5.
TEST_F(EngineComponentsTest, PhysicsFieldsComeFromTheFile) {
    WriteScene("Pitch", R"({"objects": [
      {"name": "Ball", "components": [
        {"type": "Rigidbody", "mass": 0.45, "drag": 3, "angularDrag": 0.5, "useGravity": false, "isKinematic": true,
         "bounciness": 0.6},
        {"type": "SphereCollider", "radius": 0.16, "isTrigger": true, "center": [0, 0.1, 0], "enabled": false}]},
      {"name": "Keeper", "components": [{"type": "CapsuleCollider", "radius": 0.3, "height": 1.8, "direction": 2},
                                        {"type": "BoxCollider", "size": [1, 2, 3]}]},
      {"name": "Net", "components": [{"type": "MeshCollider", "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]}]}
    ]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("Pitch", GetWorld())) << engine.GetScenes().LastError();

    auto* body = Path("Ball")->GetComponent<Rigidbody>();
    // Floats are compared exactly here. That works because the file's number and the literal must
    // both end up as the same nearest float, with no arithmetic in between.
    EXPECT_EQ(body->mass, 0.45f);
    EXPECT_EQ(body->drag, 3.0f);
    EXPECT_EQ(body->angularDrag, 0.5f);
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->bounciness, 0.6f);
    auto* sphere = Path("Ball")->GetComponent<SphereCollider>();
    EXPECT_EQ(sphere->radius, 0.16f);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_EQ(sphere->center, Vec3(0, 0.1f, 0));
    // A collider's "enabled" is its own field, not a behaviour's switch.
    EXPECT_FALSE(sphere->enabled);

    // Keeper carries two colliders of different types. Each lookup by type must find its own,
    // whatever their order on the object.
    auto* capsule = Path("Keeper")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(capsule->radius, 0.3f);
    EXPECT_EQ(capsule->height, 1.8f);
    EXPECT_EQ(capsule->direction, 2);
    EXPECT_EQ(Path("Keeper")->GetComponent<BoxCollider>()->size, Vec3(1, 2, 3));
    // The three entries in the triangle list are indices from 0 into the vertex list, so this is
    // the smallest mesh with a face: three points and one triangle.
    auto* mesh = Path("Net")->GetComponent<MeshCollider>();
    EXPECT_EQ(mesh->vertices, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2}));
}

}  // namespace
}  // namespace eng::test
