// Scene loads: requested during a frame, applied at its end; what is destroyed, what persists, and
// the hooks of the new scene's objects.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// Tests get four scene builders, each making a single root object whose recorder writes its hooks
// into the shared `lines`. "Shop" has a builder but no place in the build list, so it has a name
// and no index.
class CoreScene : public EngineTest {
protected:
    CoreScene() {
        // One recorder per scene, named after it.
        for (const char* name : {"Boot", "Menu", "Pitch", "Shop"})
            scenes.RegisterBuilder(name, [this, name](World& w) {
                w.CreateObject(std::string(name) + "Root").AddComponent<Recorder>(lines, name);
            });
        // A scene's index is its position here: Boot 0, Menu 1, Pitch 2. The index test relies on
        // 3 being the first one outside.
        scenes.SetBuildList({"Boot", "Menu", "Pitch"});
    }
    SceneManager& scenes = engine.GetScenes();
};

TEST_F(CoreScene, ALoadRequestedDuringAFrameTakesEffectAtItsEndAndTheLastRequestWins) {
    ASSERT_TRUE(scenes.LoadNow("Menu", world));
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    Recorder& keeper = AddRecorder("keeper");
    world.MarkPersistent(keeper.Owner());
    GameObject* menuRoot = world.Find("MenuRoot");
    ASSERT_NE(menuRoot, nullptr);
    // The `Ref` turns false once its object is destroyed, which the raw `menuRoot` pointer cannot
    // show.
    Ref<GameObject> menuRef = menuRoot;
    Recorder& menu = *menuRoot->GetComponent<Recorder>();
    // This frame gets the start-up hooks of both recorders out of the way, so that after the clear
    // `lines` holds only the two frames under test.
    engine.StepFrames(1);

    menu.on["frame"] = [](Recorder& self) {
        Scenes::Load("Shop");
        Scenes::Load("Pitch");
        // Nothing changes before the end of the frame.
        EXPECT_EQ(Scenes::ActiveName(), "Menu");
        self.on.erase("frame");
    };
    lines.clear();
    engine.StepFrames(2);

    EXPECT_FALSE(menuRef);
    EXPECT_EQ(Scenes::ActiveName(), "Pitch");
    EXPECT_EQ(world.Find("ShopRoot"), nullptr);
    EXPECT_NE(world.Find("PitchRoot"), nullptr);
    EXPECT_EQ(world.Find("keeper"), &keeper.Owner());
    // Phase 10 comes after the interface pass: the old scene goes (destroy hooks), then the new
    // one is created; its first frame comes in the next frame, before its first frame step.
    EXPECT_EQ(Without(Frame(1), "physicsStep"),
              (Lines{"Menu:frame", "keeper:frame", "Menu:lateFrame", "keeper:lateFrame", "Menu:interface",
                     "keeper:interface", "Menu:disabled", "Menu:destroyed", "Pitch:created", "Pitch:enabled"}));
    // The keeper was carried over, so it gets no second created or firstFrame line, and it still
    // comes before the newer Pitch object in each pass.
    EXPECT_EQ(Without(Frame(2), "physicsStep"),
              (Lines{"Pitch:firstFrame", "keeper:frame", "Pitch:frame", "keeper:lateFrame", "Pitch:lateFrame",
                     "keeper:interface", "Pitch:interface"}));
}

TEST_F(CoreScene, PersistentObjectsKeepTheirChildrenAndAChildMadePersistentBecomesARoot) {
    ASSERT_TRUE(scenes.LoadNow("Menu", world));
    GameObject& holder = world.CreateObject("holder");
    GameObject& carried = world.CreateObject("carried", &holder);
    GameObject& parent = world.CreateObject("parent");
    GameObject& rescued = world.CreateObject("rescued", &parent);
    rescued.transform.SetLocalPosition({1, 2, 3});
    // The parent moves after the child's local position was set, so the child's world x is 10 + 1
    // = 11. Becoming a root has to keep that 11 and not fall back to the local 1.
    parent.transform.SetPosition({10, 0, 0});
    world.MarkPersistent(holder);
    world.MarkPersistent(rescued);
    EXPECT_EQ(rescued.transform.Parent(), nullptr);
    EXPECT_FLOAT_EQ(rescued.transform.Position().x, 11);

    Ref<GameObject> parentRef = &parent, carriedRef = &carried, rescuedRef = &rescued;
    Scenes::Load("Pitch");
    engine.StepFrames(1);
    // Rescuing the child does not spare its former parent. `carried` was never marked itself and
    // survives only through `holder`.
    EXPECT_FALSE(parentRef);
    EXPECT_TRUE(carriedRef);
    EXPECT_TRUE(rescuedRef);
    EXPECT_TRUE(holder.IsPersistent());
}

TEST_F(CoreScene, LoadsByBuildIndexAndRefusesAnIndexOutsideTheList) {
    Log::BeginCapture();
    Scenes::Load(2);
    engine.StepFrames(1);
    EXPECT_EQ(Scenes::ActiveName(), "Pitch");
    Scenes::Load(3);
    Scenes::Load(-1);
    // A bad index is refused inside the call, so nothing is left pending for the end of the frame.
    EXPECT_FALSE(scenes.HasPendingLoad());
    engine.StepFrames(1);
    Log::EndCapture();
    EXPECT_EQ(Scenes::ActiveName(), "Pitch");
    EXPECT_TRUE(Log::ContainsError("Scene index 3 is not in the build list (3 scenes)"));
}

TEST_F(CoreScene, AnUnknownSceneLeavesTheRunningSceneAndStopsTheLoop) {
    ASSERT_TRUE(scenes.LoadNow("Menu", world));
    Log::BeginCapture();
    Scenes::Load("Nowhere");
    engine.StepFrames(3);
    Log::EndCapture();
    EXPECT_TRUE(engine.Failed());
    // Three frames were asked for, but the load fails at the end of the first and the loop stops
    // there, leaving the count at 1.
    EXPECT_EQ(Time::FrameCount(), 1u);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_NE(world.Find("MenuRoot"), nullptr);
    EXPECT_TRUE(Log::ContainsError("No scene named \"Nowhere\""));
}

TEST_F(CoreScene, CreatedHooksRunOnceTheWholeSceneIsBuiltWithItsFields) {
    // The value tells the outcomes apart: -1 if the hook never ran, -2 if it ran before "second"
    // existed, 0 or another default if it ran before the field was set, 7 when all is in place.
    int seenValue = -1;
    scenes.RegisterBuilder("Built", [&](World& w) {
        Recorder& first = w.CreateObject("first").AddComponent<Recorder>(lines, "first");
        // Looks at an object built after it.
        World* built = &w;
        first.on["created"] = [&seenValue, built](Recorder&) {
            GameObject* second = built->Find("second");
            seenValue = second ? second->GetComponent<Recorder>()->value : -2;
        };
        Recorder& second = w.CreateObject("second").AddComponent<Recorder>(lines, "second");
        second.value = 7;
        // A behaviour switched off in the scene is still created; an inactive object is not.
        w.CreateObject("idle").AddComponent<Recorder>(lines, "idle").SetEnabled(false);
        GameObject& hidden = w.CreateObject("hidden");
        hidden.AddComponent<Recorder>(lines, "hidden");
        hidden.SetActive(false);
    });
    ASSERT_TRUE(scenes.LoadNow("Built", world));
    EXPECT_EQ(seenValue, 7);
    // Every created line comes before the first enabled line. "idle" is created but not enabled,
    // and "hidden" leaves no line even though it was deactivated after its recorder was added,
    // because hooks wait for the builder to finish.
    EXPECT_EQ(lines, (Lines{"first:created", "second:created", "idle:created", "first:enabled", "second:enabled"}));
}

}  // namespace
}  // namespace eng::test
