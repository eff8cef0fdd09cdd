// A stand-in for a person playing the whole game from launch: answers the consent form, goes from
// the main menu through a mode (picked by the seed), team selection and the cup's screens to the
// kick-off, lets the match autopilot play each match and press on through its dialogs, comes back
// to the menus and starts again, for as long as the run lasts. Ads are met as a player meets them:
// it waits through an ad break, closes a full-screen ad once it offers its Close button, watches a
// rewarded video to the end, and never taps where a banner lies over a button. Everything it does
// is a touch on an on-screen button through the engine's input; it reads only what the screen
// shows, plus which scene is up and which of its objects are the ad break's backdrop and the
// match's dialogs.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"
#include "tools/autopilot/Autopilot.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

class GamePilot {
public:
    enum class Mode { QuickMatch, SingleMatch, Cup };

    // Takes the services' screens (consent, ads, the update flow) off the simulation's hands for
    // the pilot's lifetime, so the pilot answers them as the player.
    GamePilot(eng::Engine& engine, uint32_t seed);
    // Gives the services' screens back and writes the summary of the run to the log.
    ~GamePilot();
    GamePilot(const GamePilot&) = delete;
    GamePilot& operator=(const GamePilot&) = delete;

    // Before each frame: looks at the screen as the last frame left it and queues this frame's
    // touches (in a match, the match autopilot's).
    void BeforeFrame();

    // The mode of round `round` (0 for the first visit to the mode screen) when no cup is pending:
    // the seed picks the first, the next rounds take the modes in turn.
    static Mode ModeOfRound(uint32_t seed, int round);
    static const char* ModeName(Mode mode);

    // Scenes seen, in the order first seen.
    const std::vector<std::string>& ScreensSeen() const { return screensSeen_; }
    bool Saw(std::string_view scene) const;
    // Visits to the mode screen that picked a mode.
    int Rounds() const { return rounds_; }
    int ConsentAnswers() const { return consentAnswers_; }
    // Full-screen ads closed with their Close button, rewarded videos among them, and rewarded
    // videos watched to the end.
    int AdsClosed() const { return adsClosed_; }
    int VideosWatched() const { return videosWatched_; }
    // The cup's lock was seen to open after a video.
    int CupUnlocks() const { return cupUnlocks_; }
    // The cup's end screen reached: a cup won or lost.
    int CupsEnded() const { return cupsEnded_; }
    // Matches played to full time and left: through the full-time dialog, or by the cup ending.
    int MatchesFinished() const { return match_.Finishes() + cupsEnded_; }
    // Times a screen (a match only at its dialogs) held the pilot for StuckSeconds without a way on.
    int Stalls() const { return stalls_; }
    const Autopilot& Match() const { return match_; }

    // A screen, or a match's dialog, that keeps the pilot this long (real seconds) is a stall.
    static constexpr double StuckSeconds = 90.0;

private:
    // Full-screen service screens, in front of everything: true while one covers the game.
    bool ServiceScreen();
    // The ad break's backdrop (an ad being fetched): true while it is up.
    bool AdBreak();
    void EnterScene(const std::string& scene);
    void Menus(const std::string& scene);
    void MainMenu();
    void ModeScreen();
    void TeamScreen();
    // Taps the button on the object at `path` (a root name, then child names) once the pilot has
    // looked at it long enough and no finger is down; logs `story` when the finger goes down.
    bool Press(const std::string& path, const std::string& story);
    // The match's half-time or full-time dialog is on the screen.
    bool MatchDialogUp() const;
    // No finger is down and the pilot has done reading what is in front of it.
    bool Ready() const;
    // The object at `path`, if active in the scene.
    eng::GameObject* Shown(const std::string& path) const;
    // The text of the label at `path`, or "".
    std::string TextAt(const std::string& path) const;
    // A service screen newly in front of the pilot (to say so once); false while it stays.
    bool Notice(const char* screen);
    // A new thing in front of the pilot (a screen, a button it means to press, a dialog): it
    // takes a moment to read. True if `sight` is new.
    bool Look(const std::string& sight);
    void Say(const std::string& line) const;
    double Uniform(double lo, double hi);

    eng::Engine& engine_;
    uint32_t seed_;
    std::mt19937 random_;
    Autopilot match_;

    // The finger that taps: down this frame, up at the start of the next.
    bool fingerDown_ = false;
    eng::Vec2 fingerAt_;
    // What the pilot is looking at, and the real time before which it is still reading it.
    std::string sight_;
    std::string noticed_;
    double readUntil_ = 0;
    // The scene in view, since when it has held the pilot (real time: since it came, or in a
    // match since its dialog came), and whether its stall was logged.
    std::string screen_;
    double screenSince_ = 0;
    bool stallSaid_ = false;
    std::vector<std::string> screensSeen_;

    // This visit's plans: the mode, the team taps left and their direction, a look at the
    // settings page first.
    Mode mode_ = Mode::QuickMatch;
    int teamTaps_ = 0;
    bool teamForward_ = true;
    bool visitSettings_ = false;
    // The answer the pilot gives the consent form (decided once, from the seed).
    bool consents_ = true;
    // A cup the pilot started and has not seen end: it picks the cup again to play it on.
    bool cupPending_ = false;
    // Videos asked for on this visit to the mode screen, and whether the lock's opening was seen.
    int videoTries_ = 0;
    bool unlockSeen_ = false;
    // The full-screen ad being watched: a rewarded one pays only once watched to the end.
    bool adRewarded_ = false;
    bool adBreakSaid_ = false;
    std::string statusSaid_;

    int rounds_ = 0;
    int consentAnswers_ = 0;
    int adsClosed_ = 0;
    int videosWatched_ = 0;
    int cupUnlocks_ = 0;
    int cupsEnded_ = 0;
    int stalls_ = 0;
};
