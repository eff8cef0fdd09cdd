// The match's round action buttons: each a round face in its own colour with its own picture
// above a clear middle for the label, the restarts' pass button with its label painted in, and
// the match scene wearing them.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Interface.h"
#include "game/presentation/ButtonArt.h"
#include "game/presentation/HudArt.h"
#include "game/restarts/RestartLineup.h"
#include "support/Harness.h"

using namespace game;

namespace {

using eng::Color;
using eng::Image;

struct ButtonCase {
    const char* name;
    ButtonIcon icon;
    const char* texture;
    const char* object;  // in the match scene
};
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

const ButtonCase Buttons[] = {
    {"Pass", ButtonIcon::Pass, PassButton, "GameGUI/PassBtn"},
    {"Sprint", ButtonIcon::Sprint, SprintButton, "GameGUI/SprintBtn"},
    {"Shoot", ButtonIcon::Shoot, ShootButton, "GameGUI/ShootBtn"},
    {"Tackle", ButtonIcon::Tackle, TackleButton, "GameGUI/TackleBtn"},
};

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}
bool IsWhite(const Color& c) { return c.a > 0.9f && c.r > 0.93f && c.g > 0.93f && c.b > 0.93f; }

// White pixels of the picture in rows top..bottom (fractions of the height), inside the face.
int WhiteIn(const Image& img, float top, float bottom) {
    int n = 0;
    const float c = static_cast<float>(img.width) / 2, face = 0.4f * static_cast<float>(img.width);
    for (int y = static_cast<int>(top * static_cast<float>(img.height));
         y < static_cast<int>(bottom * static_cast<float>(img.height)); ++y)
        for (int x = 0; x < img.width; ++x)
            if (std::hypot(static_cast<float>(x) - c, static_cast<float>(y) - c) < face && IsWhite(img.GetPixel(x, y)))
                ++n;
    return n;
}

class MatchButton : public ::testing::TestWithParam<ButtonCase> {
protected:
    void SetUp() override { MakeHudArt(); }
};

TEST_P(MatchButton, IsARoundFaceInItsColourWithItsPictureAboveAClearMiddle) {
    const Image* img = eng::TextureLibrary::Find(GetParam().texture);
    ASSERT_NE(img, nullptr);
    const int s = img->width;
    ASSERT_EQ(img->height, s);
    // Round: clear in the corners and just outside the rim along the diagonal, solid inside.
    EXPECT_LT(img->GetPixel(2, 2).a, 0.05f);
    const int diagonal = static_cast<int>(static_cast<float>(s) * (0.5f + 0.49f / std::sqrt(2.0f)));
    EXPECT_LT(img->GetPixel(diagonal, diagonal).a, 0.5f);
    const Color middle = img->GetPixel(s / 2, s / 2);
    EXPECT_GT(middle.a, 0.85f);
    EXPECT_LT(Distance(middle, ButtonFace(GetParam().icon)), 0.25f) << "the face is the button's colour";
    // A picture above the middle, and nothing of it in the band where the label is written.
    EXPECT_GT(WhiteIn(*img, 0.08f, IconBottom), s * s / 100);
    EXPECT_EQ(WhiteIn(*img, LabelTop, LabelBottom), 0);
    EXPECT_EQ(WhiteIn(*img, LabelBottom, 1), 0) << "nor below it";
}

TEST_P(MatchButton, TheMatchSceneWearsItWhereItsButtonAlwaysWas) {
    test::Harness h;
    ASSERT_NO_FATAL_FAILURE(h.LoadScene("MatchScene"));
    eng::GameObject* o = h.World().FindPath(GetParam().object);
    ASSERT_NE(o, nullptr) << GetParam().object;
    const auto* image = o->GetComponent<eng::UIImage>();
    const auto* button = o->GetComponent<eng::UIButton>();
    ASSERT_TRUE(image && button);
    EXPECT_EQ(image->sprite, GetParam().texture);
    EXPECT_NE(eng::TextureLibrary::Find(image->sprite), nullptr);
    EXPECT_LT(Distance(image->color, {1, 1, 1, 1}), 0.01f) << "drawn in its own colours, not tinted";
    // The picture covers exactly what the finger may press.
    EXPECT_TRUE(image->ScreenRect(1280, 720) == button->ScreenRect(1280, 720));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MatchButton, ::testing::ValuesIn(Buttons),
                         [](const ::testing::TestParamInfo<ButtonCase>& param) {
                             return std::string(param.param.name);
                         });

TEST(ButtonArt, EveryButtonShowsAPictureOfItsOwn) {
    MakeHudArt();
    for (size_t a = 0; a < std::size(Buttons); ++a)
        for (size_t b = a + 1; b < std::size(Buttons); ++b) {
            const Image& x = *eng::TextureLibrary::Find(Buttons[a].texture);
            const Image& y = *eng::TextureLibrary::Find(Buttons[b].texture);
            int differ = 0;
            for (int j = 0; j < static_cast<int>(IconBottom * static_cast<float>(x.height)); ++j)
                for (int i = 0; i < x.width; ++i)
                    differ += IsWhite(x.GetPixel(i, j)) != IsWhite(y.GetPixel(i, j)) ? 1 : 0;
            EXPECT_GT(differ, x.width * x.height / 100) << Buttons[a].name << " and " << Buttons[b].name;
        }
}

TEST(ButtonArt, TheRestartsPassButtonCarriesItsLabelAndLightsUpWhenHeld) {
    RegisterPassButtonArt();
    const Image* normal = eng::TextureLibrary::Find(PassButtonTexture);
    const Image* held = eng::TextureLibrary::Find(PassButtonPressedTexture);
    ASSERT_TRUE(normal && held);
    EXPECT_GT(WhiteIn(*normal, 0.08f, IconBottom), normal->width * normal->width / 100) << "the pass arrow";
    EXPECT_GT(WhiteIn(*normal, LabelTop, LabelBottom), normal->width * normal->width / 100) << "and PASS";
    auto brightness = [](const Image& img) {
        const Color c = img.GetPixel(img.width / 2, img.height * 3 / 4);
        return c.r + c.g + c.b;
    };
    EXPECT_GT(brightness(*held), brightness(*normal) + 0.2f);
}

}  // namespace
