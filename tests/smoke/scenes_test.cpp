// Every scene of the build list reads, loads and runs headless for a while without an error.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneLoader.h"
#include "support/CaseName.h"
#include "support/Harness.h"

namespace {

// The error lines the game writes on purpose while a match is played: the kick-off and goal-kick
// controllers announce that play starts, and the goal volumes the end of a quick match. Any other
// error line (a scene, prefab or asset that would not load among them) is a fault.
constexpr std::string_view ErrorsWrittenByRule[] = {
    "call game ready true",
    "OGT startPlay",
    "quickmatch finish call from PGT Controller",
};

bool WrittenByRule(std::string_view line) {
    for (std::string_view rule : ErrorsWrittenByRule)
        if (line == rule) return true;
    return false;
}

// The scenes as the game's build list names them, read when the cases are made so that a scene
// added to the list is run too. An unreadable list fails the test above and leaves no cases, which
// GoogleTest reports as a failure of its own.
std::vector<std::string> BuildList() {
    std::string error;
    auto scenes = eng::LoadBuildList(test::AssetsDir(), error);
    return scenes ? *scenes : std::vector<std::string>{};
}

TEST(SmokeScenes, EverySceneFileReadsCleanly) {
    test::Harness h;
    std::string errors;
    EXPECT_TRUE(eng::ValidateAllScenes(test::AssetsDir(), errors)) << errors;
}

class SmokeScene : public ::testing::TestWithParam<std::string> {};

// Each scene as a player would find it when it is started directly: untouched, ten seconds of
// frames, including the loads of the scenes it moves on to by itself.
TEST_P(SmokeScene, RunsTenSecondsWithoutAnError) {
    test::Harness h;
    h.LoadScene(GetParam());
    h.StepSeconds(10);
    EXPECT_FALSE(h.Engine().Failed()) << "a scene load failed";
    for (const std::string& line : h.Errors()) EXPECT_TRUE(WrittenByRule(line)) << line;
}

INSTANTIATE_TEST_SUITE_P(BuildList, SmokeScene, ::testing::ValuesIn(BuildList()),
                         [](const ::testing::TestParamInfo<std::string>& row) { return test::CaseName(row.param); });

}  // namespace
