// A clickable object in the 3D scene that performs one action when tapped (a tap that goes down
// and up on its collider), and that walks the screens backwards on the back key.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/flow/menus/StoreLinks.h"

namespace game {

enum class Buttons {
    Play = 0,
    MoreGames = 1,
    RateUs = 2,
    QuickMatch = 3,
    InternationalCup = 4,
    Back = 5,
    Next = 6,
    PrevTeam = 7,
    NextTeam = 8,
    KickOff = 9,
    MainMenu = 10,
    PlaySecondHalf = 11,
    Replay = 12,
    YES_QUIT = 13,
    NO_QUIT = 14,
    Resume = 15,
    Pause = 16,
    None = 17,
};

class ButtonAction : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<ButtonAction> type);
    // The match's dialog-state component on "Main Camera", found before the first frame; absent
    // outside the match.
    eng::Ref<eng::Component> oda;
    Buttons buttonType = Buttons::None;
    // Store addresses for MoreGames and RateUs (settings of the scene).
    std::string appStoreUrl = links::AppStorePage;
    std::string moreGamesUrl = links::MakerStorePage;

    // The scene the back key leads to from `scene`, or "" where it leads nowhere.
    static std::string BackTarget(const std::string& scene, bool cupMode, bool pendingCup);
    // The scene Next leads to from `scene`, or "".
    static std::string NextTarget(const std::string& scene, bool cupMode);

    // What a completed tap does; interface buttons may call it too.
    void Click();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnReleasedAfterPress() override;

private:
    void BackStep();
    void MainMenuSteps();
    // A half-time or full-time dialog is up, so Pause must not open the pause panel.
    bool OtherDialogueActive() const;
};

}  // namespace game
