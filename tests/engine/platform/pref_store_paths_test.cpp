// What the preference store does when its path is not a plain file: links are followed and stay
// links, and anything that is not a regular file is left exactly as it is.
#include "engine/platform/PrefStore.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Everything about a name that the store must not change: its kind, its device number, where
// it leads when it is a link, and what else sits in its folder.
struct Fingerprint {
    mode_t mode = 0;
    dev_t device = 0;
    std::string link;
    std::vector<std::string> folder;
    bool operator==(const Fingerprint&) const = default;
};

Fingerprint Take(const fs::path& path) {
    Fingerprint f;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        f.mode = st.st_mode;
        f.device = st.st_rdev;
    }
    std::error_code ec;
    if (fs::is_symlink(path, ec)) f.link = fs::read_symlink(path, ec).string();
    for (const auto& entry : fs::directory_iterator(path.parent_path(), ec))
        f.folder.push_back(entry.path().filename());
    std::sort(f.folder.begin(), f.folder.end());
    return f;
}

class PrefStorePaths : public testing::Test {
protected:
    void SetUp() override { Log::BeginCapture(); }
    void TearDown() override {
        Log::EndCapture();
        Log::ClearCaptured();
    }
};

struct Obstacle {
    const char* name;
    // Puts something that is not a regular file at `path`; false when this system will not.
    std::function<bool(const test::TempDir&, const fs::path& path)> make;
    // How the log line names it.
    const char* what;
};

TEST_F(PrefStorePaths, SomethingThatIsNotARegularFileIsLeftAsItIsAndTheStoreLivesInMemory) {
    const std::vector<Obstacle> cases = {
        // Opening a FIFO for reading waits for a writer: a start that opened it would hang here.
        {"a FIFO", [](const test::TempDir&, const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, "a FIFO"},
        {"a folder", [](const test::TempDir&, const fs::path& p) { return fs::create_directory(p); }, "a folder"},
        {"a link to a FIFO",
         [](const test::TempDir& d, const fs::path& p) {
             return ::mkfifo((d / "pipe").c_str(), 0600) == 0 && ::symlink("pipe", p.c_str()) == 0;
         },
         "a FIFO"},
        {"a link to a device",
         [](const test::TempDir&, const fs::path& p) { return ::symlink("/dev/null", p.c_str()) == 0; },
         "a character device"},
        // Only root may make device nodes; elsewhere the link above stands in.
        {"a device node",
         [](const test::TempDir&, const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         "a character device"},
    };
    for (const Obstacle& obstacle : cases) {
        SCOPED_TRACE(obstacle.name);
        Log::ClearCaptured();
        test::TempDir dir;
        const fs::path path = dir / "prefs.json";
        if (!obstacle.make(dir, path)) {
            std::printf("skipped %s: this system will not make one (%s)\n", obstacle.name, std::strerror(errno));
            continue;
        }
        const Fingerprint before = Take(path);

        PrefStore store;
        EXPECT_FALSE(store.Open(path));
        ASSERT_EQ(Log::CapturedErrors().size(), 1u);
        const std::string line = Log::CapturedErrors().front();
        EXPECT_NE(line.find(path.string()), std::string::npos) << line;
        EXPECT_NE(line.find(std::string("is ") + obstacle.what + ", not a regular file"), std::string::npos) << line;
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_EQ(Take(path), before) << "nothing renamed, replaced or added";

        // Every flush fails without another line (the one above said so); the values stay in memory.
        store.SetInt("isMusicOn", 1);
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(Log::CapturedErrors().size(), 1u);
        EXPECT_EQ(Take(path), before);
        EXPECT_EQ(store.GetInt("isMusicOn"), 1);

        // Once the way is clear the same store saves again.
        fs::remove_all(path);
        ASSERT_TRUE(store.Flush());
        PrefStore reader;
        ASSERT_TRUE(reader.Open(path));
        EXPECT_EQ(reader.GetInt("isMusicOn"), 1);
    }
}

struct LinkShape {
    const char* name;
    // Makes `path` lead to a file and returns that file; `withFile` writes a store there first.
    std::function<fs::path(const test::TempDir&, const fs::path& path)> make;
    bool withFile;
};

TEST_F(PrefStorePaths, ALinkIsFollowedTheFileItLeadsToIsReplacedAndTheLinkStays) {
    const std::vector<LinkShape> cases = {
        {"an absolute link into another folder",
         [](const test::TempDir& d, const fs::path& p) {
             fs::create_directories(d / "real");
             fs::create_symlink(d / "real" / "settings.json", p);
             return d / "real" / "settings.json";
         },
         true},
        {"a relative link",
         [](const test::TempDir& d, const fs::path& p) {
             fs::create_directories(d / "real");
             fs::create_symlink("real/settings.json", p);
             return d / "real" / "settings.json";
         },
         true},
        {"a chain of two links",
         [](const test::TempDir& d, const fs::path& p) {
             fs::create_directories(d / "real");
             fs::create_symlink("settings.json", d / "real" / "middle.json");
             fs::create_symlink(d / "real" / "middle.json", p);
             return d / "real" / "settings.json";
         },
         true},
        {"a link to a file not made yet",
         [](const test::TempDir& d, const fs::path& p) {
             fs::create_directories(d / "real");
             fs::create_symlink("real/settings.json", p);
             return d / "real" / "settings.json";
         },
         false},
    };
    for (const LinkShape& shape : cases) {
        SCOPED_TRACE(shape.name);
        Log::ClearCaptured();
        test::TempDir dir;
        const fs::path path = dir / "prefs.json";
        const fs::path target = shape.make(dir, path);
        if (shape.withFile) {
            WriteText(target, "{\"version\": 1, \"ints\": {\"old\": 1}}");
            // What a save killed half-way left beside the file the link leads to.
            WriteText(target.string() + ".tmp-Ab12Cd", "{\"version\": 1, \"ints\": {\"ol");
        }
        const std::string linkText = fs::read_symlink(path).string();

        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        EXPECT_EQ(store.GetInt("old"), shape.withFile ? 1 : 0);
        store.SetInt("new", 2);
        ASSERT_TRUE(store.Flush());

        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(fs::read_symlink(path).string(), linkText);
        PrefStore reader;
        ASSERT_TRUE(reader.Open(target));
        EXPECT_EQ(reader.GetInt("new"), 2) << "the file the link leads to holds the save";
        EXPECT_TRUE(dir.Find("prefs.json.").empty()) << "nothing written beside the link";
        std::vector<std::string> temps;
        for (const auto& entry : fs::directory_iterator(target.parent_path())) {
            if (entry.path().filename().string().find(".tmp-") != std::string::npos) temps.push_back(entry.path());
        }
        EXPECT_TRUE(temps.empty()) << temps.front();
        EXPECT_TRUE(Log::CapturedErrors().empty()) << Log::CapturedErrors().front();
    }
}

TEST_F(PrefStorePaths, AnUnreadableFileBehindALinkIsMovedAsideAndTheLinkStays) {
    test::TempDir dir;
    fs::create_directories(dir / "real");
    const fs::path path = dir / "prefs.json";
    const fs::path target = dir / "real" / "settings.json";
    fs::create_symlink(target, path);
    WriteText(target, "{ broken");

    PrefStore store;
    EXPECT_FALSE(store.Open(path));
    ASSERT_EQ(Log::CapturedErrors().size(), 1u);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_FALSE(fs::exists(target));
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(dir / "real")) aside.push_back(entry.path().filename());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside.front().rfind("settings.json.unreadable-", 0), 0u) << aside.front();
    EXPECT_NE(Log::CapturedErrors().front().find(aside.front()), std::string::npos) << Log::CapturedErrors().front();

    store.SetInt("isSFXOn", 0);
    ASSERT_TRUE(store.Flush());
    EXPECT_TRUE(fs::is_symlink(path));
    PrefStore reader;
    ASSERT_TRUE(reader.Open(target));
    EXPECT_TRUE(reader.HasKey("isSFXOn"));
}

// A store that opened well and later finds someone else's file in its place says so once.
TEST_F(PrefStorePaths, AFileReplacedByAFifoAfterTheStartIsReportedByTheFirstFlushOnly) {
    test::TempDir dir;
    const fs::path path = dir / "prefs.json";
    PrefStore store;
    ASSERT_TRUE(store.Open(path));
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << std::strerror(errno);
    store.SetInt("isMusicOn", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(Log::CapturedErrors().size(), 1u);
    EXPECT_NE(Log::CapturedErrors()[0].find("not saved"), std::string::npos) << Log::CapturedErrors()[0];
    EXPECT_TRUE(fs::is_fifo(path)) << "left as it is";
}

}  // namespace
}  // namespace eng
