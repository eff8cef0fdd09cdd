// Every screen and every dialog that can be open on it, laid out at the window sizes a player
// has, against the banner views that can be up with it: no banner covers a text, a flag, a
// button or the radar, nothing the player reads or presses falls off the screen, and a dialog's
// texts sit on an opaque backing. Banners are placed by the same function that draws them.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "FlowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/VirtualJoystick.h"
#include "engine/services/AdSimulation.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKeys.h"
#include "game/flow/art/ScreenArt.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "game/flow/selection/TeamSelectionController.h"
#include "game/presentation/HudArt.h"

using namespace game;

namespace {

using flowtest::Flow;

struct Slot {
    const char* name;
    eng::AdSize size;
    eng::AdPosition position;
};

// The two banners the game puts up: the standard one from the main menu on, for good, and the
// medium one with the settings page, the loading screen and the dialogs at the end of a half.
const Slot Standard{"standard banner", eng::AdSize::Banner(), eng::AdPosition::Top};
const Slot Medium{"medium banner", eng::AdSize::MediumRectangle(), eng::AdPosition::BottomLeft};

struct ScreenCase {
    const char* name;
    const char* scene;
    // Brings the screen into the state to check, after the scene's first frame.
    std::function<void(Flow&)> open;
    // The dialog in front, if any; a modal one covers the screen behind it, and only its own
    // elements can then be read or pressed.
    const char* dialog;
    bool modal;
    std::vector<Slot> banners;
};

struct Size {
    int w, h;
};

struct LayoutCase {
    ScreenCase screen;
    Size size;
};

void Nothing(Flow&) {}

void CupInProgress(Flow& f) {
    // Three group matches played and the last-16 match next: every flag and three scores shown.
    TeamSelectionController::teamIndex = 12;
    GameManager::SharedObject().isQuickMatch = false;
    eng::PrefStore& p = f.h.Prefs();
    p.SetInt(keys::HasPendingCup, 1);
    for (int n = 1; n <= 7; ++n) {
        p.SetInt(keys::CupTeamIndex(n), n - 1);
        p.SetInt(keys::CupPlayerScore(n), n <= 3 ? 12 : -1);
        p.SetInt(keys::CupOpponentScore(n), n <= 3 ? 10 : -1);
    }
    p.SetInt(keys::PlayerTeamIndex, 12);
    p.SetInt(keys::MatchNumber, 8);
}

void InPlay(Flow& f) {
    GameManager::SharedObject().IsGameReady = true;
    // Each action button shows only at its moment of play; here all four are checked at once.
    for (const char* button : {"GameGUI/PassBtn", "GameGUI/SprintBtn", "GameGUI/ShootBtn", "GameGUI/TackleBtn"})
        if (eng::GameObject* o = f.h.World().FindPath(button)) o->SetActive(true);
    f.h.Step(2);
}

void EndFirstHalf(Flow& f) {
    GameManager::SharedObject().isQuickMatch = true;
    GameManager::SharedObject().GameTime = 100000;
    f.h.Step(3);
}

void EndMatch(Flow& f) {
    GameManager& m = GameManager::SharedObject();
    m.isQuickMatch = true;
    m.IsFirstHalf = false;
    m.GameTime = 100000;
    f.h.Step(3);
}

const ScreenCase Screens[] = {
    // No banner is up before the main menu asks for the first one.
    {"Boot", "Boot", Nothing, "", false, {}},
    {"Intro", "Intro", Nothing, "", false, {}},
    {"Splash", "SplashScene", Nothing, "", false, {}},
    {"MainMenu", "MainMenu", Nothing, "", false, {Standard}},
    {"Settings", "MainMenu", [](Flow& f) { f.Tap("Settings"); }, "SettingsPage", true, {Standard, Medium}},
    {"QuitDialog", "MainMenu", [](Flow& f) { f.BackKey(); }, "QuitDialog", true, {Standard}},
    // The back key still works with the settings page open.
    {"QuitOverSettings",
     "MainMenu",
     [](Flow& f) {
         f.Tap("Settings");
         f.BackKey();
     },
     "QuitDialog",
     true,
     {Standard, Medium}},
    {"ModesLocked", "GameSelectionScene", Nothing, "", false, {Standard}},
    {"ModesUnlocked",
     "GameSelectionScene",
     [](Flow& f) {
         GameSelectionHandler::isTournamentUnlocked = true;
         f.Start("GameSelectionScene");
     },
     "",
     false,
     {Standard}},
    {"Team", "1stTeamSelection", Nothing, "", false, {Standard}},
    {"Opponent", "2ndTeamSelection", Nothing, "", false, {Standard}},
    {"Groups", "GroupsScene", Nothing, "", false, {Standard}},
    {"NewCup", "MatchesScene", Nothing, "", false, {Standard}},
    {"CupInProgress",
     "MatchesScene",
     [](Flow& f) {
         CupInProgress(f);
         f.Start("MatchesScene");
     },
     "",
     false,
     {Standard}},
    {"KickOff", "KickOffScene", Nothing, "", false, {Standard}},
    {"Loading",
     "KickOffScene",
     [](Flow& f) {
         f.Tap("KickOffButton");
         f.h.StepSeconds(0.2);
     },
     "Loading",
     true,
     {Standard, Medium}},
    {"Match", "MatchScene", InPlay, "", false, {Standard}},
    {"Paused",
     "MatchScene",
     [](Flow& f) {
         InPlay(f);
         f.Tap("Hud/PauseButton");
     },
     "Hud/PausePanel",
     true,
     {Standard}},
    // The end-of-half dialogs leave the score bar in sight.
    {"HalfTime", "MatchScene", EndFirstHalf, "Canvas/HalfTimeDialog", false, {Standard, Medium}},
    {"FullTime", "MatchScene", EndMatch, "Canvas/MatchEndDialog", false, {Standard, Medium}},
    {"CupWon",
     "FinalCeleberation",
     [](Flow& f) {
         f.h.Prefs().SetString(keys::Message, keys::CupWonMessage);
         f.Start("FinalCeleberation");
     },
     "",
     false,
     {Standard}},
    {"CupLost",
     "FinalCeleberation",
     [](Flow& f) {
         f.h.Prefs().SetString(keys::Message, keys::CupLostMessage);
         f.Start("FinalCeleberation");
     },
     "",
     false,
     {Standard}},
};

const Size Sizes[] = {{1280, 720}, {960, 720}, {2400, 1080}, {640, 360}, {1600, 720}};

// One thing the player sees, where it is drawn.
struct Seen {
    std::string what;
    eng::Rect rect;
    // The object it belongs to; null for what the immediate pass draws.
    const eng::GameObject* owner = nullptr;
    bool radar = false;
};

std::string PathOf(const eng::GameObject& o) {
    std::string path = o.name;
    for (const eng::Transform* t = o.transform.Parent(); t; t = t->Parent()) path = t->Owner().name + "/" + path;
    return path;
}

bool Under(const eng::GameObject& o, const eng::GameObject* root) {
    if (!root) return true;
    for (const eng::Transform* t = &o.transform; t; t = t->Parent())
        if (&t->Owner() == root) return true;
    return false;
}

// Pictures that are only backings: the screens' backgrounds, panels and plain shades. Buttons
// are counted by their press target, so their faces need not be.
bool IsBacking(const eng::UIImage& image) {
    static const std::string backings[] = {art::Background, art::Panel, art::WidePanel, art::Button, ScoreBar, TimeTab};
    if (image.sprite.empty()) return true;
    for (const std::string& b : backings)
        if (image.sprite == b) return true;
    return false;
}

// What the player reads, looks at or presses: texts, flags and other pictures, buttons, the
// radar's drawings and the joystick.
std::vector<Seen> SeenElements(Flow& f, const eng::GameObject* root) {
    std::vector<Seen> out;
    const int w = f.h.Engine().ScreenWidth(), h = f.h.Engine().ScreenHeight();
    for (const eng::UIElement* e : f.h.Engine().GetInterface().Elements()) {
        if (!e->Visible() || !Under(e->Owner(), root)) continue;
        const std::string path = PathOf(e->Owner());
        if (const auto* text = dynamic_cast<const eng::UIText*>(e)) {
            if (text->text.empty() || text->color.a <= 0) continue;
            out.push_back({"text \"" + text->text + "\" of " + path, e->ScreenRect(w, h), &e->Owner()});
        } else if (const auto* image = dynamic_cast<const eng::UIImage*>(e)) {
            if (IsBacking(*image) || image->color.a <= 0) continue;
            out.push_back({"picture " + image->sprite + " of " + path, e->ScreenRect(w, h), &e->Owner()});
        } else if (const auto* button = dynamic_cast<const eng::UIButton*>(e)) {
            // A press target with nothing to do is a blocker behind a dialog.
            if (button->onPress.Empty() && button->onRelease.Empty()) continue;
            out.push_back({"button " + path, e->ScreenRect(w, h), &e->Owner()});
        }
    }
    if (root) return out;
    for (const eng::GuiDraw& d : f.h.Engine().GetInterface().Draws())
        out.push_back({"radar drawing " + d.texture, d.rect, nullptr, true});
    for (const eng::VirtualJoystick* j : f.h.World().FindAllComponents<eng::VirtualJoystick>()) {
        if (!j->IsActiveAndEnabled() || !j->OnScreen(w, h)) continue;
        const eng::Vec2 c = j->Centre(w, h);
        const float r = j->PixelRadius(w, h);
        out.push_back({"joystick", {c.x - r, c.y - r, 2 * r, 2 * r}, &j->Owner()});
    }
    return out;
}

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    // Half a pixel for the rounding of a fraction of the screen.
    constexpr float slack = 0.5f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string Describe(const eng::Rect& r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return s.str();
}

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.screen.name << " at " << c.size.w << "x" << c.size.h; }

class ScreenLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayout, NoBannerCoversWhatThePlayerReadsOrPresses) {
    const LayoutCase& c = GetParam();
    Flow f;
    f.h.Engine().SetScreenSize(c.size.w, c.size.h);
    f.Start(c.screen.scene);
    c.screen.open(f);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_EQ(f.Scene(), c.screen.scene);
    const eng::GameObject* dialog = nullptr;
    if (*c.screen.dialog) {
        dialog = f.h.World().FindPath(c.screen.dialog);
        ASSERT_TRUE(dialog && dialog->ActiveInHierarchy()) << c.screen.dialog << " is not open";
    }

    const std::vector<Seen> seen = SeenElements(f, c.screen.modal ? dialog : nullptr);
    ASSERT_FALSE(seen.empty());
    const eng::Rect screen{0, 0, static_cast<float>(c.size.w), static_cast<float>(c.size.h)};
    for (const Seen& s : seen) {
        EXPECT_TRUE(Inside(s.rect, screen)) << s.what << " at " << Describe(s.rect) << " leaves the screen";
        for (const Slot& b : c.screen.banners) {
            const eng::Rect banner = eng::AdSimulation::BannerRect(b.size, b.position, c.size.w, c.size.h);
            EXPECT_FALSE(Overlap(s.rect, banner))
                << "the " << b.name << " at " << Describe(banner) << " covers " << s.what << " at " << Describe(s.rect);
        }
        // A dialog that leaves the screen in sight must leave it readable.
        const auto* panel = dialog && !c.screen.modal ? dialog->GetComponent<eng::UIImage>() : nullptr;
        if (panel && (!s.owner || !Under(*s.owner, dialog))) {
            EXPECT_FALSE(Overlap(s.rect, panel->ScreenRect(c.size.w, c.size.h)))
                << c.screen.dialog << " covers " << s.what;
        }
        // The radar is drawn over the overlay, so it must keep clear of it too.
        if (!s.radar) continue;
        for (const Seen& other : seen)
            EXPECT_FALSE(!other.radar && Overlap(s.rect, other.rect))
                << "the radar at " << Describe(s.rect) << " covers " << other.what << " at " << Describe(other.rect);
    }
}

class DialogLayout : public ScreenLayout {};

TEST_P(DialogLayout, TextsSitOnAnOpaqueBacking) {
    const LayoutCase& c = GetParam();
    Flow f;
    f.h.Engine().SetScreenSize(c.size.w, c.size.h);
    f.Start(c.screen.scene);
    c.screen.open(f);
    if (testing::Test::HasFatalFailure()) return;
    const eng::GameObject* dialog = f.h.World().FindPath(c.screen.dialog);
    ASSERT_TRUE(dialog && dialog->ActiveInHierarchy());
    const int w = c.size.w, h = c.size.h;
    // Opaque enough that nothing of the screen behind can be read through it.
    constexpr float opaque = 0.95f;
    for (const eng::UIElement* e : f.h.Engine().GetInterface().Elements()) {
        const auto* text = dynamic_cast<const eng::UIText*>(e);
        if (!text || text->text.empty() || !e->Visible() || !Under(e->Owner(), dialog)) continue;
        bool backed = false;
        for (const eng::UIElement* b : f.h.Engine().GetInterface().Elements()) {
            const auto* image = dynamic_cast<const eng::UIImage*>(b);
            if (image && b->Visible() && Under(b->Owner(), dialog) && b->layer < e->layer && image->color.a >= opaque &&
                Inside(e->ScreenRect(w, h), b->ScreenRect(w, h)))
                backed = true;
        }
        EXPECT_TRUE(backed) << "\"" << text->text << "\" of " << PathOf(e->Owner())
                            << " shows the screen behind through it";
    }
}

std::vector<LayoutCase> Cases(bool dialogsOnly) {
    std::vector<LayoutCase> out;
    for (const ScreenCase& s : Screens)
        if (!dialogsOnly || *s.dialog)
            for (const Size& size : Sizes) out.push_back({s, size});
    return out;
}

std::string CaseName(const testing::TestParamInfo<LayoutCase>& i) {
    return std::string(i.param.screen.name) + "_" + std::to_string(i.param.size.w) + "x" +
           std::to_string(i.param.size.h);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, testing::ValuesIn(Cases(false)), CaseName);
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogLayout, testing::ValuesIn(Cases(true)), CaseName);

}  // namespace
