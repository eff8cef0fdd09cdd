// A few short autoplayed matches, one after another as in one run of the game, with the match
// report watching: the report must add up and the computer's team must take part.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "support/Harness.h"
#include "tools/autopilot/Autopilot.h"
#include "tools/report/MatchReport.h"

namespace {

constexpr int Matches = 3;
constexpr double Seconds = 40;

// Holds copies of the results, because the harness, the pilot and the report are all local to
// PlayOne and end with it.
struct Played {
    MatchReport::Figures figures;
    std::string text;
};

// Plays one match from a fresh harness; the same seed drives both the harness and the pilot's
// random choices. The pilot acts before each frame and the report samples after it, so a frame's
// input is already in what the report sees.
Played PlayOne(uint32_t seed) {
    test::HarnessOptions options;
    options.seed = seed;
    test::Harness h(options);
    h.LoadScene("MatchScene");
    Autopilot pilot(h.Engine(), seed);
    MatchReport report(h.Engine());
    h.Engine().AddBeforeFrame([&pilot] { pilot.BeforeFrame(); });
    h.Engine().AddAfterFrame([&report] { report.AfterFrame(); });
    h.StepSeconds(Seconds);
    EXPECT_FALSE(h.Engine().Failed());

    Played p{report.Summary(), {}};
    char* buffer = nullptr;
    size_t size = 0;
    // The stream allocates the buffer itself; pointer and size are only dependable after a flush
    // or close, so the text is copied after fclose and the buffer then freed. If the stream cannot
    // be opened, the text stays empty and the caller's searches in it fail.
    if (std::FILE* out = open_memstream(&buffer, &size)) {
        report.Print(out);
        std::fclose(out);
        p.text.assign(buffer, size);
        std::free(buffer);
    }
    return p;
}

TEST(MatchReportSmoke, AutoplayedMatchesAddUp) {
    float computerBall = 0, userBall = 0;
    int computerKicks = 0;
    for (int m = 0; m < Matches; ++m) {
        const Played p = PlayOne(static_cast<uint32_t>(100 + m));
        const MatchReport::Figures& f = p.figures;
        // Any failure below in this round also prints the match number and its whole report.
        SCOPED_TRACE("match " + std::to_string(m + 1) + "\n" + p.text);

        EXPECT_NEAR(f.seconds, Seconds, 0.05);
        EXPECT_GT(f.openPlay, 10.0f) << "the kick-off was taken";
        EXPECT_LE(f.openPlay, f.seconds + 1e-3f);
        // Open play splits into the two sides' possession and the free ball (a keeper's hand aside).
        EXPECT_LE(f.user.possession + f.computer.possession + f.freeBall, f.openPlay + 0.05f);
        // With 20 s of open play, the three shares must sum to between 18 and 20.05 s.
        EXPECT_GE(f.user.possession + f.computer.possession + f.freeBall, 0.9f * f.openPlay);
        EXPECT_LE(f.user.passesCompleted, f.user.passes);
        EXPECT_LE(f.computer.passesCompleted, f.computer.passes);
        ASSERT_EQ(f.players.size(), 20u) << "ten outfield players a side";
        for (const auto& pl : f.players) {
            EXPECT_TRUE(std::isfinite(pl.distance)) << pl.name;
            // At 40 s the limit is 240 units for the match.
            EXPECT_LT(pl.distance, 6.0f * Seconds) << pl.name << " ran faster than anyone can";
        }
        EXPECT_NE(p.text.find("Match report:"), std::string::npos);
        EXPECT_NE(p.text.find("\nreport: seconds="), std::string::npos);

        // Summed over the matches, so one match in which a side never has the ball does not fail
        // the test.
        computerBall += f.computer.possession;
        userBall += f.user.possession;
        computerKicks += f.computer.passes + f.computer.shots + f.computer.clearances + f.computer.tackles;
    }
    EXPECT_GT(userBall, 0.0f);
    EXPECT_GT(computerBall, 0.0f) << "the computer's team never won the ball";
    EXPECT_GT(computerKicks, 0) << "the computer's team never tackled, passed or kicked";
}

}  // namespace
