// The render scale's value: clamped when set, taken from the stored preference at the start of a
// windowed run unless the command line fixed it, and a stored value out of range reported.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"
#include "engine/render/Renderer.h"

namespace eng::test {
namespace {

class RenderScaleSetting : public ::testing::Test {
protected:
    void SetUp() override { Log::BeginCapture(); }
    void TearDown() override {
        Log::EndCapture();
        Log::ClearCaptured();
    }
};

TEST_F(RenderScaleSetting, SetKeepsTheScaleInItsRange) {
    const struct {
        float set, got;
    } cases[] = {{0.75f, 0.75f}, {0.1f, RenderScale::Min}, {3, RenderScale::Max}, {-1, RenderScale::Min}};
    for (const auto& c : cases) {
        RenderScale::Set(c.set);
        EXPECT_FLOAT_EQ(RenderScale::Get(), c.got) << c.set;
    }
    RenderScale::SetPercent(85);
    EXPECT_EQ(RenderScale::Percent(), 85);
}

TEST_F(RenderScaleSetting, AStoredPercentageIsTakenAndOneOutOfRangeIsReported) {
    const struct {
        int stored;
        int percent;
        bool reported;
    } cases[] = {{70, 70, false}, {50, 50, false}, {100, 100, false}, {49, 100, true}, {250, 100, true}};
    for (const auto& c : cases) {
        RenderScale::SetPercent(60);
        Log::ClearCaptured();
        Prefs::SetInt(RenderScale::PrefKey, c.stored);
        RenderScale::LoadSaved();
        EXPECT_EQ(RenderScale::Percent(), c.percent) << c.stored;
        ASSERT_EQ(Log::CapturedErrors().size(), c.reported ? 1u : 0u) << c.stored;
        if (c.reported) {
            const std::string& line = Log::CapturedErrors().front();
            EXPECT_NE(line.find(RenderScale::PrefKey), std::string::npos) << line;
            EXPECT_NE(line.find("from 50 to 100, found " + std::to_string(c.stored)), std::string::npos) << line;
        }
    }
}

TEST_F(RenderScaleSetting, TheCommandLineWinsOverTheStoredPreference) {
    Prefs::SetInt(RenderScale::PrefKey, 70);
    RenderScale::Override(0.55f);
    RenderScale::LoadSaved();
    EXPECT_EQ(RenderScale::Percent(), 55);
    // The settings page still changes it during the run.
    RenderScale::SetPercent(85);
    EXPECT_EQ(RenderScale::Percent(), 85);
}

}  // namespace
}  // namespace eng::test
