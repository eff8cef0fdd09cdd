// The in-match controls: records what the four action buttons say (the steered player reads and
// clears the records), holds the button objects the players show and hide, and the joystick
// readouts for debugging; and the match screen's own buttons: pause, the half-time dialog's
// second half, the full-time dialog's finish, and an interstitial on demand.
//
// A match scene has two of these: the one on the controls object "GameGUI", which holds the
// action buttons and goes when a half ends, and the screen's own on the overlay, which stays
// for the dialogs and the pause button.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class UIText;
}

namespace game {

class OtherDialoguesActive;

class GameUIHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<GameUIHandler> type);
    // Process-wide: the controls of the current match scene, set when they are created. The
    // overlay's handler, which has no action buttons, takes it only while no other is alive, so
    // the steered player always finds the buttons whatever the creation order.
    static eng::Ref<GameUIHandler> Instance;
    // Process-wide: show the joystick readouts (the program's --debug flag). Read when the
    // controls are created.
    static bool showDebug;

    // Held while the Sprint button is down.
    bool SprintBtnPressed = false;
    // One press, one action: cleared on release or by the steered player once it has acted.
    bool PassBtnPressed = false;
    bool ShootBtnPressed = false;
    bool TackleBtnPressed = false;

    eng::Ref<eng::GameObject> PassBtnObj;
    eng::Ref<eng::GameObject> SprintBtnObj;
    eng::Ref<eng::GameObject> ShootBtnObj;
    eng::Ref<eng::GameObject> TackleBtnObj;
    // Debug readouts of the joystick's two axes, hidden unless showDebug.
    eng::Ref<eng::UIText> JoystickX;
    eng::Ref<eng::UIText> JoystickY;
    // Set before the first frame; nothing reads it.
    bool touchCancelled = false;
    // The dialog watcher on "Main Camera", fetched before the first frame.
    eng::Ref<OtherDialoguesActive> oda;

    // The buttons call these with true on press and false on release. A Pass press while play is
    // stopped also asks for the kick-off pass.
    void PassBtnClick(bool IsPressed);
    void SprintBtnClick(bool IsPressed);
    void ShootBtnClick(bool IsPressed);
    void TackleBtnClick(bool IsPressed);

    // The pause button: an interstitial, then the pause panel unless a half's dialog owns the
    // screen.
    void PauseBtnClick();
    // The half-time dialog's button: the second half, straight into the match scene for quick
    // and single matches, through the kick-off screen in the cup.
    void PlaySecondHalfBtnClick();
    // The full-time dialog's button: leaves the match.
    void FinishMenuBtnClick();
    // An interstitial, for any of the scene's buttons.
    void Showad();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

}  // namespace game
