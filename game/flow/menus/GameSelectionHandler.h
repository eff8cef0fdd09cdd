// The mode screen: quick match, single match, or the International Cup, which stays locked
// until a rewarded video has been watched in this run of the app.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"

namespace game {

class GameSelectionHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<GameSelectionHandler> type);
    // Process-wide: the handler last created; the reward callback finds the screen through it.
    static eng::Ref<GameSelectionHandler> Instance;
    // Process-wide and never saved: every run of the app starts with the cup locked. The
    // program's --unlock-cup sets it before the first scene, for testing the cup without ads.
    static bool isTournamentUnlocked;

    // Kept from the scene; the code does not write it.
    eng::Ref<eng::UIText> tournamentBtnTxt;
    // The button that offers a rewarded video to unlock the cup; shown only while it is locked.
    eng::Ref<eng::GameObject> watchVideoBtn;

    void QuickMatchBtnClick();
    void SingleMatchBtnClick();
    void InternationCupBtnClick();
    void WatchVideoToUnlockBtnClick();
    void BackClick();
    // A rewarded video of the cup's reward type was watched to the end.
    void OnRewardVideoSuccess();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace game
