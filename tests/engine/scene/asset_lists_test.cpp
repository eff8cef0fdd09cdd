// The build list, the clip sets and the check of every scene, read from a small asset folder.
#include "engine/animation/Animation.h"
#include "tests/engine/scene/SceneFixture.h"

namespace eng::test {
namespace {

using AssetListTest = SceneTest;

// Only the .json files under animation/ contribute sets. Each file can define several, and the
// sets are looked up by name alone afterwards, whichever file they came from.
TEST_F(AssetListTest, ClipSetsFromEveryFileGoIntoTheLibrary) {
    Write("animation/players.json", R"({"sets": {
        "outfield": [{"name": "reposo", "length": 2.0, "wrap": "loop"}, {"name": "tiro", "length": 0.8, "wrap": "once"}],
        "keeper": [{"name": "caida", "length": 1.25, "wrap": "hold"}, {"name": "espera", "length": 3}]}})");
    Write("animation/crowd.json", R"({"sets": {"crowd": [{"name": "idle", "length": 3.0}]}})");
    // This text is not JSON, so the load can succeed only if the file is passed over and not
    // parsed.
    Write("animation/notes.txt", "not a clip file");
    std::string error;
    ASSERT_TRUE(LoadClipSets(dir.path, error)) << error;

    // Find gives a null pointer for an unknown set, hence the assertion before the pointer is
    // followed. The size is asserted too, because the next lines index into the list.
    const auto* outfield = ClipLibrary::Find("outfield");
    ASSERT_TRUE(outfield);
    ASSERT_EQ(outfield->size(), 2u);
    EXPECT_EQ((*outfield)[1].name, "tiro");
    EXPECT_EQ((*outfield)[1].length, 0.8f);
    EXPECT_EQ((*outfield)[1].wrap, WrapMode::Once);
    const auto* keeper = ClipLibrary::Find("keeper");
    ASSERT_TRUE(keeper && keeper->size() == 2u);
    // The file's word "hold" becomes ClampForever. The clip after it, "espera", names no wrap at
    // all and must come out as Loop, which makes Loop the default.
    EXPECT_EQ((*keeper)[0].wrap, WrapMode::ClampForever);
    EXPECT_EQ((*keeper)[1].wrap, WrapMode::Loop);
    ASSERT_TRUE(ClipLibrary::Find("crowd"));

    // An Animation naming a set plays its clips.
    WriteScene(
        "Pitch",
        R"({"objects": [{"name": "P", "components": [{"type": "Animation", "clipSet": "outfield", "startClip": "reposo"}]}]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("Pitch", GetWorld())) << engine.GetScenes().LastError();
    auto* anim = Path("P")->GetComponent<Animation>();
    EXPECT_TRUE(anim->IsPlaying("reposo"));
    // No frame is stepped between Play and the check, so the switch from "reposo" to "tiro" has to
    // show at once.
    anim->Play("tiro");
    EXPECT_TRUE(anim->IsPlaying("tiro"));
}

// Every case pairs a sound a.json with a faulty b.json. The load must fail with exactly one
// message and leave the library without even the sound file's set.
TEST_F(AssetListTest, BadClipFileDefinesNothing) {
    // Positions in the messages can be checked by hand. In the 1e999 case, 41 characters come
    // before the number, so it starts at column 42. A clip without a name is shown by its index,
    // counted from 0.
    struct Case {
        std::string text;
        std::string message;  // $ is the file
    } cases[] = {
        {R"({"sets": {"zz": [{"name": "a", "length": 1, "wrap": "bounce"}]}})",
         "$: set \"zz\", clip \"a\", key \"wrap\": expected one of \"loop\", \"once\", \"hold\", found \"bounce\""},
        {R"({"sets": {"zz": [{"name": "a", "length": 0}]}})",
         "$: set \"zz\", clip \"a\", key \"length\": expected a length in seconds above 0, found 0"},
        {R"({"sets": {"zz": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]}})",
         "$: set \"zz\", clip \"a\": defined twice"},
        {R"({"sets": {"zz": [{"length": 1}]}})", "$: set \"zz\", clip 0: missing \"name\""},
        {R"({"sets": {"zz": [{"name": "a", "length": 1e999}]}})",
         "$: at line 1, column 42: the number 1e999 is out of range"},
        {R"({"sets": {"first": []}})", "$: set \"first\": already defined in " + (dir / "animation/a.json").string()},
    };
    // Written once, since only b.json changes between cases. The last case depends on it: b.json
    // defines "first" again, and the message must name a.json as the earlier place.
    Write("animation/a.json", R"({"sets": {"first": [{"name": "x", "length": 1}]}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The library is shared by the whole process, so it is emptied for each case. Otherwise a
        // set left from before could decide the Find("first") check below.
        ClipLibrary::Clear();
        Write("animation/b.json", c.text);
        std::string error;
        EXPECT_FALSE(LoadClipSets(dir.path, error));
        std::string expected = c.message;
        // Swaps only the leading $ for the path, so each message must start with it. The path to
        // a.json in the last case is already written out in full.
        expected.replace(0, 1, (dir / "animation/b.json").string());
        EXPECT_EQ(error, expected);
        // a.json was good, but nothing is defined until every file is.
        EXPECT_FALSE(ClipLibrary::Find("first"));
    }
}

// A good list comes back in file order. The bad ones then reuse the same folder, where Boot and
// Menu keep their files, so each failure is due to the list alone.
TEST_F(AssetListTest, BuildListNamesScenesWithFiles) {
    WriteScene("Boot", R"({"objects": []})");
    WriteScene("Menu", R"({"objects": []})");
    Write("scenes/build.json", R"({"scenes": ["Boot", "Menu"]})");
    std::string error;
    auto list = LoadBuildList(dir.path, error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(*list, (std::vector<std::string>{"Boot", "Menu"}));

    const std::string file = (dir / "scenes/build.json").string();
    // Entries are counted from 0, so "Gone" in second place is reported as [1]. A repeated scene
    // is reported at its second appearance, which is also [1].
    struct Case {
        const char* text;
        std::string message;
    } cases[] = {
        {R"({"scenes": []})",
         file + ": key \"scenes\": expected a list of scene names, the boot scene first, found []"},
        {R"({"scenes": ["Boot", "Gone"]})",
         file + ": key \"scenes\"[1]: scene \"Gone\" has no file " + (dir / "scenes/Gone.json").string()},
        {R"({"scenes": ["Boot", "Boot"]})", file + ": key \"scenes\"[1]: scene \"Boot\" is listed twice"},
        {R"({"scenes": ["Boot", 2]})", file + ": key \"scenes\"[1]: expected a scene name, found 2"},
        {R"({"scene": ["Boot"]})", file + ": unknown key \"scene\" (expected one of \"scenes\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Write("scenes/build.json", c.text);
        EXPECT_FALSE(LoadBuildList(dir.path, error));
        // The same string is passed to every call and compared whole, so a failure must replace
        // the earlier text, not add to it.
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(AssetListTest, ValidateAllScenesReportsEachBadSceneAndCreatesNothing) {
    // The only sound scene of the three. Its Recorder would leave a "created A" note if checking a
    // scene also built it in this world.
    WriteScene("Boot", R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}]}]})");
    WriteScene("Broken", R"({"objects": [{"name": "B", "components": [{"type": "Recorder", "mood": 1}]}]})");
    WriteScene("AlsoBroken", R"({"objects": [{"name": "C", "wat": 1}]})");
    Write("scenes/build.json", R"({"scenes": ["Boot", "Broken", "AlsoBroken"]})");
    std::string errors;
    EXPECT_FALSE(ValidateAllScenes(dir.path, errors));
    // One message for each bad scene, in build list order, with a line break between them and none
    // after the last. The check goes on after Broken, or AlsoBroken would be absent.
    EXPECT_EQ(errors,
              (dir / "scenes/Broken.json").string() +
                  ": object \"B\", component \"Recorder\", field \"mood\": expected one of \"Calm\", \"Cross\", "
                  "\"Elated\", found 1\n" +
                  (dir / "scenes/AlsoBroken.json").string() +
                  ": object \"C\": unknown key \"wat\" (expected one of \"name\", \"tag\", \"active\", "
                  "\"position\", \"rotation\", \"scale\", \"components\", \"children\")");
    EXPECT_EQ(GetWorld().ObjectCount(), 0u);
    EXPECT_TRUE(Events().empty());

    // The two broken files are still in the folder. Success now shows that only scenes named in
    // the build list are checked.
    Write("scenes/build.json", R"({"scenes": ["Boot"]})");
    EXPECT_TRUE(ValidateAllScenes(dir.path, errors)) << errors;
}

}  // namespace
}  // namespace eng::test
