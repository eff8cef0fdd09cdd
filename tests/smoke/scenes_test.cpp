// Every scene of the build list reads, loads and runs headless for a while without an error.
#include <gtest/gtest.h>

#include "engine/scene/SceneLoader.h"
#include "support/Harness.h"

namespace {

TEST(SmokeScenes, EverySceneFileReadsCleanly) {
    test::Harness h;
    std::string errors;
    EXPECT_TRUE(eng::ValidateAllScenes(test::AssetsDir(), errors)) << errors;
}

class SmokeScene : public ::testing::TestWithParam<const char*> {};

TEST_P(SmokeScene, RunsTenSecondsWithoutAnError) {
    test::Harness h;
    h.LoadScene(GetParam());
    h.StepSeconds(10);
    EXPECT_FALSE(h.Engine().Failed());
    EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(BuildList, SmokeScene, ::testing::Values("Boot", "MainMenu", "MatchScene"),
                         [](const auto& row) { return std::string(row.param); });

}  // namespace
