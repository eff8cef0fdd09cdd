// The services that stand in for a phone's platform (the ads network with its consent module, the
// store's update service, local reminders): their one call from the frame, their clock, and who
// answers the screens they put up.
#pragma once

#include <optional>

namespace eng {

class Services {
public:
    // Called by the engine once per frame, at the end of phase 1, with the engine's real time in
    // seconds. In this order: the services' clock moves on by the real time that passed; the
    // simulations do what has come due (loads answer, a video finishes, a dialog answers itself);
    // the main-thread executor runs what was posted; the services' screens are laid out afresh.
    static void RunFrame(double engineRealSeconds);

    // The services' own clock: seconds of real (unscaled) time they have seen pass. It moves only
    // in RunFrame, so a headless run or a test that steps fixed frames sees the same times in
    // every run, and a paused game (time scale 0) does not stop an ad's countdown.
    static double Now();

    // Who answers the services' screens (closes an ad once it may be closed, watches a rewarded
    // video to the end, agrees to the consent form, declines an update): true, the simulation
    // itself; false, the player. Unset, the simulation answers in headless runs, where no one
    // could, and the player in a window.
    static void SetAutoRespond(std::optional<bool> autoRespond);
    static bool AutoRespond();

    // Forgets everything the simulations hold: pending loads, ads and dialogs on screen, posted
    // actions, the ads and update settings, consent and reminders kept in memory. For tests that
    // need a fresh run in the same process; files on disk stay.
    static void Reset();
};

}  // namespace eng
