// A save killed at any moment leaves the old store or the new one on disk, never a mix.
#include "engine/platform/PrefStore.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// Large enough (tens of kilobytes) that a save written in place would be caught half-written.
// Both variants have the same keys, so filling a store that was loaded from either file gives
// exactly that variant; every value differs, and so does the file's length.
void Fill(PrefStore& store, int variant) {
    for (int i = 0; i < 600; ++i) store.SetInt("int" + std::to_string(i), variant * 1000000 + i);
    for (int i = 0; i < 300; ++i) {
        store.SetString("text" + std::to_string(i), std::string(variant == 0 ? 40 : 70, 'a') + std::to_string(i));
    }
}

long long MicrosSince(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

TEST(PrefStoreCrash, KilledMidSaveLeavesTheOldOrTheNewStore) {
    Log::BeginCapture();
    test::TempDir dir;
    const std::string path = dir / "prefs.json";
    PrefStore oldStore;
    PrefStore newStore;
    Fill(oldStore, 0);
    Fill(newStore, 1);

    // The file starts as the old store. Timing that save and a load tells how long the child
    // needs to get going and how long one save takes, so the kills spread over many saves.
    PrefStore first;
    ASSERT_TRUE(first.Open(path));
    Fill(first, 0);
    auto start = Clock::now();
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(first.Flush());
    const long long saveMicros = std::max(1LL, MicrosSince(start) / 5);
    start = Clock::now();
    PrefStore probe;
    ASSERT_TRUE(probe.Open(path));
    const long long loadMicros = MicrosSince(start);

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("kill timing seed " + std::to_string(seed));
    std::mt19937 timing(seed);
    std::uniform_int_distribution<long long> delay(2 * loadMicros + 200, 2 * loadMicros + 200 + 6 * 2 * saveMicros);

    int sawOld = 0;
    int sawNew = 0;
    int killedMidWrite = 0;
    constexpr int kKills = 40;
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Two stores on the same file, saved in turn until killed; bounded in case the
            // parent is gone.
            PrefStore a;
            PrefStore b;
            a.Open(path);
            b.Open(path);
            Fill(a, 0);
            Fill(b, 1);
            const auto stopAt = Clock::now() + std::chrono::seconds(10);
            while (Clock::now() < stopAt) {
                a.Flush();
                b.Flush();
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(timing)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died on its own";

        if (!dir.Find("prefs.json.tmp-").empty()) ++killedMidWrite;
        PrefStore check;
        ASSERT_TRUE(check.Open(path)) << "round " << round << ": the file could not be read";
        const bool isOld = check == oldStore;
        const bool isNew = check == newStore;
        ASSERT_TRUE(isOld || isNew) << "round " << round << ": the file holds " << check.Keys().size() << " keys";
        sawOld += isOld;
        sawNew += isNew;
        EXPECT_TRUE(dir.Find("prefs.json.tmp-").empty()) << "opening sweeps what a killed save left";
    }
    // Both stores turning up shows the kills really landed among the saves.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
    RecordProperty("killed_mid_write", killedMidWrite);
    std::printf(
        "%d kills: old store %d, new store %d, %d landed while a temporary file existed; "
        "one save ~%lld us\n",
        kKills, sawOld, sawNew, killedMidWrite, saveMicros);
    EXPECT_TRUE(Log::CapturedErrors().empty());
    Log::EndCapture();
}

}  // namespace
}  // namespace eng
