// The printed log: a line repeated back to back is printed once and then counted.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// Runs a few writes with stdout captured and hands back the printed text for an exact comparison.
// The flush must come before the capture ends: a count of repeats still pending, as after the last
// Goal, would otherwise be missing.
std::string Printed(void (*write)()) {
    testing::internal::CaptureStdout();
    write();
    eng::Log::Flush();
    return testing::internal::GetCapturedStdout();
}

TEST(Log, RepeatedLinesAreCountedNotPrinted) {
    const std::string out = Printed([] {
        eng::Log::Write("kick-off");
        // The first write is printed and the other 530 only counted; the different line after the
        // loop brings the count out.
        for (int i = 0; i < 531; ++i) eng::Log::Write("call game ready true");
        eng::Log::Write("Goal");
        eng::Log::Write("Goal");
    });
    EXPECT_EQ(out,
              "kick-off\n"
              "call game ready true\n"
              "last line repeated 530 more times\n"
              "Goal\n"
              "last line repeated 1 more times\n");
}

TEST(Log, LinesThatOnlyAlternateArePrintedInFull) {
    const std::string out = Printed([] {
        for (int i = 0; i < 2; ++i) {
            eng::Log::Write("a");
            eng::Log::Write("b");
        }
    });
    EXPECT_EQ(out, "a\nb\na\nb\n");
}

TEST(Log, CapturesKeepEveryLine) {
    eng::Log::BeginCapture(false);
    for (int i = 0; i < 3; ++i) eng::Log::Write("same");
    EXPECT_EQ(eng::Log::Captured().size(), 3u);
    eng::Log::EndCapture();
}

TEST(Log, ErrorsAreCollapsedOnTheirOwnStream) {
    // Printed takes stdout only, so stderr is captured around it; the Flush inside also writes the
    // pending count there.
    testing::internal::CaptureStderr();
    const std::string out = Printed([] {
        eng::Log::Write("line");
        eng::Log::Error("oops");
        eng::Log::Write("line");
        eng::Log::Error("oops");
    });
    EXPECT_EQ(out, "line\nlast line repeated 1 more times\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "oops\nlast line repeated 1 more times\n");
}

}  // namespace
