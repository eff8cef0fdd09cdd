// The presentation's types as scene files name them: sound, the match overlay, the radar and the
// decorative behaviours of the match and the menus. Each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/presentation/AudienceScript.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/BackGroundManager.h"
#include "game/presentation/BallvelocityScript.h"
#include "game/presentation/CPlayerScript.h"
#include "game/presentation/ComputerPlayer.h"
#include "game/presentation/HudArt.h"
#include "game/presentation/MusicButton.h"
#include "game/presentation/OtherDialoguesActive.h"
#include "game/presentation/PauseController.h"
#include "game/presentation/RadarSystem.h"
#include "game/presentation/SFXButton.h"
#include "game/presentation/ScoreFieldController.h"
#include "game/presentation/ScoreTimeGuiController.h"
#include "game/presentation/ScreenSizeManager.h"
#include "game/presentation/TimeFieldController.h"
#include "game/presentation/aaa.h"
#include "game/presentation/animationControllernew.h"
#include "game/presentation/flag1script.h"
#include "game/presentation/flag2script.h"
#include "game/presentation/joyStickTextControler.h"
#include "game/presentation/pointTheTargetForTank.h"
#include "game/presentation/scoreFieldFlagePosition.h"
#include "game/presentation/scorefieldFlagePosition2.h"

namespace game {

using eng::Register;

// Ties each class to the string that scene files know it by. The string is separate from the C++
// name, so a class can be renamed freely, but changing its string breaks the scenes that still use
// the old one. A new presentation component needs its own line here as well as its header above.
void RegisterPresentationComponents() {
    // Sound.
    Register<AudioManager>("AudioManager");
    Register<MusicButton>("MusicButton");
    Register<SFXButton>("SFXButton");

    // The match overlay.
    Register<HudArt>("HudArt");
    Register<PauseController>("PauseController");
    Register<OtherDialoguesActive>("OtherDialoguesActive");
    Register<ScoreFieldController>("ScoreFieldController");
    Register<TimeFieldController>("TimeFieldController");
    Register<flag1script>("flag1script");
    Register<flag2script>("flag2script");
    // The capital F here and the small f in the next name are both deliberate parts of the
    // strings: each repeats its class name exactly, so evening out the spelling would change a
    // scene name.
    Register<scoreFieldFlagePosition>("scoreFieldFlagePosition");
    Register<scorefieldFlagePosition2>("scorefieldFlagePosition2");
    Register<ScoreTimeGuiController>("ScoreTimeGuiController");
    Register<joyStickTextControler>("joyStickTextControler");
    Register<RadarSystem>("RadarSystem");

    // The decorative behaviours.
    Register<CPlayerScript>("CPlayerScript");
    Register<AudienceScript>("AudienceScript");
    // Belongs on the ball's own object, since it reads BallScript and Rigidbody from there; with
    // neither, it sees a free ball at rest and eases the distance down towards 20.
    Register<BallvelocityScript>("BallvelocityScript");
    Register<animationControllernew>("animationControllernew");
    Register<aaa>("aaa");
    // Scrolls a material looked up by name, so two of these naming the same material write the
    // same offset, and the later one in a frame wins.
    Register<BackGroundManager>("BackGroundManager");
    Register<pointTheTargetForTank>("pointTheTargetForTank");
    Register<ScreenSizeManager>("ScreenSizeManager");
    // An empty class, registered so that the scenes carrying its name still find a type for it.
    Register<ComputerPlayer>("ComputerPlayer");
}

}  // namespace game
