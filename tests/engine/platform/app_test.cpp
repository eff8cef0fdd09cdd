// Opening web addresses: what is refused, and how the desktop opener receives the rest.
#include "engine/platform/App.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

class AppTest : public testing::Test {
protected:
    void SetUp() override { Log::BeginCapture(); }
    void TearDown() override {
        App::SetUrlOpener(nullptr);
        Log::EndCapture();
        Log::ClearCaptured();
    }
};

TEST_F(AppTest, OnlyAbsoluteWebAddressesReachTheOpener) {
    std::vector<std::string> opened;
    App::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });

    const std::vector<std::string> refused = {
        "file:///etc/passwd",
        "-x",
        "--help",
        "javascript:alert(1)",
        "",
        "example.com",
        "ftp://example.com/",
        "http:/example.com",
        "https://",
        "https:///etc/passwd",
        " https://example.com",
        "https://example.com/\n--new-window",
        std::string("https://example.com/\0-x", 23),
    };
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        Log::ClearCaptured();
        App::OpenURL(url);
        ASSERT_EQ(Log::CapturedErrors().size(), 1u);
        EXPECT_EQ(Log::CapturedErrors().front().find('\n'), std::string::npos) << "one line";
    }
    EXPECT_TRUE(opened.empty());

    Log::ClearCaptured();
    const std::vector<std::string> accepted = {
        "https://example.com/a b",
        "http://example.com",
        "HTTPS://Example.com/app?id=1&x=$(y)#top",
    };
    for (const std::string& url : accepted) App::OpenURL(url);
    EXPECT_EQ(opened, accepted) << "handed on exactly as given";
    EXPECT_TRUE(Log::CapturedErrors().empty());
}

// The real opener, found on PATH as the desktop's would be, is a stand-in script that records
// its arguments. The address is full of shell syntax: through a shell it would split into
// several arguments or run the command substitution that creates `injected`.
TEST_F(AppTest, DesktopOpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    test::TempDir dir;
    const fs::path record = dir / "argv";
    const fs::path injected = dir / "injected";
    {
        std::ofstream script(dir / "xdg-open");
        script << "#!/bin/sh\n"
                  "{ printf '%s\\n' \"$#\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; } > \"$RECORD.part\"\n"
                  "mv \"$RECORD.part\" \"$RECORD\"\n";
    }
    ASSERT_EQ(chmod((dir / "xdg-open").c_str(), 0755), 0);

    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.path + ":" + oldPath).c_str(), 1);
    setenv("RECORD", record.c_str(), 1);
    const std::string url = "https://example.com/a b;touch " + injected.string() + " $(touch " + injected.string() +
                            ")`touch " + injected.string() + "`|&'\"*";
    App::OpenURL(url);

    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(record) && std::chrono::steady_clock::now() < giveUpAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("RECORD");
    ASSERT_TRUE(fs::exists(record)) << "the opener never ran";

    std::ifstream in(record, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + url + std::string(1, '\0'));
    EXPECT_FALSE(fs::exists(injected));
}

// Where no browser can be opened the caller hears of it, on the main thread (here: the calls to
// RunFailedOpens), so the player can be told: an address refused, no opener on the machine, or an
// opener that gives up. An opener that succeeds reports nothing.
TEST_F(AppTest, AnAddressThatCannotBeOpenedReportsBackOnTheMainThread) {
    test::TempDir dir;
    for (const auto& [name, code] : {std::pair{"fails", 3}, std::pair{"works", 0}}) {
        fs::create_directories(dir / name);
        std::ofstream(dir / name / "xdg-open") << "#!/bin/sh\nexit " << code << "\n";
        ASSERT_EQ(chmod((dir / name / "xdg-open").c_str(), 0755), 0);
    }
    fs::create_directories(dir / "none");
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    int failures = 0;
    auto open = [&](const std::string& url, const char* path) {
        setenv("PATH", (dir / path).c_str(), 1);
        App::OpenURL(url, [&] { ++failures; });
        setenv("PATH", oldPath.c_str(), 1);
        // The opener's end is reaped on a thread of its own.
        const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int before = failures;
        while (std::chrono::steady_clock::now() < giveUpAt) {
            App::RunFailedOpens();
            if (failures != before) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return failures - before;
    };
    EXPECT_EQ(open("file:///etc/passwd", "works"), 1) << "refused";
    EXPECT_EQ(open("https://example.com/", "none"), 1) << "no opener on this machine";
    EXPECT_EQ(open("https://example.com/", "fails"), 1) << "the opener found no browser";

    setenv("PATH", (dir / "works").c_str(), 1);
    App::OpenURL("https://example.com/", [&] { ++failures; });
    setenv("PATH", oldPath.c_str(), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    App::RunFailedOpens();
    EXPECT_EQ(failures, 3) << "opened: nothing to report";
    EXPECT_EQ(Log::CapturedErrors().size(), 3u);
}

}  // namespace
}  // namespace eng
