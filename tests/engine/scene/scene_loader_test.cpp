// Scene files: a good one arrives whole before any hook runs; a bad one is refused with one
// message and leaves the running scene alone; loads happen at the end of the frame.
#include "engine/core/Log.h"
#include "engine/scene/JsonScan.h"
#include "tests/engine/scene/SceneFixture.h"

namespace eng::test {
namespace {

// Allows 1e-4 on each axis, because directions and world positions go through rotation arithmetic
// and need not be exact. Checking the axes apart shows which one is off.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Keeps the world's own order, so comparing the result checks which objects exist and also the
// order they were created in.
std::vector<std::string> Names(const World& world) {
    std::vector<std::string> names;
    for (const auto& o : world.Objects()) names.push_back(o->name);
    return names;
}

// Every kind of field, references forwards and backwards, into a derived type, through a list,
// to an inactive object; a disabled behaviour; transforms in both rotation forms.
constexpr const char* GoodScene = R"({"objects": [
  {"name": "Hub", "tag": "Centre", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
   "components": [
     {"type": "Recorder", "flag": true, "count": 3.0, "speed": -1.5, "label": "hello",
      "spot": [0.25, 0.75], "offset": [1, 2, 3], "turn": {"quat": [0, 0, 2, 0]}, "tint": "#ff8000",
      "mood": "Elated", "other": {"ref": "Later/Inner"}, "target": {"ref": "Later"},
      "onFire": [{"ref": "Later", "component": "TargetChild", "call": "Ping"},
                 {"ref": "Hub/Child", "component": "Target", "call": "Ping"}],
      "numbers": [1, -2, 2147483647], "friends": [{"ref": "Hub"}, null, {"ref": "Later/Inner"}],
      "wait": 0.3, "since": 3}
   ],
   "children": [
     {"name": "Child", "active": false, "position": [0, 0, 1], "components": [{"type": "Target"}, {"type": "Recorder"}]}
   ]},
  {"name": "Quiet", "rotation": {"quat": [0.5, 0.5, 0.5, 0.5]},
   "components": [{"type": "Recorder", "enabled": false, "tint": [0.5, 0.25, 0]}]},
  {"name": "Later", "components": [{"type": "Marker", "weight": 2}, {"type": "TargetChild"}],
   "children": [{"name": "Inner", "components": [{"type": "Recorder", "count": 7}]}]}
]})";

// Loads one scene with every kind of field, checks the hook order first and then each value. The
// Recorder's notes from its created hook show what was ready at that moment.
TEST_F(SceneTest, GoodSceneArrivesWholeBeforeAnyHook) {
    WriteScene("Good", GoodScene);
    ASSERT_TRUE(engine.GetScenes().LoadNow("Good", GetWorld())) << engine.GetScenes().LastError();
    EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "Good");

    // Creation order is file order, depth first.
    EXPECT_EQ(Names(GetWorld()), (std::vector<std::string>{"Hub", "Child", "Quiet", "Later", "Inner"}));
    // Created hooks for the whole scene first (a disabled behaviour too, an inactive object not),
    // then enabled hooks; and by then every field of every object was set: Hub's hook already
    // saw Inner's count, written further down the file.
    EXPECT_EQ(Events(), (std::vector<std::string>{"created Hub", "created Quiet", "created Inner", "enabled Hub",
                                                  "enabled Inner"}));

    GameObject* hub = Path("Hub");
    GameObject* child = Path("Hub/Child");
    GameObject* later = Path("Later");
    GameObject* inner = Path("Later/Inner");
    // Child is inactive and is still found by its path. All four pointers are asserted together
    // because the rest of the test follows them.
    ASSERT_TRUE(hub && child && later && inner);
    auto* rec = hub->GetComponent<Recorder>();
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->createdSawOther, "Inner");
    // The field starts at -1, so 7 can only have been read from Inner's Recorder while Hub's
    // created hook was running.
    EXPECT_EQ(rec->createdSawOtherCount, 7);
    EXPECT_TRUE(rec->createdSawTarget);

    EXPECT_TRUE(rec->flag);
    // The file says 3.0. A number with a zero fraction is taken as a whole number, while 1.5 is
    // refused in the cases below.
    EXPECT_EQ(rec->count, 3);
    EXPECT_EQ(rec->speed, -1.5f);
    EXPECT_EQ(rec->label, "hello");
    EXPECT_EQ(rec->spot, Vec2(0.25f, 0.75f));
    EXPECT_EQ(rec->offset, Vec3(1, 2, 3));
    // The file gives [0, 0, 2, 0] in the order w, x, y, z. Its length is 2, so it is scaled to
    // unit length and becomes (0, 0, 1, 0).
    EXPECT_EQ(rec->turn, Quat(0, 0, 1, 0));
    // Hex 80 is 128, so green is 128/255. Six digits carry no alpha, which then becomes 1.
    EXPECT_EQ(rec->tint, (Color{1, 128.0f / 255.0f, 0, 1}));
    EXPECT_EQ(rec->mood, Mood::Elated);
    EXPECT_EQ(rec->other.Get(), inner);
    // The field is a Ref<Target> and the object holds a TargetChild, so the lookup has to accept
    // derived types. It also has to pass over the Marker listed before it.
    EXPECT_EQ(rec->target.Get(), later->GetComponent<TargetChild>());
    // 2147483647 is the largest 32-bit int and must arrive without overflow or rounding.
    EXPECT_EQ(rec->numbers, (std::vector<int>{1, -2, 2147483647}));
    // 360000 ticks for 0.3 seconds means 1200000 ticks to a second. The decimal 0.3 has no exact
    // binary form, so the result has to be rounded to the whole tick.
    EXPECT_EQ(rec->wait.Ticks(), 360000) << "seconds become whole ticks";
    EXPECT_EQ(rec->since, Instant(3.0));
    ASSERT_EQ(rec->friends.size(), 3u);
    EXPECT_EQ(rec->friends[0].Get(), hub);
    // A null entry becomes an empty reference and keeps its place, so the entry after it is still
    // at index 2.
    EXPECT_FALSE(rec->friends[1]);
    EXPECT_EQ(rec->friends[2].Get(), inner);

    // Runs both bindings. Child is inactive, yet its Target is still called, so an object's active
    // state does not hold back an action.
    rec->onFire.Invoke();
    EXPECT_EQ(later->GetComponent<TargetChild>()->pings, 1);
    EXPECT_EQ(child->GetComponent<Target>()->pings, 1);

    auto* quiet = Path("Quiet")->GetComponent<Recorder>();
    // Quiet got its created hook, but the event list above has no "enabled Quiet". The switch was
    // therefore already off before the enabled hooks ran.
    EXPECT_FALSE(quiet->Enabled());
    EXPECT_EQ(quiet->tint, (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(later->GetComponent<Marker>()->weight, 2.0f);

    // Transforms are relative to the parent; y = 90 faces +x.
    EXPECT_EQ(hub->tag, "Centre");
    ExpectNear(hub->transform.LocalPosition(), {1, 2, 3});
    ExpectNear(hub->transform.Forward(), {1, 0, 0});
    ExpectNear(hub->transform.LocalScale(), {2, 2, 2});
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_EQ(child->transform.Parent(), &hub->transform);
    // Worked through: the local (0, 0, 1) is scaled by 2 to (0, 0, 2), the parent's 90 degree turn
    // about y takes it to (2, 0, 0), and adding the parent's (1, 2, 3) gives (3, 2, 3).
    ExpectNear(child->transform.Position(), {3, 2, 3});
    // The four halves already have length 1. They are a third of a turn about the diagonal (1, 1,
    // 1), which moves x to y, y to z and z to x, so up points along +z.
    ExpectNear(Path("Quiet")->transform.Up(), {0, 0, 1});
}

// --- refused files -------------------------------------------------------------------------

struct BadCase {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Files below the asset folder; the test loads the scene "Bad".
    std::vector<std::pair<std::string, std::string>> files;
    // $ stands for the asset folder.
    std::string message;
};

// GoogleTest finds this by its argument's type, so it has to stay in the same namespace as
// BadCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// The text goes straight after "type": "Recorder" and a comma, so it must be at least one key and
// value without a comma at either end. The UnknownField message lists the Recorder's fields in the
// order they are registered, so a new field there has to be added to it.
std::string Ball(const std::string& recorderFields) {
    return R"({"objects": [{"name": "Ball", "components": [{"type": "Recorder", )" + recorderFields + "}]}]}";
}

// Objects `levels` deep, each in the one before, one per line.
std::string NestedChildren(int levels) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < levels; ++i) text += "{\"name\": \"a\", \"children\": [\n";
    // Closes each list and object opened above, so the text is well-formed and its depth is the
    // only thing wrong with it.
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "]}";
}

// Far longer than the file name limit of common file systems, so the lookup itself fails and not
// merely the search for a file. Defined ahead of the table, whose entries are built from it during
// start-up.
const std::string LongName(5000, 'a');
// Messages show only the first 40 characters of a long name, followed by three dots.
const std::string LongNameShown = std::string(40, 'a') + "...";

// Each entry has one fault and the exact message for it. For ListsTooDeep, 12 characters come
// before the first bracket, and the outer brace is already one level. Bracket n sits at column 12
// + n and depth n + 1, so the first one past the limit is bracket MaxNesting, at column 12 +
// MaxNesting. A fault inside a prefab is reported with the prefab's file and its own object names,
// not with the name the scene gave the instance.
const BadCase BadCases[] = {
    {"ParseError",
     {{"scenes/Bad.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
     "$/scenes/Bad.json: parse error at line 2, column 16: syntax error while parsing object key - unexpected '}'; "
     "expected string literal"},
    {"MissingFile", {}, "$/scenes/Bad.json: no such file"},
    {"NumberOutOfRange",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Ball", "position": [1e999, 0, 0]}]})"}},
     "$/scenes/Bad.json: at line 1, column 44: the number 1e999 is out of range"},
    // The bracket one level too deep: an object's children add two levels (the list, the object).
    {"ChildrenTooDeep",
     {{"scenes/Bad.json", NestedChildren(10000)}},
     "$/scenes/Bad.json: at line " + std::to_string(scene::MaxNesting / 2 + 1) +
         ", column 1: lists and objects nest more than " + std::to_string(scene::MaxNesting) +
         " deep (the most a file may nest)"},
    {"ListsTooDeep",
     {{"scenes/Bad.json", "{\"objects\": " + std::string(100000, '[') + std::string(100000, ']') + "}"}},
     "$/scenes/Bad.json: at line 1, column " + std::to_string(12 + scene::MaxNesting) +
         ": lists and objects nest more than " + std::to_string(scene::MaxNesting) +
         " deep (the most a file may nest)"},
    {"RepeatedKey",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Ball", "active": true, "active": false}]})"}},
     "$/scenes/Bad.json: key \"active\" appears twice in one object"},
    {"UnknownTopLevelKey",
     {{"scenes/Bad.json", R"({"objects": [], "things": []})"}},
     "$/scenes/Bad.json: unknown key \"things\" (expected one of \"objects\")"},
    {"UnknownObjectKey",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Ball", "postion": [0, 0, 0]}]})"}},
     "$/scenes/Bad.json: object \"Ball\": unknown key \"postion\" (expected one of \"name\", \"tag\", \"active\", "
     "\"position\", \"rotation\", \"scale\", \"components\", \"children\")"},
    {"MissingName",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Canvas", "children": [{"tag": "x"}]}]})"}},
     "$/scenes/Bad.json: object at /objects/0/children/0: missing \"name\""},
    {"BadRotation",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Ball", "rotation": [0, 90]}]})"}},
     "$/scenes/Bad.json: object \"Ball\", key \"rotation\": expected Euler angles [x, y, z] in degrees or "
     "{\"quat\": [w, x, y, z]}, found [0,90]"},
    {"UnknownComponentType",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Ball", "components": [{"type": "Rigidbdy"}]}]})"}},
     "$/scenes/Bad.json: object \"Ball\", component \"Rigidbdy\": no component type of that name is registered"},
    {"UnknownField",
     {{"scenes/Bad.json", Ball(R"("speeed": 1)")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\": unknown field \"speeed\" (Recorder has \"flag\", "
     "\"count\", \"speed\", \"label\", \"spot\", \"offset\", \"turn\", \"tint\", \"mood\", \"other\", \"target\", "
     "\"onFire\", \"numbers\", \"friends\", \"wait\", \"since\", \"loadOnFrame\")"},
    {"EnabledOnNonBehaviour",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Ball", "components": [{"type": "Marker", "enabled": false}]}]})"}},
     "$/scenes/Bad.json: object \"Ball\", component \"Marker\": \"enabled\" is only for behaviours, and Marker is not "
     "one"},
    {"WrongValueType",
     {{"scenes/Bad.json", Ball(R"("speed": "heavy")")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"speed\": expected a number, found \"heavy\""},
    {"WrongTimeType",
     {{"scenes/Bad.json", Ball(R"("wait": "soon")")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"wait\": expected a number, found \"soon\""},
    {"IntNotWhole",
     {{"scenes/Bad.json", Ball(R"("count": 1.5)")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"count\": expected a whole number, found 1.5"},
    {"IntOutOfRange",
     {{"scenes/Bad.json", Ball(R"("count": 3000000000)")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"count\": expected a whole number from "
     "-2147483648 to 2147483647, found 3000000000"},
    {"BoolAsNumber",
     {{"scenes/Bad.json", Ball(R"("flag": 1)")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"flag\": expected true or false, found 1"},
    {"ColourOutOfRange",
     {{"scenes/Bad.json", Ball(R"("tint": [1, 2, 0])")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"tint\": expected [r, g, b] or [r, g, b, a] "
     "with channels from 0 to 1, or \"#rrggbb\" or \"#rrggbbaa\", found [1,2,0]"},
    {"EnumNameNotListed",
     {{"scenes/Bad.json", Ball(R"("mood": "Grumpy")")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"mood\": expected one of \"Calm\", \"Cross\", "
     "\"Elated\", found \"Grumpy\""},
    {"ListElementWrong",
     {{"scenes/Bad.json", Ball(R"("numbers": [1, "two"])")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"numbers\"[1]: expected a whole number, "
     "found \"two\""},
    {"RefToNothing",
     {{"scenes/Bad.json", Ball(R"("other": {"ref": "Canvas/Nope"})")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"other\": no object has the path "
     "\"Canvas/Nope\""},
    {"RefWithoutComponent",
     {{"scenes/Bad.json", Ball(R"("target": {"ref": "Ball"})")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"target\": object \"Ball\" has no Target"},
    {"ActionMissingOperation",
     {{"scenes/Bad.json", R"({"objects": [{"name": "Ball", "components": [{"type": "Target"},
        {"type": "Recorder", "onFire": [{"ref": "Ball", "component": "Target", "call": "Pong"}]}]}]})"}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"onFire\"[0]: Target has no operation "
     "\"Pong\" (it has \"Ping\")"},
    {"ActionComponentNotOnObject",
     {{"scenes/Bad.json", Ball(R"("onFire": [{"ref": "Ball", "component": "Target", "call": "Ping"}])")}},
     "$/scenes/Bad.json: object \"Ball\", component \"Recorder\", field \"onFire\"[0]: object \"Ball\" has no Target"},
    {"MissingPrefab",
     {{"scenes/Bad.json", R"({"objects": [{"prefab": "Nope"}]})"}},
     "$/scenes/Bad.json: object \"Nope\": no prefab \"Nope\" (no file $/prefabs/Nope.json)"},
    {"PrefabNameTooLongForAFile",
     {{"scenes/Bad.json", R"({"objects": [{"prefab": ")" + LongName + R"("}]})"}},
     "$/scenes/Bad.json: object \"" + LongNameShown + "\": no prefab \"" + LongNameShown + "\" ($/prefabs/" +
         LongNameShown + ": cannot be looked up (File name too long))"},
    {"PrefabNameWithALineBreak",
     {{"scenes/Bad.json", R"({"objects": [{"prefab": "Goal\nNet"}]})"}},
     "$/scenes/Bad.json: object \"Goal\\nNet\": no prefab \"Goal\\nNet\" (no file $/prefabs/Goal?Net.json)"},
    {"PrefabCycle",
     {{"scenes/Bad.json", R"({"objects": [{"prefab": "A"}]})"},
      {"prefabs/A.json", R"({"name": "A", "children": [{"prefab": "B"}]})"},
      {"prefabs/B.json", R"({"name": "B", "children": [{"prefab": "A"}]})"}},
     "$/prefabs/B.json: object \"B/A\": prefab \"A\" includes itself (A -> B -> A)"},
    {"FaultInsidePrefab",
     {{"scenes/Bad.json", R"({"objects": [{"prefab": "Broken", "name": "X"}]})"},
      {"prefabs/Broken.json", R"({"name": "Broken", "components": [{"type": "Recorder", "count": "many"}]})"}},
     "$/prefabs/Broken.json: object \"Broken\", component \"Recorder\", field \"count\": expected a whole number, "
     "found \"many\""},
    {"UnknownPrefabEntryKey",
     {{"scenes/Bad.json", R"({"objects": [{"prefab": "Empty", "children": []}]})"},
      {"prefabs/Empty.json", R"({"name": "Empty"})"}},
     "$/scenes/Bad.json: object \"Empty\": unknown key \"children\" (expected one of \"prefab\", \"name\", \"tag\", "
     "\"active\", \"position\", \"rotation\", \"scale\")"},
};

// Joins the scene fixture with one table entry, so every case starts with its own folder, engine
// and empty event list.
class BadSceneTest : public SceneTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadSceneTest, RefusedWithOneMessageAndTheRunningSceneKept) {
    // Gives the refused load something to leave alone: one object, its two hook notes and an
    // active scene name.
    WriteScene("Base", R"({"objects": [{"name": "Keep", "components": [{"type": "Recorder"}]}]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("Base", GetWorld()));
    // The MissingFile case has no files, so nothing is written and the scene "Bad" does not exist.
    for (const auto& [path, text] : GetParam().files) Write(path, text);
    std::vector<GameObject*> before;
    // Addresses are kept, not names. A scene torn down and rebuilt from the same file would match
    // by name.
    for (const auto& o : GetWorld().Objects()) before.push_back(o.get());
    // Has to be a copy, since Events() returns the live list and comparing that with itself would
    // prove nothing.
    const std::vector<std::string> eventsBefore = Events();

    // Errors left from earlier captures are dropped first, because the check below expects the
    // list to hold this load's message and nothing else.
    Log::ClearCaptured();
    Log::BeginCapture();
    EXPECT_FALSE(engine.GetScenes().LoadNow("Bad", GetWorld()));
    Log::EndCapture();

    std::string expected = GetParam().message;
    // A message can name the folder more than once, as MissingPrefab does, so every $ is replaced.
    // The folder's path must not contain a $ itself, or the loop would find it again and never
    // end.
    for (size_t at; (at = expected.find('$')) != std::string::npos;) expected.replace(at, 1, dir.path);
    EXPECT_EQ(engine.GetScenes().LastError(), expected);
    // The one logged error must be the same text as LastError, so a single fault is not reported
    // again by an outer layer.
    EXPECT_EQ(Log::CapturedErrors(), std::vector<std::string>{expected});
    // Nothing destroyed, nothing created, no hook run.
    std::vector<GameObject*> after;
    for (const auto& o : GetWorld().Objects()) after.push_back(o.get());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Path("Keep") && Path("Keep")->IsAlive());
    EXPECT_EQ(Events(), eventsBefore);
    // The name must not move to "Bad" just because a load was tried.
    EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "Base");
}

// Runs the test once for each table entry and takes the entry's name in place of a number, so a
// failing case can be read and picked out by name.
INSTANTIATE_TEST_SUITE_P(Files, BadSceneTest, testing::ValuesIn(BadCases),
                         [](const testing::TestParamInfo<BadCase>& c) { return std::string(c.param.name); });

// Here the long name comes from the caller and not from a scene file. No scene is loaded
// beforehand, so the error alone is checked.
TEST_F(SceneTest, SceneNameTooLongForAFileIsRefusedWithOneMessage) {
    Log::ClearCaptured();
    Log::BeginCapture();
    EXPECT_FALSE(engine.GetScenes().LoadNow(LongName, GetWorld()));
    Log::EndCapture();
    // The shortened name ends in dots without ".json", because the cut at 40 characters falls long
    // before the extension.
    const std::string expected = dir.path + "/scenes/" + LongNameShown + ": cannot be looked up (File name too long)";
    EXPECT_EQ(Log::CapturedErrors(), std::vector<std::string>{expected});
}

// --- loads during a frame ------------------------------------------------------------------

TEST_F(SceneTest, LoadRequestedInAFrameHappensAtItsEnd) {
    // Old asks for "Second" from inside its first frame hook, while the world is still going
    // through its hooks. The request must not remove Old at that point.
    WriteScene("First",
               R"({"objects": [{"name": "Old", "components": [{"type": "Recorder", "loadOnFrame": "Second"}]}]})");
    WriteScene("Second", R"({"objects": [{"name": "New", "components": [{"type": "Recorder"}]}]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("First", GetWorld()));
    // Created after the scene was loaded, so Keeper follows Old in each round of hooks.
    GameObject& keeper = GetWorld().CreateObject("Keeper");
    keeper.AddComponent<Recorder>();
    // Without this mark Keeper would leave together with the old scene, and the reference used
    // further down would no longer refer to a live object.
    GetWorld().MarkPersistent(keeper);
    // Drops the notes made by loading and by adding Keeper, so the list below starts with the
    // frame itself.
    Events().clear();

    engine.StepFrames(1);
    // Old asked during its frame hook; the late hooks of that frame still ran, then the old scene
    // went (the persistent object stayed) and the new one arrived, its first frame still ahead.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"first Old", "first Keeper", "frame Old", "frame Keeper", "late Old",
                                        "late Keeper", "disabled Old", "destroyed Old", "created New", "enabled New"}));
    EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "Second");
    // Keeper was second and is now first: Old is gone and the new scene's objects are added after
    // those that stayed.
    EXPECT_EQ(Names(GetWorld()), (std::vector<std::string>{"Keeper", "New"}));
    EXPECT_TRUE(keeper.IsAlive());

    Events().clear();
    // New gets its first-frame hook now, ahead of all frame hooks. Keeper had its own in the frame
    // before and does not get another.
    engine.StepFrames(1);
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"first New", "frame Keeper", "frame New", "late Keeper", "late New"}));
}

// Two requests are waiting when the frame ends, and only the later one may have any effect.
TEST_F(SceneTest, LastRequestOfAFrameWins) {
    WriteScene("Second", R"({"objects": [{"name": "FromSecond", "components": [{"type": "Recorder"}]}]})");
    WriteScene("Third", R"({"objects": [{"name": "FromThird", "components": [{"type": "Recorder"}]}]})");
    // Only records the wish, even outside a frame. Nothing is loaded until StepFrames reaches the
    // end of the frame.
    engine.GetScenes().RequestLoad("Second");
    engine.GetScenes().RequestLoad("Third");
    engine.StepFrames(1);
    EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "Third");
    EXPECT_EQ(Names(GetWorld()), std::vector<std::string>{"FromThird"});
    // No note from FromSecond means that scene was never built, not even for a moment. There are
    // no frame notes either, because Third arrived after this frame's hooks were done.
    EXPECT_EQ(Events(), (std::vector<std::string>{"created FromThird", "enabled FromThird"}));
}

// The same refusal as in the table above, but reached through a request during a frame, where no
// caller receives a false result. The failure has to show on the engine instead.
TEST_F(SceneTest, BadSceneRequestedInAFrameStopsTheRunAndKeepsTheScene) {
    WriteScene("First",
               R"({"objects": [{"name": "Old", "components": [{"type": "Recorder", "loadOnFrame": "Bad"}]}]})");
    // The value true is not accepted for an int field, so the file parses as JSON and is refused
    // only when its fields are checked.
    WriteScene("Bad", R"({"objects": [{"name": "New", "components": [{"type": "Recorder", "count": true}]}]})");
    ASSERT_TRUE(engine.GetScenes().LoadNow("First", GetWorld()));
    Log::ClearCaptured();
    Log::BeginCapture();
    // Asks for three frames although the load fails at the end of the first.
    engine.StepFrames(3);
    Log::EndCapture();
    EXPECT_TRUE(engine.Failed());
    // One message for the whole run. Old clears its request once it has asked, and the failed load
    // must not be tried again by the engine.
    EXPECT_EQ(Log::CapturedErrors().size(), 1u);
    // As with a direct load, the old object and the scene's name are still there after the
    // refusal.
    EXPECT_EQ(Names(GetWorld()), std::vector<std::string>{"Old"});
    EXPECT_EQ(engine.GetScenes().ActiveSceneName(), "First");
}

}  // namespace
}  // namespace eng::test
