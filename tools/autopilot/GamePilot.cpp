// The whole-game pilot: the service screens first (they cover everything), then the ad break, then
// the screen in view; matches and the kick-off screen go to the match autopilot.
#include "tools/autopilot/GamePilot.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/ui/Interface.h"
#include "game/core/InitGame.h"
#include "game/core/Tags.h"
#include "game/flow/FlowScenes.h"
#include "game/services/AdController.h"
#include "tools/autopilot/TouchPoint.h"

using namespace game;

namespace {

// The finger the pilot taps screens with (the match autopilot's thumbs are 20 and 21).
constexpr int ScreenFinger = 22;
// A person reads a new screen or dialog for a moment before pressing, and between two taps on the
// same screen the thumb takes a little while too (real seconds: game time stands still under ads).
constexpr double ReadMin = 0.6, ReadMax = 1.6;
constexpr double BetweenTapsMin = 0.35, BetweenTapsMax = 0.9;
// Team screens: up to this many looks at other teams before going on.
constexpr int MaxTeamTaps = 4;
// Share of main-menu visits that look at the settings page first; share of players who consent.
constexpr double SettingsShare = 0.25;
constexpr double ConsentShare = 0.7;
// Videos asked for on one visit to the mode screen before the pilot gives the cup up for a quick
// match (no video to be had: the network is down, or has nothing to show).
constexpr int MaxVideoTries = 3;
// After asking for a video a person waits this long for it before asking again (real seconds).
constexpr double VideoPatience = 3.0;
// What the Close button of a full-screen ad reads once it may be pressed without losing a reward.
constexpr const char* CloseCaption = "Close";

// The service screens: each a root object that the services make and remove.
constexpr const char* ConsentForm = "ConsentForm";
constexpr const char* UpdateFlow = "UpdateFlow";
constexpr const char* AdScreen = "AdScreen";

}  // namespace

GamePilot::GamePilot(eng::Engine& engine, uint32_t seed)
    : engine_(engine), seed_(seed), random_(seed), match_(engine, seed) {
    eng::Services::SetAutoRespond(false);
    consents_ = Uniform(0, 1) < ConsentShare;
}

GamePilot::~GamePilot() {
    if (fingerDown_) engine_.GetInput().FingerUp(ScreenFinger, fingerAt_);
    eng::Services::SetAutoRespond(std::nullopt);
    Say(std::to_string(screensSeen_.size()) + " screens, " + std::to_string(rounds_) + " rounds, " +
        std::to_string(MatchesFinished()) + " matches finished, " + std::to_string(cupsEnded_) + " cups ended, " +
        std::to_string(adsClosed_) + " ads closed, " + std::to_string(videosWatched_) + " videos watched, " +
        std::to_string(stalls_) + " stalls");
}

GamePilot::Mode GamePilot::ModeOfRound(uint32_t seed, int round) {
    return static_cast<Mode>((seed + static_cast<uint32_t>(round)) % 3);
}

const char* GamePilot::ModeName(Mode mode) {
    switch (mode) {
        case Mode::QuickMatch: return "a quick match";
        case Mode::SingleMatch: return "a single match";
        case Mode::Cup: return "the International Cup";
    }
    return "";
}

bool GamePilot::Saw(std::string_view scene) const {
    return std::find(screensSeen_.begin(), screensSeen_.end(), scene) != screensSeen_.end();
}

double GamePilot::Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random_); }

void GamePilot::Say(const std::string& line) const { eng::Log::Write("autopilot: " + line); }

bool GamePilot::Look(const std::string& sight) {
    if (sight == sight_) return false;
    sight_ = sight;
    readUntil_ = eng::Time::RealTime() + Uniform(ReadMin, ReadMax);
    return true;
}

eng::GameObject* GamePilot::Shown(const std::string& path) const {
    eng::GameObject* o = engine_.GetWorld().FindPath(path);
    return o && o->IsAlive() && o->ActiveInHierarchy() ? o : nullptr;
}

std::string GamePilot::TextAt(const std::string& path) const {
    const eng::GameObject* o = Shown(path);
    const eng::UIText* t = o ? o->GetComponent<eng::UIText>() : nullptr;
    return t ? t->text : std::string();
}

bool GamePilot::Ready() const { return !fingerDown_ && eng::Time::RealTime() >= readUntil_; }

bool GamePilot::Press(const std::string& path, const std::string& story) {
    const eng::GameObject* o = Shown(path);
    const eng::UIButton* button = o ? o->GetComponent<eng::UIButton>() : nullptr;
    if (!button) return false;
    Look(screen_ + ":" + path);
    if (!Ready()) return false;
    const std::optional<eng::Vec2> at = TouchPointOn(*button, engine_.ScreenWidth(), engine_.ScreenHeight());
    if (!at) return false;
    fingerAt_ = *at;
    engine_.GetInput().FingerDown(ScreenFinger, fingerAt_);
    fingerDown_ = true;
    readUntil_ = eng::Time::RealTime() + Uniform(BetweenTapsMin, BetweenTapsMax);
    Say(story);
    return true;
}

void GamePilot::BeforeFrame() {
    // A tap lasts one frame: the finger that went down last frame lifts now (buttons act on it).
    if (fingerDown_) {
        engine_.GetInput().FingerUp(ScreenFinger, fingerAt_);
        fingerDown_ = false;
    }
    if (ServiceScreen() || AdBreak()) {
        match_.LetGo();
        return;
    }
    const std::string scene = eng::Scenes::ActiveName();
    if (scene != screen_) EnterScene(scene);
    // A match may take its time (a quick match waits for a goal), but not at its dialogs; no
    // other screen should.
    if (scene == scenes::MatchScene && !MatchDialogUp()) screenSince_ = eng::Time::RealTime();
    if (!stallSaid_ && eng::Time::RealTime() - screenSince_ > StuckSeconds) {
        stallSaid_ = true;
        ++stalls_;
        Say("stuck on " + scene + " for " + std::to_string(static_cast<int>(StuckSeconds)) + " s");
    }
    if (scene == scenes::MatchScene || scene == scenes::KickOffScene) {
        match_.BeforeFrame();
        return;
    }
    Menus(scene);
}

bool GamePilot::MatchDialogUp() const {
    const InitGame* match = InitGame::Instance.Get();
    if (!match) return false;
    const eng::GameObject* half = match->halfTimeDialog.Get();
    const eng::GameObject* end = match->matchEndDialog.Get();
    return (half && half->ActiveInHierarchy()) || (end && end->ActiveInHierarchy());
}

bool GamePilot::Notice(const char* screen) {
    if (noticed_ == screen) return false;
    noticed_ = screen;
    return true;
}

bool GamePilot::ServiceScreen() {
    if (Shown(ConsentForm)) {
        if (Notice(ConsentForm)) Say("the consent form asks");
        const bool pressed = consents_ ? Press("ConsentForm/Consent", "consents")
                                       : Press("ConsentForm/DoNotConsent", "does not consent");
        if (pressed) ++consentAnswers_;
        return true;
    }
    if (Shown(UpdateFlow)) {
        if (Notice(UpdateFlow)) Say("an update is offered");
        Press("UpdateFlow/Buttons/NotNow", "not now");
        return true;
    }
    if (Shown(AdScreen)) {
        if (Notice(AdScreen)) {
            std::string format = TextAt("AdScreen/Format");
            format = format.substr(0, format.find("  "));
            adRewarded_ = format.find("Rewarded") != std::string::npos;
            Say("watches an ad (" + format + ")");
        }
        // The Close button comes after a few seconds; on a rewarded video it reads "Skip (no
        // reward)" until the video has played to the end.
        const std::string caption = TextAt("AdScreen/Close/Caption");
        if (caption != CloseCaption) return true;
        if (Press("AdScreen/Close", adRewarded_ ? "closes the video, reward earned" : "closes the ad")) {
            ++adsClosed_;
            if (adRewarded_) ++videosWatched_;
        }
        return true;
    }
    noticed_.clear();
    return false;
}

bool GamePilot::AdBreak() {
    const AdController* ads = AdController::instance.Get();
    const eng::GameObject* backdrop = ads ? ads->bgAdLoading.Get() : nullptr;
    const eng::UIText* status = ads ? ads->failedReason.Get() : nullptr;
    const bool up = backdrop && backdrop->ActiveInHierarchy();
    if (up && !adBreakSaid_) Say("waits through the ad break");
    adBreakSaid_ = up;
    // The status line left without the backdrop ("Ad Failed...") is read once each time it changes.
    const std::string text = !up && status && status->Visible() ? status->text : std::string();
    if (!text.empty() && text != statusSaid_) Say("reads \"" + text + "\"");
    statusSaid_ = text;
    if (up) Look("ad break");
    return up;
}

void GamePilot::EnterScene(const std::string& scene) {
    screen_ = scene;
    screenSince_ = eng::Time::RealTime();
    stallSaid_ = false;
    if (!Saw(scene)) screensSeen_.push_back(scene);
    Say("on " + scene);
    if (scene == scenes::MainMenu) {
        visitSettings_ = Uniform(0, 1) < SettingsShare;
    } else if (scene == scenes::GameSelectionScene) {
        mode_ = cupPending_ ? Mode::Cup : ModeOfRound(seed_, rounds_);
        ++rounds_;
        videoTries_ = 0;
        Say("round " + std::to_string(rounds_) + ": picks " + ModeName(mode_) + (cupPending_ ? ", to play it on" : ""));
    } else if (scene == scenes::FirstTeamSelection || scene == scenes::SecondTeamSelection) {
        teamTaps_ = std::uniform_int_distribution<int>(0, MaxTeamTaps)(random_);
        teamForward_ = Uniform(0, 1) < 0.5;
    } else if (scene == scenes::FinalCeleberation) {
        ++cupsEnded_;
        cupPending_ = false;
    }
}

void GamePilot::Menus(const std::string& scene) {
    if (scene == scenes::MainMenu) {
        MainMenu();
    } else if (scene == scenes::GameSelectionScene) {
        ModeScreen();
    } else if (scene == scenes::FirstTeamSelection || scene == scenes::SecondTeamSelection) {
        TeamScreen();
    } else if (scene == scenes::GroupsScene) {
        Press("Next", "on to the bracket");
    } else if (scene == scenes::MatchesScene) {
        Press("Play", "plays the next cup match against " + TextAt("OpponentName"));
    } else if (scene == scenes::FinalCeleberation) {
        Press("MainMenu", "the cup is over (\"" + TextAt("Message") + "\"), back to the menu");
    }
    // The boot, intro and splash screens move on by themselves.
}

void GamePilot::MainMenu() {
    // Never the quit dialog: back out of it if it ever shows.
    if (Shown(names::QuitDialog)) {
        Press("QuitDialog/No", "stays in the game");
        return;
    }
    if (Shown("SettingsPage")) {
        if (Press("SettingsPage/Close", "closes the settings")) visitSettings_ = false;
        return;
    }
    if (visitSettings_) {
        Press("Settings", "looks at the settings");
        return;
    }
    Press("Play", "presses Play");
}

void GamePilot::ModeScreen() {
    if (mode_ == Mode::QuickMatch) {
        Press("QuickMatch", "presses Quick Match");
        return;
    }
    if (mode_ == Mode::SingleMatch) {
        Press("SingleMatch", "presses Single Match");
        return;
    }
    // The cup's lock: the video offer is shown under the cup's button while it is locked.
    if (Shown("WatchVideo")) {
        // Given up only once the last video asked for has had its chance.
        if (videoTries_ >= MaxVideoTries && Ready()) {
            Say("no video to be had; picks a quick match instead");
            mode_ = Mode::QuickMatch;
            return;
        }
        if (videoTries_ < MaxVideoTries && Press("WatchVideo", "watches a video to unlock the cup")) {
            ++videoTries_;
            readUntil_ = std::max(readUntil_, eng::Time::RealTime() + VideoPatience);
        }
        return;
    }
    if (videoTries_ > 0 && !unlockSeen_) {
        unlockSeen_ = true;
        ++cupUnlocks_;
        Say("the cup is open");
    }
    if (Press("InternationalCup", "presses International Cup")) cupPending_ = true;
}

void GamePilot::TeamScreen() {
    if (teamTaps_ > 0) {
        if (Press(teamForward_ ? "NextTeam" : "PrevTeam",
                  teamForward_ ? "looks at the next team" : "looks at the team before"))
            --teamTaps_;
        return;
    }
    Press("Next", "picks " + TextAt("TeamName"));
}
