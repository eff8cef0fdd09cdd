// Prefabs: used in scenes with overrides, nested, and instantiated on their own.
#include <cstdlib>

#include "tests/engine/scene/SceneFixture.h"

namespace eng::test {
namespace {

// Adds prefab files to the scene fixture. The base is constructed first, so the asset folder
// already exists when they are written, and each test gets a fresh folder and engine.
class PrefabTest : public SceneTest {
protected:
    PrefabTest() {
        // A crowd with a leader and a flag; the flag is a prefab of its own. Each file's references
        // stay inside that file, whatever name the instance is given.
        Write("prefabs/Flag.json",
              R"({"name": "Flag", "components": [{"type": "Recorder", "other": {"ref": "Flag/Pole"}}],
                                       "children": [{"name": "Pole"}]})");
        // "Crowd/Leader" starts from the prefab's own root name. In an instance renamed East under
        // Stand, it must still lead to Stand/East/Leader.
        Write("prefabs/Crowd.json", R"({"name": "Crowd", "tag": "Fans", "position": [0, 1, 0],
            "components": [{"type": "Recorder", "count": 4, "other": {"ref": "Crowd/Leader"}}],
            "children": [{"name": "Leader", "position": [1, 2, 3]}, {"prefab": "Flag"}]})");
    }
};

TEST_F(PrefabTest, InstancesTakeOverridesAndKeepTheirReferencesToThemselves) {
    // East overrides its name, position and active state, while the second instance overrides
    // nothing. Watcher reaches into East from outside, so it uses the scene path with the new
    // name.
    WriteScene("Stadium", R"({"objects": [
      {"name": "Stand", "children": [
        {"prefab": "Crowd", "name": "East", "position": [5, 0, 0], "active": false},
        {"prefab": "Crowd"}
      ]},
      {"name": "Watcher", "components": [{"type": "Recorder", "other": {"ref": "Stand/East/Flag/Pole"}}]}
    ]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("Stadium", GetWorld())) << engine.GetScenes().LastError();

    std::vector<std::string> names;
    // Each Crowd expands in place to four objects: its root, Leader, Flag and Pole. With Stand and
    // Watcher that makes 1 + 4 + 4 + 1 = 10, depth first.
    for (const auto& o : GetWorld().Objects()) names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Stand", "East", "Leader", "Flag", "Pole", "Crowd", "Leader", "Flag",
                                               "Pole", "Watcher"}));

    GameObject* east = Path("Stand/East");
    GameObject* crowd = Path("Stand/Crowd");
    ASSERT_TRUE(east && crowd);
    EXPECT_FALSE(east->ActiveSelf());
    EXPECT_TRUE(crowd->ActiveSelf());
    // The tag and the count below are not overridden, so they come from the prefab file. The
    // position [5, 0, 0] replaces the prefab's [0, 1, 0] and is not added to it.
    EXPECT_EQ(east->tag, "Fans");
    EXPECT_EQ(east->transform.LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(crowd->transform.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_EQ(east->GetComponent<Recorder>()->count, 4);

    EXPECT_EQ(east->GetComponent<Recorder>()->other.Get(), Path("Stand/East/Leader"));
    EXPECT_EQ(crowd->GetComponent<Recorder>()->other.Get(), Path("Stand/Crowd/Leader"));
    // A reference inside the nested Flag must stay in its own copy. Both copies have a Pole, so a
    // search of the whole scene could pick the wrong one.
    EXPECT_EQ(Path("Stand/East/Flag")->GetComponent<Recorder>()->other.Get(), Path("Stand/East/Flag/Pole"));
    EXPECT_EQ(Path("Stand/Crowd/Flag")->GetComponent<Recorder>()->other.Get(), Path("Stand/Crowd/Flag/Pole"));
    EXPECT_EQ(Path("Watcher")->GetComponent<Recorder>()->other.Get(), Path("Stand/East/Flag/Pole"));

    // The inactive instance waits for its created hooks.
    EXPECT_EQ(Events(), (std::vector<std::string>{"created Crowd", "created Flag", "created Watcher", "enabled Crowd",
                                                  "enabled Flag", "enabled Watcher"}));
}

TEST_F(PrefabTest, InstantiatedOnItsOwnWithHooksAfterItsFields) {
    ::setenv("KICKABOUT_ASSETS", dir.path.c_str(), 1);
    // InstantiatePrefab is given a world and a prefab name but no folder, so the asset folder is
    // put into the environment before the first call.
    GameObject* root = nullptr;
    std::string error;
    ASSERT_TRUE(InstantiatePrefab("Crowd", GetWorld(), error, &root)) << error;
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "Crowd");
    // This text was stored during the created hook, so it shows that the reference was already set
    // when the hook ran. No frame is stepped, so the hooks ran inside the call.
    EXPECT_EQ(root->GetComponent<Recorder>()->createdSawOther, "Leader");
    EXPECT_EQ(Path("Crowd/Flag")->GetComponent<Recorder>()->createdSawOther, "Pole");
    EXPECT_EQ(Events(), (std::vector<std::string>{"created Crowd", "created Flag", "enabled Crowd", "enabled Flag"}));

    // Taken after Crowd was built, so it includes that prefab's four objects. Both failures below
    // must leave it unchanged.
    const size_t count = GetWorld().ObjectCount();
    EXPECT_FALSE(InstantiatePrefab("Nope", GetWorld(), error));
    EXPECT_EQ(error, dir.path + "/prefabs/Nope.json: no such file");
    // "Fine" is sound and comes before the faulty "Wrong". Building objects while reading would
    // leave Bad and Fine behind and raise the count.
    Write("prefabs/Bad.json", R"({"name": "Bad", "children": [{"name": "Fine"}, {"name": "Wrong", "scale": 2}]})");
    EXPECT_FALSE(InstantiatePrefab("Bad", GetWorld(), error));
    EXPECT_EQ(error, dir.path + "/prefabs/Bad.json: object \"Bad/Wrong\", key \"scale\": expected [x, y, z], found 2");
    EXPECT_EQ(GetWorld().ObjectCount(), count);
}

}  // namespace
}  // namespace eng::test
