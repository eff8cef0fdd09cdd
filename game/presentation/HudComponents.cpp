// The match screen's overlay types as scene files name them: the pause panel, the dialog
// watcher, the score bar, the overlay movers and the radar; and the screen-level operations of
// GameUIHandler.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/presentation/HudArt.h"
#include "game/presentation/OtherDialoguesActive.h"
#include "game/presentation/OverlayMovers.h"
#include "game/presentation/PauseController.h"
#include "game/presentation/RadarSystem.h"
#include "game/presentation/ScoreBarFlags.h"
#include "game/presentation/ScoreFieldController.h"
#include "game/presentation/TimeFieldController.h"
#include "game/team/GameUIHandler.h"

namespace game {

using eng::ComponentRegistry;

void RegisterHudComponents() {
    ComponentRegistry::Register<HudArt>("HudArt");

    ComponentRegistry::Register<PauseController>("PauseController")
        .Operation("PauseClick", &PauseController::PauseClick)
        .Operation("ResumeClick", &PauseController::ResumeClick)
        .Operation("MenuClick", &PauseController::MenuClick)
        .Operation("timeScaleZero", &PauseController::timeScaleZero);

    ComponentRegistry::Register<OtherDialoguesActive>("OtherDialoguesActive")
        .Field("matchCompleted", &OtherDialoguesActive::matchCompleted)
        .Field("halfCompleted", &OtherDialoguesActive::halfCompleted)
        .Field("isOtherDialogueActive", &OtherDialoguesActive::isOtherDialogueActive);

    ComponentRegistry::Register<ScoreFieldController>("ScoreFieldController")
        .Field("playerGoals", &ScoreFieldController::playerGoals)
        .Field("oppositeGoals", &ScoreFieldController::oppositeGoals);
    ComponentRegistry::Register<TimeFieldController>("TimeFieldController");
    ComponentRegistry::Register<flag1script>("flag1script");
    ComponentRegistry::Register<flag2script>("flag2script");
    ComponentRegistry::Register<scoreFieldFlagePosition>("scoreFieldFlagePosition");
    ComponentRegistry::Register<scorefieldFlagePosition2>("scorefieldFlagePosition2");

    ComponentRegistry::Register<ScoreTimeGuiController>("ScoreTimeGuiController");
    ComponentRegistry::Register<joyStickTextControler>("joyStickTextControler")
        .Field("backgroundTexture", &joyStickTextControler::backgroundTexture);

    using A = RadarSystem::Alignment;
    ComponentRegistry::Register<RadarSystem>("RadarSystem")
        .Field("Size", &RadarSystem::Size)
        .Field("Distance", &RadarSystem::Distance)
        .Field("Alpha", &RadarSystem::Alpha)
        .Field("Navtexture", &RadarSystem::Navtexture)
        .Field("EnemyTag", &RadarSystem::EnemyTag)
        .Field("NavCompass", &RadarSystem::NavCompass)
        .Field("NavBG", &RadarSystem::NavBG)
        .Field("PositionOffset", &RadarSystem::PositionOffset)
        .Field("Scale", &RadarSystem::Scale)
        .Enum("PositionAlignment", &RadarSystem::PositionAlignment,
              {{"None", A::None},
               {"LeftTop", A::LeftTop},
               {"RightTop", A::RightTop},
               {"LeftBot", A::LeftBot},
               {"RightBot", A::RightBot},
               {"MiddleTop", A::MiddleTop},
               {"MiddleBot", A::MiddleBot}})
        .Field("MapRotation", &RadarSystem::MapRotation)
        .Field("Player", &RadarSystem::Player)
        .Field("Show", &RadarSystem::Show)
        .Field("ColorMult", &RadarSystem::ColorMult)
        .Field("list", &RadarSystem::list);
}

}  // namespace game
