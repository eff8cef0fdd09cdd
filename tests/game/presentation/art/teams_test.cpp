// The 32 teams: names, groups, flags that tell them apart, and kits the bodies can wear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/presentation/Teams.h"
#include "game/presentation/art/FlagPainter.h"
#include "game/presentation/art/KitLayout.h"
#include "game/presentation/art/MeshKit.h"
#include "support/Harness.h"

using namespace game;

namespace {

using eng::Color;

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The mean colour of a rectangle of an image.
Color Mean(const eng::Image& img, int x0, int y0, int w, int h) {
    Color sum{0, 0, 0, 0};
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Color c = img.GetPixel(x, y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
        }
    const float n = static_cast<float>(w * h);
    return {sum.r / n, sum.g / n, sum.b / n, sum.a / n};
}

// A kit cell's mean colour in a kit texture, over the rows from `top` to `bottom` of the cell.
Color CellMean(const eng::Image& kit, art::KitCell cell, bool keeper, float top = 0, float bottom = 1) {
    const art::UvRect uv = art::SubRows(art::KitUv(cell, keeper, 0.1f), top, bottom);
    const int x0 = static_cast<int>(uv.u0 * static_cast<float>(kit.width)),
              x1 = static_cast<int>(uv.u1 * static_cast<float>(kit.width));
    const int y0 = static_cast<int>(uv.v0 * static_cast<float>(kit.height)),
              y1 = static_cast<int>(uv.v1 * static_cast<float>(kit.height));
    return Mean(kit, x0, y0, x1 - x0, y1 - y0);
}

class Teams : public ::testing::Test {
protected:
    void SetUp() override { teams::RegisterTeamArt(); }
    test::Harness h;
};

TEST_F(Teams, ThirtyTwoNamedTeamsInEightGroupsOfFour) {
    ASSERT_EQ(teams::TeamCount(), 32);
    std::set<std::string> names, shorts;
    for (int i = 0; i < teams::TeamCount(); ++i) {
        const std::string name = teams::TeamName(i);
        EXPECT_GE(std::count_if(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); }), 3) << name;
        const std::string s = teams::TeamShortName(i);
        EXPECT_EQ(s.size(), 3u) << name;
        EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c); })) << s;
        names.insert(name);
        shorts.insert(s);
        EXPECT_EQ(teams::GroupOf(i), i / 4);
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(shorts.size(), 32u);
    // Stepping off either end of the list comes round to the other.
    EXPECT_STREQ(teams::TeamName(32), teams::TeamName(0));
    EXPECT_STREQ(teams::TeamName(-1), teams::TeamName(31));
    EXPECT_EQ(teams::KitTextureName(-1), teams::KitTextureName(31));
}

TEST_F(Teams, EveryFlagIsPaintedAndTellsItsTeamApartAtIconSize) {
    // Flags shrunk to 48 x 32 (each pixel the mean of a 2 x 2 block), compared pairwise.
    std::vector<std::vector<Color>> small;
    for (int i = 0; i < teams::TeamCount(); ++i) {
        const eng::Image* flag = eng::TextureLibrary::Find(teams::FlagTextureName(i));
        ASSERT_NE(flag, nullptr) << teams::TeamName(i);
        ASSERT_EQ(flag->width, 96);
        ASSERT_EQ(flag->height, 64);
        ASSERT_NE(eng::TextureLibrary::Find(teams::FlagSpriteName(i)), nullptr);
        std::vector<Color> s;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) s.push_back(Mean(*flag, x * 2, y * 2, 2, 2));
        small.push_back(std::move(s));
    }
    // Each flag is painted at its first lookup, so a bad description would have shown by now.
    EXPECT_TRUE(h.Errors().empty()) << h.Errors().front();
    for (int a = 0; a < teams::TeamCount(); ++a)
        for (int b = a + 1; b < teams::TeamCount(); ++b) {
            float diff = 0;
            for (size_t p = 0; p < small[a].size(); ++p) diff += Distance(small[a][p], small[b][p]);
            diff /= static_cast<float>(small[a].size());
            EXPECT_GT(diff, 0.05f) << teams::TeamName(a) << " and " << teams::TeamName(b) << " look alike";
        }
}

// The dragon walks across the whole flag, over both halves; a badge in the middle would not.
TEST_F(Teams, TheWelshDragonStridesAcrossBothHalvesOfItsFlag) {
    int wales = -1;
    for (int i = 0; i < teams::TeamCount(); ++i)
        if (std::string(teams::TeamName(i)) == "Wales") wales = i;
    ASSERT_GE(wales, 0);
    const eng::Image& flag = *eng::TextureLibrary::Find(teams::FlagTextureName(wales));
    const Color red = art::Hex("#c8102e");
    int left = flag.width, right = -1, top = flag.height, bottom = -1;
    for (int y = 0; y < flag.height; ++y)
        for (int x = 0; x < flag.width; ++x)
            if (Distance(flag.GetPixel(x, y), red) < 0.1f) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_GT(right - left, flag.width * 3 / 4);
    EXPECT_LT(top, flag.height / 5) << "it rears into the white";
    EXPECT_GT(bottom, flag.height * 4 / 5) << "and stands on the green";
    // The field still shows round it: white at the top corners, green at the bottom ones.
    EXPECT_GT(flag.GetPixel(2, 2).g, 0.95f);
    EXPECT_LT(Distance(flag.GetPixel(flag.width - 3, flag.height - 3), art::Hex("#00b140")), 0.05f);
}

TEST_F(Teams, KitTexturesDressOutfieldPlayersAndKeepersInTheTeamsColours) {
    for (int i = 0; i < teams::TeamCount(); ++i) {
        const teams::TeamInfo& t = teams::Team(i);
        const eng::Image* kit = eng::TextureLibrary::Find(teams::KitTextureName(i));
        const eng::Image* hd = eng::TextureLibrary::Find(teams::HDKitTextureName(i));
        ASSERT_NE(kit, nullptr) << t.name;
        ASSERT_NE(hd, nullptr) << t.name;
        EXPECT_TRUE(kit->IsValid() && hd->IsValid());
        EXPECT_EQ(kit->width, 128);
        EXPECT_EQ(kit->height, 64);
        EXPECT_EQ(hd->width, 256);
        EXPECT_EQ(hd->height, 128);
        for (const eng::Image* img : {kit, hd}) {
            // Where the bodies sample shorts, socks and the keeper's shirt, those colours are.
            EXPECT_LT(Distance(CellMean(*img, art::KitCell::Shorts, false), t.kit.shorts), 0.12f) << t.name;
            // Below the band at the top of the sock.
            EXPECT_LT(Distance(CellMean(*img, art::KitCell::Socks, true, 0.35f, 0.95f), t.kit.keeperSocks), 0.12f)
                << t.name;
            EXPECT_LT(Distance(CellMean(*img, art::KitCell::ShirtSide, true), t.kit.keeperShirt), 0.1f) << t.name;
            // Skin and hair are tinted from white.
            EXPECT_GT(CellMean(*img, art::KitCell::White, false).r, 0.99f);
            EXPECT_GT(CellMean(*img, art::KitCell::White, true).g, 0.99f);
        }
        // A plain shirt is its colour; a patterned one mixes in its second colour.
        const Color front = CellMean(*kit, art::KitCell::ShirtFront, false);
        if (t.kit.pattern == art::ShirtPattern::Solid) {
            EXPECT_LT(Distance(front, t.kit.shirt), 0.12f) << t.name;
        } else {
            EXPECT_GT(Distance(front, t.kit.shirt), 0.05f) << t.name;
        }
        // The keeper stands out from his own outfield players.
        EXPECT_GT(
            Distance(CellMean(*kit, art::KitCell::ShirtSide, true), CellMean(*kit, art::KitCell::ShirtSide, false)),
            0.25f)
            << t.name;
    }
}

TEST_F(Teams, TeamsThatMeetInAGroupWearShirtsThatDoNotClash) {
    auto shirt = [](int i) {
        return CellMean(*eng::TextureLibrary::Find(teams::KitTextureName(i)), art::KitCell::ShirtFront, false);
    };
    for (int g = 0; g < teams::GroupCount(); ++g)
        for (int a = g * 4; a < g * 4 + 4; ++a)
            for (int b = a + 1; b < g * 4 + 4; ++b)
                EXPECT_GT(Distance(shirt(a), shirt(b)), 0.25f) << teams::TeamName(a) << " v " << teams::TeamName(b);
}

TEST(FlagPainter, APolygonFillsItsOutlineAndLeavesAHoleWhereTheOutlineCrossesItself) {
    std::string error;
    // A triangle pointing down from the top edge, in fractions of a wide flag.
    const eng::Image tri = art::PaintFlag("h #ffffff | poly #0000ff 0.1 0 0.9 0 0.5 1", 60, 40, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_GT(tri.GetPixel(30, 20).b, 0.9f);
    EXPECT_LT(tri.GetPixel(30, 20).r, 0.1f);
    EXPECT_GT(tri.GetPixel(10, 30).r, 0.9f) << "beside the tip is the field";
    EXPECT_GT(tri.GetPixel(57, 2).r, 0.9f) << "outside the top corners too";
    // A square drawn twice round its corners in opposite turns: two squares, the inner one
    // a hole.
    const eng::Image ring = art::PaintFlag(
        "h #ffffff | poly #000000 0.1 0.1 0.9 0.1 0.9 0.9 0.1 0.9 0.1 0.1 0.3 0.3 0.3 0.7 0.7 0.7 0.7 0.3 0.3 0.3", 40,
        40, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_LT(ring.GetPixel(8, 20).r, 0.1f);
    EXPECT_GT(ring.GetPixel(20, 20).r, 0.9f);
}

TEST(FlagPainter, ReadsItsDescriptionsAndSaysWhereOneIsWrong) {
    std::string error;
    // Three stripes, the middle one twice as wide.
    const eng::Image flag = art::PaintFlag("h #ff0000 #ffffff*2 #0000ff", 40, 40, &error);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_GT(flag.GetPixel(20, 5).r, 0.9f);
    EXPECT_LT(flag.GetPixel(20, 5).g, 0.1f);
    EXPECT_GT(flag.GetPixel(20, 12).g, 0.9f);
    EXPECT_GT(flag.GetPixel(20, 28).g, 0.9f);
    EXPECT_GT(flag.GetPixel(20, 35).b, 0.9f);
    // An emblem lies over the field.
    const eng::Image disc = art::PaintFlag("h #ffffff | disc #bc002d 0.5 0.5 0.3", 60, 40, &error);
    EXPECT_GT(disc.GetPixel(30, 20).r, 0.6f);
    EXPECT_LT(disc.GetPixel(30, 20).g, 0.1f);
    EXPECT_GT(disc.GetPixel(3, 3).g, 0.9f);

    const struct {
        const char* text;
        const char* says;
    } wrong[] = {{"h #ff0000 | blob #ffffff", "unknown layer \"blob\""},
                 {"disc #ff0000 0.5 0.5", "\"disc\" takes 1 colour and 3 numbers"},
                 {"h red", "\"red\" is not a colour"},
                 {"star #ffffff 0.5 x 0.2", "\"x\" is not a number"},
                 {"poly #ffffff 0.1 0.1 0.9 0.1", "\"poly\" takes 1 colour and three or more x y corners"},
                 {"poly #ffffff 0.1 0.1 0.9 0.1 0.5", "\"poly\" takes 1 colour and three or more x y corners"},
                 {"poly #ffffff", "\"poly\" takes 1 colour and three or more x y corners"},
                 {"poly #ffffff 0.1 0.1 0.9 0.1 0.5 y", "\"y\" is not a number"}};
    for (const auto& w : wrong) {
        error.clear();
        art::PaintFlag(w.text, 30, 20, &error);
        EXPECT_NE(error.find(w.says), std::string::npos) << w.text << ": " << error;
    }
}

}  // namespace
