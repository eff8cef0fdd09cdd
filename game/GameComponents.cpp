// The game's component types as scene files name them.
#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/core/BallScript.h"
#include "game/core/InitGame.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/SoundButtons.h"

namespace game {

using eng::ComponentRegistry;

void RegisterGameComponents() {
    ComponentRegistry::Register<BallScript>("BallScript")
        .Field("isKicked", &BallScript::isKicked)
        .Field("lastOwnerTag", &BallScript::lastOwnerTag)
        .Operation("SetFree", &BallScript::SetFree)
        .Operation("PlaceOnInitialPositon", &BallScript::PlaceOnInitialPositon);

    ComponentRegistry::Register<InitGame>("InitGame")
        .Field("timeOverSound", &InitGame::timeOverSound)
        .Field("halfTimeDialog", &InitGame::halfTimeDialog)
        .Field("matchEndDialog", &InitGame::matchEndDialog)
        .Field("quickHalf", &InitGame::quickHalf)
        .Field("MatchTime", &InitGame::MatchTime)
        .Operation("QuickMatchFinish", &InitGame::QuickMatchFinish);

    ComponentRegistry::Register<HalfInfoController>("HalfInfoController");

    ComponentRegistry::Register<AudioManager>("AudioManager")
        .Field("backgroundMusic", &AudioManager::backgroundMusic)
        .Field("footballKicked", &AudioManager::footballKicked)
        .Field("pauseWhistle", &AudioManager::pauseWhistle)
        .Field("resumeWhistle", &AudioManager::resumeWhistle)
        .Field("restartWhistle", &AudioManager::restartWhistle)
        .Field("onGoal", &AudioManager::onGoal)
        .Field("onMiss", &AudioManager::onMiss)
        .Field("onMatchStart", &AudioManager::onMatchStart)
        .Operation("LoadMainMenu", &AudioManager::LoadMainMenu);

    ComponentRegistry::Register<MusicButton>("MusicButton")
        .Field("onTexture", &MusicButton::onTexture)
        .Field("offTexture", &MusicButton::offTexture);
    ComponentRegistry::Register<SFXButton>("SFXButton")
        .Field("onTexture", &SFXButton::onTexture)
        .Field("offTexture", &SFXButton::offTexture);

    RegisterTeamComponents();
    RegisterAiComponents();
    RegisterFlowComponents();
    RegisterServiceComponents();
    RegisterRestartComponents();
    RegisterLineComponents();
    RegisterHudComponents();
}

}  // namespace game
