// How objects and components live and die: weak references, destroy during a frame and the
// sweep, children, a component alone, and find by tag / name.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "tests/engine/core/Recorder.h"

namespace eng::test {
namespace {

// Drives a world through whole frames and checks what can be seen between a Destroy call and the
// sweep, and what is left afterwards. Destroy only marks: references and lookups stop seeing the
// target at once, while its memory and its last hooks wait for the sweep. The components write
// "name:hook" into the shared lines, so the tests clear lines, step a frame and compare the text,
// with the freed flags telling when the memory goes. The tests on activity and find need no frame
// at all.
class CoreLifetime : public EngineTest {};

TEST_F(CoreLifetime, DestroyDuringAFrameReadsAbsentAtOnceAndFreesAtTheSweep) {
    bool victimFreed = false;
    Recorder& killer = AddRecorder("killer");
    Recorder& victim = AddRecorder("victim");
    victim.freed = &victimFreed;
    // Both references are taken while the victim is alive, one to the object and one to its
    // component, because marking the object has to blank both.
    Ref<GameObject> victimObject = &victim.Owner();
    Ref<Recorder> victimBehaviour = &victim;
    const size_t objectsBefore = world.ObjectCount();

    killer.on["frame"] = [&](Recorder& self) {
        world.Destroy(&victim.Owner());
        EXPECT_FALSE(victimObject);
        EXPECT_FALSE(victimBehaviour);
        EXPECT_EQ(victimObject.Get(), nullptr);
        self.on.erase("frame");
    };
    // The memory is still there after the late frame; the destroy hook has not run yet.
    killer.on["lateFrame"] = [&](Recorder& self) {
        EXPECT_FALSE(victimFreed);
        EXPECT_EQ(world.ObjectCount(), objectsBefore);
        self.on.erase("lateFrame");
    };
    lines.clear();
    engine.StepFrames(1);

    EXPECT_TRUE(victimFreed);
    EXPECT_EQ(world.ObjectCount(), objectsBefore - 1);
    // Marked in phase 4: no more hooks for it in this frame, then disabled and destroyed at the
    // sweep (phase 8, after the late frame and before the interface pass).
    EXPECT_EQ(Frame(1), (Lines{"killer:firstFrame", "victim:firstFrame", "killer:frame", "killer:lateFrame",
                               "victim:disabled", "victim:destroyed", "killer:interface"}));
}

TEST_F(CoreLifetime, DestroyingAnObjectTakesItsChildrenWithIt) {
    bool parentFreed = false, childFreed = false, grandchildFreed = false;
    Recorder& parent = AddRecorder("parent");
    Recorder& child = AddRecorder("child", &parent.Owner());
    Recorder& grandchild = AddRecorder("grandchild", &child.Owner());
    AddRecorder("bystander");
    parent.freed = &parentFreed;
    child.freed = &childFreed;
    grandchild.freed = &grandchildFreed;
    Ref<GameObject> grandchildRef = &grandchild.Owner();
    engine.StepFrames(1);

    lines.clear();
    world.Destroy(&parent.Owner());
    // The mark reaches the grandchild two levels down inside Destroy itself; only the freeing
    // waits for the sweep.
    EXPECT_FALSE(grandchildRef);
    EXPECT_FALSE(grandchildFreed);
    engine.StepFrames(1);
    EXPECT_TRUE(parentFreed && childFreed && grandchildFreed);
    EXPECT_EQ(Only(lines, "destroyed"), (Lines{"parent:destroyed", "child:destroyed", "grandchild:destroyed"}));
    // Marked before the frame began, the other three get no frame hook; of four objects only the
    // bystander's is left to run and to count.
    EXPECT_EQ(Only(lines, "frame"), (Lines{"bystander:frame"}));
    EXPECT_EQ(world.ObjectCount(), 1u);
}

TEST_F(CoreLifetime, DestroyingAComponentAloneLeavesItsObjectAndSiblings) {
    Recorder& first = AddRecorder("first");
    GameObject& object = first.Owner();
    Recorder& second = object.AddComponent<Recorder>(lines, "second");
    bool firstFreed = false;
    first.freed = &firstFreed;
    Ref<Recorder> firstRef = &first;
    engine.StepFrames(1);

    // Frame(1) counts from this clear: it is the engine's second frame here.
    lines.clear();
    world.Destroy(&first);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(object.IsAlive());
    // first has not been freed yet, but the lookup passes over it and gives the next live
    // component of that type.
    EXPECT_EQ(object.GetComponent<Recorder>(), &second);
    EXPECT_FALSE(firstFreed);
    engine.StepFrames(1);
    EXPECT_TRUE(firstFreed);
    EXPECT_EQ(object.Components().size(), 1u);
    // The engine's second frame ends at 2/60 = 0.033 s, past the 0.02 s physics step, so a
    // physicsStep line turns up and is filtered out; a first frame ends at 0.017 s and has none.
    EXPECT_EQ(Without(Frame(1), "physicsStep"),
              (Lines{"second:frame", "second:lateFrame", "first:disabled", "first:destroyed", "second:interface"}));
}

TEST_F(CoreLifetime, AComponentDestroyedBeforeItsObjectInTheSameFrameIsDestroyedOnce) {
    Recorder& r = AddRecorder("r");
    engine.StepFrames(1);
    lines.clear();
    world.Destroy(&r);
    // The component is already marked when its object is marked too; both marks together end in
    // one disabled and one destroyed hook.
    world.Destroy(&r.Owner());
    engine.StepFrames(1);
    EXPECT_EQ(Count(lines, "r:destroyed"), 1);
    EXPECT_EQ(Count(lines, "r:disabled"), 1);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(CoreLifetime, ObjectsDestroyedByADestroyHookGoInTheSameSweep) {
    Recorder& first = AddRecorder("first");
    Recorder& second = AddRecorder("second");
    // This runs inside the sweep, so the sweep has to take in objects marked while it works. With
    // a fixed list made at its start, second would still be counted after the frame.
    first.on["destroyed"] = [&](Recorder&) { world.Destroy(&second.Owner()); };
    engine.StepFrames(1);
    world.Destroy(&first.Owner());
    engine.StepFrames(1);
    EXPECT_EQ(Only(lines, "destroyed"), (Lines{"first:destroyed", "second:destroyed"}));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(CoreLifetime, AReferenceStaysAbsentWhenItsSlotIsReused) {
    GameObject& old = world.CreateObject("old");
    Ref<GameObject> ref = &old;
    world.Destroy(&old);
    // The sweep must run before the new objects are made, or the old slot would not be free for
    // them to take.
    engine.StepFrames(1);
    // New objects may take the freed slot; the generation tells them apart.
    for (int i = 0; i < 4; ++i) world.CreateObject("new");
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // A reference taken to something already destroyed is absent too.
    GameObject& doomed = world.CreateObject("doomed");
    world.Destroy(&doomed);
    EXPECT_FALSE(Ref<GameObject>(&doomed));
}

TEST_F(CoreLifetime, ActiveInTheSceneMeansItAndAllItsAncestorsAreActive) {
    GameObject& root = world.CreateObject("root");
    GameObject& mid = world.CreateObject("mid", &root);
    GameObject& leaf = world.CreateObject("leaf", &mid);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    mid.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(root.ActiveInHierarchy());
    mid.SetActive(true);
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Only root was switched off: the leaf's own flag is untouched by what happens above it.
    EXPECT_TRUE(leaf.ActiveSelf());

    // The answer moves with the object when it changes parents, either way.
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& shown = world.CreateObject("shown");
    leaf.transform.SetParent(&shown.transform);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // mid's own flag is on, but its new parent is off; the inactive old root no longer plays a
    // part.
    mid.transform.SetParent(&hidden.transform);
    EXPECT_FALSE(mid.ActiveInHierarchy());
    leaf.transform.SetParent(&mid.transform);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    hidden.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // With no parent mid is a root, so hidden going off afterwards touches neither it nor the leaf
    // below it.
    mid.transform.SetParent(nullptr);
    hidden.SetActive(false);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(mid.ActiveInHierarchy());
}

TEST_F(CoreLifetime, FindReturnsOnlyObjectsActiveInTheSceneInCreationOrder) {
    GameObject& b = world.CreateObject("b");
    GameObject& a = world.CreateObject("a");
    GameObject& hiddenParent = world.CreateObject("hiddenParent");
    GameObject& underHidden = world.CreateObject("underHidden", &hiddenParent);
    GameObject& off = world.CreateObject("off");
    GameObject& doomed = world.CreateObject("doomed");
    GameObject& c = world.CreateObject("c");
    for (GameObject* o : {&b, &a, &underHidden, &off, &doomed, &c}) o->tag = "Player";
    hiddenParent.SetActive(false);
    off.SetActive(false);
    // No frame follows in this test: doomed stays in memory throughout, and the lookups must skip
    // it by its mark alone.
    world.Destroy(&doomed);

    EXPECT_EQ(world.FindAllWithTag("Player"), (std::vector<GameObject*>{&b, &a, &c}));
    EXPECT_EQ(world.FindWithTag("Player"), &b);
    // Exact comparison: no case folding, no prefixes.
    EXPECT_EQ(world.FindWithTag("player"), nullptr);
    EXPECT_EQ(world.FindWithTag("Play"), nullptr);
    EXPECT_TRUE(world.FindAllWithTag("Players").empty());

    EXPECT_EQ(world.Find("a"), &a);
    EXPECT_EQ(world.Find("A"), nullptr);
    EXPECT_EQ(world.Find("off"), nullptr);
    EXPECT_EQ(world.Find("underHidden"), nullptr);
    EXPECT_EQ(world.Find("doomed"), nullptr);
    // Two objects of one name: the one created first.
    GameObject& secondA = world.CreateObject("a");
    EXPECT_EQ(world.Find("a"), &a);
    world.Destroy(&a);
    EXPECT_EQ(world.Find("a"), &secondA);
    off.SetActive(true);
    EXPECT_EQ(world.Find("off"), &off);
}

}  // namespace
}  // namespace eng::test
