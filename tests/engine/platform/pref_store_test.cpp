// The preference store: defaults, when values reach the disk, the file format and bad files.
#include "engine/platform/PrefStore.h"

#include <climits>
#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk, so contents can be compared exactly. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces whatever the file held, and the stream's destructor closes it before the caller goes
// on. The parent folder must exist already: a failed write is not reported here.
void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class PrefStoreTest : public testing::Test {
protected:
    void SetUp() override { Log::BeginCapture(); }
    // Runs even when an ASSERT ends a test early, so neither captured log lines nor a wired store
    // reach the next test. Prefs::Use(nullptr) matters because a wired store is local to the test
    // body and is gone by then.
    void TearDown() override {
        Log::EndCapture();
        Log::ClearCaptured();
        Prefs::Use(nullptr);
    }
    test::TempDir dir;
};

// The store here is never opened, so everything happens in memory. Each getter is tried with and
// without an explicit default: the built-in ones are 0 and the empty string.
TEST_F(PrefStoreTest, AbsentKeysAndKeysOfTheOtherKindReadAsTheDefault) {
    PrefStore store;
    EXPECT_EQ(store.GetInt("matchNumber"), 0);
    EXPECT_EQ(store.GetInt("matchNumber", 7), 7);
    EXPECT_EQ(store.GetString("message"), "");
    EXPECT_EQ(store.GetString("message", "none"), "none");
    EXPECT_FALSE(store.HasKey("matchNumber"));

    // Writing the other kind replaces the value instead of keeping both.
    store.SetInt("mixed", 5);
    store.SetString("mixed", "five");
    // The default of -1 differs from both the old 5 and the built-in 0, so getting it back proves
    // that the integer entry is gone.
    EXPECT_EQ(store.GetInt("mixed", -1), -1);
    EXPECT_EQ(store.GetString("mixed"), "five");
    store.SetInt("mixed", 6);
    EXPECT_EQ(store.GetString("mixed", "gone"), "gone");
    EXPECT_EQ(store.GetInt("mixed"), 6);
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"mixed"});
}

TEST_F(PrefStoreTest, WritesReachTheFileOnlyOnFlush) {
    const std::string path = dir / "prefs.json";
    PrefStore store;
    EXPECT_TRUE(store.Open(path));
    // Both logs are checked, since a first start without a file is normal and should produce
    // neither a message nor an error.
    EXPECT_TRUE(Log::Captured().empty() && Log::CapturedErrors().empty()) << "a missing file is silent";

    store.SetInt("isMusicOn", 1);
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(store.Flush());

    store.SetInt("isMusicOn", 0);
    // A second store on the same path shows what is on disk, while `store` shows what is in
    // memory. After the unflushed write they differ: 1 on disk, 0 in memory.
    PrefStore reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetInt("isMusicOn", -1), 1) << "the second write is not flushed yet";

    ASSERT_TRUE(store.Flush());
    // Opening the same reader again replaces what it loaded before, so its 1 becomes the 0 just
    // flushed.
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetInt("isMusicOn", -1), 0);
}

TEST_F(PrefStoreTest, RoundTripThroughTheFileKeepsEveryValue) {
    const std::string path = dir / "prefs.json";
    PrefStore store;
    ASSERT_TRUE(store.Open(path));
    store.SetInt("lowest", INT_MIN);
    store.SetInt("highest", INT_MAX);
    store.SetInt("match3score1", -1);
    // The empty string is a valid key and must survive the file like any other.
    store.SetInt("", 3);
    store.SetString("message", "Congratulation!\nYou won the International Cup.");
    store.SetString("quotes \"and\" \\slashes\\", "tab\tquote\" brace}");
    store.SetString("Zürich", "⚽ ünïcode");
    store.SetString("empty", "");
    ASSERT_TRUE(store.Flush());

    PrefStore reader;
    ASSERT_TRUE(reader.Open(path));
    // Equality covers all the entries at once. The checks below also pin single values, so two
    // stores that were wrong in the same way would not pass.
    EXPECT_TRUE(reader == store);
    EXPECT_EQ(reader.GetInt("lowest"), INT_MIN);
    EXPECT_EQ(reader.GetInt("highest"), INT_MAX);
    EXPECT_EQ(reader.GetInt(""), 3);
    EXPECT_EQ(reader.GetString("message"), "Congratulation!\nYou won the International Cup.");
    EXPECT_EQ(reader.GetString("Zürich"), "⚽ ünïcode");
    // HasKey is needed here because GetString returns an empty string for an absent key too.
    EXPECT_TRUE(reader.HasKey("empty"));
    // Calling rfind with position 0 matches only at the very start, so this is a prefix test. It
    // fixes the two-space indent and the version as the first key.
    EXPECT_EQ(ReadText(path).rfind("{\n  \"version\": 1,", 0), 0u) << "readable, version first:\n" << ReadText(path);
    EXPECT_TRUE(Log::CapturedErrors().empty());
}

// One bad file and what the log must say about it. `place` and `expected` are both looked up as
// substrings of the single error line, so the wording around them is free to change.
struct BadFile {
    const char* name;
    std::string content;
    std::string place;
    std::string expected;
};

TEST_F(PrefStoreTest, UnreadableFileIsReportedOnceMovedAsideAndTheStoreStartsEmpty) {
    const std::vector<BadFile> cases = {
        {"broken JSON", "{\"version\": 1,\n  \"ints\": {\"a\": 1,,}}", "line 2, column 19", "expected valid JSON"},
        {"empty file", "", "line 1, column 1", "expected valid JSON"},
        {"truncated", "{\"version\": 1, \"ints\": {\"a\"", "line 1, column 28", "expected valid JSON"},
        {"top level is a list", "[1, 2]", "at the top level", "expected an object with \"version\": 1"},
        {"no version", "{\"ints\": {}}", "at the top level", "expected an object with \"version\": 1"},
        {"newer version", "{\"version\": 2, \"ints\": {}}", "at key \"version\"", "expected the number 1"},
        {"unknown section", "{\"version\": 1, \"floats\": {\"a\": 0.5}}", "at key \"floats\"",
         "expected only \"version\", \"ints\" and \"strings\""},
        {"ints is a list", "{\"version\": 1, \"ints\": [1]}", "at key \"ints\"",
         "expected an object of 32-bit integers"},
        {"string where an int belongs", "{\"version\": 1, \"ints\": {\"isMusicOn\": \"1\"}}",
         "at key \"isMusicOn\" in \"ints\"", "expected a 32-bit integer"},
        {"int where a string belongs", "{\"version\": 1, \"strings\": {\"message\": 5}}",
         "at key \"message\" in \"strings\"", "expected a string"},
        {"key with a line break", "{\"version\": 1, \"ints\": {\"a\\nb\": \"1\"}}", "at key \"a\\nb\" in \"ints\"",
         "expected a 32-bit integer"},
        {"fraction", "{\"version\": 1, \"ints\": {\"a\": 1.5}}", "at key \"a\" in \"ints\"",
         "expected a 32-bit integer"},
        {"true", "{\"version\": 1, \"ints\": {\"a\": true}}", "at key \"a\" in \"ints\"", "expected a 32-bit integer"},
        {"past 32 bits", "{\"version\": 1, \"ints\": {\"a\": 2147483648}}", "at key \"a\" in \"ints\"",
         "expected a 32-bit integer"},
        {"below 32 bits", "{\"version\": 1, \"ints\": {\"a\": -2147483649}}", "at key \"a\" in \"ints\"",
         "expected a 32-bit integer"},
        {"both kinds", "{\"version\": 1, \"ints\": {\"a\": 1}, \"strings\": {\"a\": \"x\"}}", "at key \"a\"",
         "in both \"ints\" and \"strings\""},
        {"both kinds, strings first",
         "{\"version\": 1, \"strings\": {\"b\": \"x\", \"a\": \"y\"}, \"ints\": {\"a\": 1}}", "at key \"a\"",
         "in both \"ints\" and \"strings\""},
        // Numbers too large for any type are well-formed JSON that the reader itself cannot hold.
        {"number beyond any type", "{\"version\":1,\"ints\":{\"a\":1e999},\"strings\":{}}", "at key \"a\" in \"ints\"",
         "expected a 32-bit integer"},
        {"number beyond any type among strings", "{\"version\": 1, \"strings\": {\"s\": -1e999}}",
         "at key \"s\" in \"strings\"", "expected a string"},
        {"version beyond any type", "{\"version\": 1e999}", "at key \"version\"", "expected the number 1"},
        {"an object where an int belongs", "{\"version\": 1, \"ints\": {\"a\": {}}}", "at key \"a\" in \"ints\"",
         "expected a 32-bit integer"},
        {"a list where a string belongs", "{\"version\": 1, \"strings\": {\"a\": []}}", "at key \"a\" in \"strings\"",
         "expected a string"},
        {"garbage after the store", "{\"version\": 1} {}", "line 1, column 16", "expected valid JSON"},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.name);
        Log::ClearCaptured();
        // A fresh folder for each case, so the search for files moved aside finds only this case's
        // file.
        test::TempDir caseDir;
        const std::string path = caseDir / "prefs.json";
        WriteText(path, bad.content);

        PrefStore store;
        // Set before opening, to show that a failed Open also drops what the store already held in
        // memory.
        store.SetInt("leftover", 1);
        EXPECT_FALSE(store.Open(path));

        // This has to be an ASSERT: front() below must not be called on an empty list.
        ASSERT_EQ(Log::CapturedErrors().size(), 1u);
        EXPECT_TRUE(Log::Captured().empty());
        const std::string& line = Log::CapturedErrors().front();
        EXPECT_NE(line.find(path), std::string::npos) << line;
        EXPECT_NE(line.find(bad.place), std::string::npos) << line;
        EXPECT_NE(line.find(bad.expected), std::string::npos) << line;
        // The case whose key contains a line break depends on this: the key has to be logged in
        // escaped form, or the message would split in two.
        EXPECT_EQ(line.find('\n'), std::string::npos) << "one line: " << line;

        EXPECT_TRUE(store.Keys().empty());
        EXPECT_FALSE(fs::exists(path));
        const auto aside = caseDir.Find("prefs.json.unreadable-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(line.find(aside.front()), std::string::npos) << "the line says where the file went: " << line;
        // Moving aside must keep the bytes unchanged, so that a user can still recover the
        // settings by hand.
        EXPECT_EQ(ReadText(caseDir / aside.front()), bad.content);

        // The store carries on as a fresh one.
        store.SetInt("isSFXOn", 1);
        // The bad file was moved away, so the path is free and this flush creates a new file
        // there.
        ASSERT_TRUE(store.Flush());
        PrefStore reader;
        EXPECT_TRUE(reader.Open(path));
        EXPECT_EQ(reader.GetInt("isSFXOn"), 1);
    }
}

// Files that a person might write: order is free, both sections are optional, and a repeated key
// is not an error. In the second case "b" is given as 1 and then as 2, and reads as 2.
TEST_F(PrefStoreTest, HandWrittenFilesReadInAnyOrder) {
    struct GoodFile {
        const char* name;
        std::string content;
        std::vector<std::pair<std::string, int>> ints;
        std::vector<std::pair<std::string, std::string>> strings;
    };
    const std::vector<GoodFile> cases = {
        {"sections and keys in any order",
         "{\"strings\": {\"b\": \"x\", \"a\": \"y\"}, \"ints\": {\"z\": 1, \"c\": 2, \"m\": 3}, \"version\": 1}",
         {{"c", 2}, {"m", 3}, {"z", 1}},
         {{"a", "y"}, {"b", "x"}}},
        {"a key given twice keeps its last value",
         "{\"version\": 1, \"ints\": {\"b\": 1, \"a\": 5, \"b\": 2}}",
         {{"a", 5}, {"b", 2}},
         {}},
        {"no sections", "{\"version\": 1}", {}, {}},
        {"the ends of the range",
         "{\"version\": 1, \"ints\": {\"lo\": -2147483648, \"hi\": 2147483647}}",
         {{"hi", INT_MAX}, {"lo", INT_MIN}},
         {}},
    };
    for (const GoodFile& good : cases) {
        SCOPED_TRACE(good.name);
        test::TempDir caseDir;
        const std::string path = caseDir / "prefs.json";
        WriteText(path, good.content);
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_TRUE(Log::CapturedErrors().empty());
        std::vector<std::string> keys;
        for (const auto& [key, value] : good.ints) {
            // No case stores -7, so a missing key cannot pass for a present one.
            EXPECT_EQ(store.GetInt(key, -7), value) << key;
            keys.push_back(key);
        }
        for (const auto& [key, value] : good.strings) {
            EXPECT_EQ(store.GetString(key, "absent"), value) << key;
            keys.push_back(key);
        }
        // Keys() returns the names of both kinds in one sorted list. The first case gathers c, m,
        // z and then a, b here, which must be sorted to a, b, c, m, z before comparing.
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(store.Keys(), keys);
    }
}

// Each round puts a new bad file at the same path and opens it with a new store. The rounds follow
// each other at once, so the names given to the moved files must differ even without time passing
// between them.
TEST_F(PrefStoreTest, ALaterUnreadableFileNeverOverwritesAnEarlierOne) {
    const std::string path = dir / "prefs.json";
    for (const char* content : {"first {", "second {", "third {"}) {
        WriteText(path, content);
        PrefStore store;
        EXPECT_FALSE(store.Open(path));
    }
    const auto aside = dir.Find("prefs.json.unreadable-");
    ASSERT_EQ(aside.size(), 3u);
    std::vector<std::string> contents;
    for (const auto& name : aside) contents.push_back(ReadText(dir / name));
    // Sorted because the order of the names need not follow the order in which the files were
    // moved.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first {", "second {", "third {"}));
}

// A way to make saving fail, as a pair of steps. `block` may run more than once in the same
// folder, so it has to work again after `unblock`.
struct BlockedFlush {
    const char* name;
    // Makes the save fail and returns the file path to save to.
    std::function<std::string(const test::TempDir&)> block;
    // Clears the way again, or null when it cannot be cleared.
    std::function<void(const test::TempDir&)> unblock;
};

TEST_F(PrefStoreTest, FlushThatCannotWriteReturnsFalseLogsAndKeepsEveryValue) {
    const std::vector<BlockedFlush> cases = {
        {"the folder is a file",
         [](const test::TempDir& d) {
             // A plain file stands where the parent folder should be, so nothing can be created
             // below it.
             WriteText(d / "settings", "not a folder");
             return (d / "settings" / "prefs.json").string();
         },
         [](const test::TempDir& d) { fs::remove(d / "settings"); }},
        {"the file's name is taken by a folder",
         [](const test::TempDir& d) {
             // The inner folder keeps "prefs.json" from being empty, so clearing it takes
             // remove_all; a plain remove would fail.
             fs::create_directories(d / "prefs.json" / "inside");
             return (d / "prefs.json").string();
         },
         [](const test::TempDir& d) { fs::remove_all(d / "prefs.json"); }},
        // Not even root may create files here, so this case holds for every user.
        {"a folder nobody may write", [](const test::TempDir&) { return std::string("/proc/self/prefs.json"); },
         nullptr},
    };
    for (const BlockedFlush& blocked : cases) {
        SCOPED_TRACE(blocked.name);
        Log::ClearCaptured();
        test::TempDir caseDir;
        PrefStore store;
        // Opened before the obstacle exists, as when the folder goes away while the game runs.
        const std::string path = blocked.block(caseDir);
        // The first call to `block` was needed only for the path it returns. Its obstacle is
        // cleared again so that Open finds no file and succeeds, and is then put back before the
        // flush.
        if (blocked.unblock) blocked.unblock(caseDir);
        ASSERT_TRUE(store.Open(path));
        blocked.block(caseDir);

        store.SetInt("matchNumber", 4);
        store.SetString("matchType", "3_Mode_Tournament");
        EXPECT_FALSE(store.Flush());
        // One failed flush gives exactly one error line, and that line names the path.
        ASSERT_EQ(Log::CapturedErrors().size(), 1u);
        EXPECT_NE(Log::CapturedErrors().front().find(path), std::string::npos) << Log::CapturedErrors().front();
        EXPECT_EQ(store.GetInt("matchNumber"), 4);
        EXPECT_EQ(store.GetString("matchType"), "3_Mode_Tournament");
        EXPECT_TRUE(caseDir.Find("prefs.json.tmp-").empty()) << "a failed save leaves no temporary file";

        // The case without `unblock` ends here, as its path can never be written.
        if (!blocked.unblock) continue;
        blocked.unblock(caseDir);
        // In the first case clearing the way removes "settings" altogether, so this flush must
        // also create the missing parent folder.
        ASSERT_TRUE(store.Flush());
        PrefStore reader;
        ASSERT_TRUE(reader.Open(path));
        EXPECT_TRUE(reader == store) << "nothing was lost by the failed save";
    }
}

TEST_F(PrefStoreTest, FacadeUsesTheWiredStoreAndAStandInWithout) {
    // Nothing wired: values live in memory and saving is harmless.
    Prefs::SetInt("jtsounds", 1);
    EXPECT_EQ(Prefs::GetInt("jtsounds"), 1);
    Prefs::Save();
    EXPECT_TRUE(Log::CapturedErrors().empty());

    const std::string path = dir / "prefs.json";
    PrefStore live;
    ASSERT_TRUE(live.Open(path));
    // The facade refers to this very object, as the address check below confirms, so `live` must
    // not be destroyed while it is wired.
    Prefs::Use(&live);
    EXPECT_FALSE(Prefs::HasKey("jtsounds")) << "the stand-in's values stay in the stand-in";
    Prefs::SetString("matchType", "1_Mode_QuickMatch");
    Prefs::Save();
    EXPECT_EQ(&Prefs::Store(), &live);
    PrefStore reader;
    ASSERT_TRUE(reader.Open(path));
    EXPECT_EQ(reader.GetString("matchType"), "1_Mode_QuickMatch");

    Prefs::Use(nullptr);
    EXPECT_EQ(Prefs::GetInt("jtsounds"), 1);
    EXPECT_EQ(Prefs::GetString("matchType", "unset"), "unset");
}

}  // namespace
}  // namespace eng
