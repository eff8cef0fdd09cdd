// The pause panel of the match: opening it mutes the match and, a moment later, stops the game's
// time; Resume brings both back, Menu leaves the match. The component sits on the panel object,
// which the match scene loads shown so that the panel can register itself and hide before its
// first frame.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class OtherDialoguesActive;

class PauseController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<PauseController> type);
    // Seconds between opening the panel and the time scale going to 0, so the tap's own sound
    // and the panel's appearance are not frozen half-way.
    static constexpr float FreezeDelay = 0.8f;

    // Process-wide: the panel of the current match scene, set when it is created.
    static eng::Ref<PauseController> Instance;
    // Process-wide: the older pause switch of the world-space buttons. This panel clears it but
    // never sets it; the overlay movers and the match controls react to it.
    static bool isPaused;

    // The dialog watcher on "Main Camera", fetched before the first frame.
    eng::Ref<OtherDialoguesActive> oda;

    // Shows the panel, mutes the match and schedules the stop of the time scale.
    void PauseClick();
    // Hides the panel, unmutes, restarts time, and calls off a stop that is still pending.
    void ResumeClick();
    // Leaves the match for the menu, the bracket or the cup's end screen.
    void MenuClick();
    // The delayed stop of PauseClick.
    void timeScaleZero();
    // Flips the older pause switch. Nothing in the game calls it.
    static void pause();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace game
