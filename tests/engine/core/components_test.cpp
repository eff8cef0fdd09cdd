// Finding components on an object by type: the type itself or any base, the first in the order
// they were added, never one that is destroyed, and the same answer however often it is asked.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

struct Weapon : Component {};
struct Sword : Weapon {};
struct Bow : Weapon {};
// Not a component: found through a cast across from the component side.
struct Shiny {
    virtual ~Shiny() = default;
    int gleam = 7;
};
// A base before the component part, so the component sits at an offset inside the object.
struct GildedSword : Shiny, Sword {};

class CoreComponents : public EngineTest {};

TEST_F(CoreComponents, FindsTheTypeOrABaseFirstInAddingOrderAndNeverADestroyedOne) {
    GameObject& o = world.CreateObject("rack");
    Bow& bow = o.AddComponent<Bow>();
    Sword& sword = o.AddComponent<Sword>();
    GildedSword& gilded = o.AddComponent<GildedSword>();
    Recorder& recorder = o.AddComponent<Recorder>(lines, "rack");

    // Every question twice: the second answer comes from what the first found out.
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask);
        EXPECT_EQ(o.GetComponent<Weapon>(), &bow);
        EXPECT_EQ(o.GetComponent<Sword>(), &sword);
        EXPECT_EQ(o.GetComponent<GildedSword>(), &gilded);
        EXPECT_EQ(o.GetComponent<Behaviour>(), &recorder);
        EXPECT_EQ(o.GetComponent<Component>(), &bow);
        EXPECT_EQ(o.GetComponents<Weapon>(), (std::vector<Weapon*>{&bow, &sword, &gilded}));
        EXPECT_EQ(o.GetComponents<Sword>(), (std::vector<Sword*>{&sword, &gilded}));
        Shiny* shiny = o.GetComponent<Shiny>();
        ASSERT_EQ(shiny, static_cast<Shiny*>(&gilded));
        EXPECT_EQ(shiny->gleam, 7);
    }
    // Components of one type share a number; other types have their own.
    EXPECT_EQ(sword.TypeIndex(), o.AddComponent<Sword>().TypeIndex());
    EXPECT_NE(sword.TypeIndex(), bow.TypeIndex());
    EXPECT_NE(sword.TypeIndex(), 0u);

    world.Destroy(&bow);
    world.Destroy(&sword);
    EXPECT_EQ(o.GetComponent<Weapon>(), &gilded);
    EXPECT_EQ(o.GetComponent<Sword>(), &gilded);
    EXPECT_EQ(o.GetComponent<Bow>(), nullptr);
}

TEST_F(CoreComponents, ACastAnswersForTheTypeOfTheComponentAskedAbout) {
    GameObject& o = world.CreateObject("rack");
    Sword& sword = o.AddComponent<Sword>();
    Bow& bow = o.AddComponent<Bow>();
    Component* asSword = &sword;
    Component* asBow = &bow;
    EXPECT_EQ(ComponentCast<Bow>(asSword), nullptr);
    EXPECT_EQ(ComponentCast<Bow>(asBow), &bow);
    EXPECT_EQ(ComponentCast<Sword>(asSword), &sword);
    EXPECT_EQ(ComponentCast<Sword>(asBow), nullptr);
    const Component* constBow = asBow;
    EXPECT_EQ(ComponentCast<Weapon>(constBow), &bow);
    EXPECT_EQ(ComponentCast<Sword>(static_cast<Component*>(nullptr)), nullptr);
    // One not given to an object yet has no number and is cast all the same.
    Sword loose;
    EXPECT_EQ(loose.TypeIndex(), 0u);
    EXPECT_EQ(ComponentCast<Weapon>(static_cast<Component*>(&loose)), &loose);
    EXPECT_EQ(ComponentCast<Bow>(static_cast<Component*>(&loose)), nullptr);
}

TEST_F(CoreComponents, AKeptSiblingAnswersAsGetComponentThroughAddsAndDestroys) {
    GameObject& o = world.CreateObject("rack");
    Recorder& self = o.AddComponent<Recorder>(lines, "rack");
    SiblingRef<Sword> sword;
    EXPECT_EQ(sword.Get(self), nullptr);
    // Added after a miss: found on the next ask.
    Sword& first = o.AddComponent<Sword>();
    EXPECT_EQ(sword.Get(self), &first);
    Sword& second = o.AddComponent<Sword>();
    EXPECT_EQ(sword.Get(self), &first) << "the first added stays the first";
    world.Destroy(&first);
    EXPECT_EQ(sword.Get(self), &second);
    EXPECT_EQ(sword.Get(self), o.GetComponent<Sword>());
    world.Destroy(&second);
    EXPECT_EQ(sword.Get(self), nullptr);
}

}  // namespace
}  // namespace eng::test
