// Scene registrations of the keepers, goal kicks, goal volumes, the net and the celebration, and
// of the decorative behaviours of the match and the menus.
#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "game/GameComponents.h"
#include "game/presentation/AudienceScript.h"
#include "game/presentation/BackGroundManager.h"
#include "game/presentation/BallvelocityScript.h"
#include "game/presentation/CPlayerScript.h"
#include "game/presentation/ComputerPlayer.h"
#include "game/presentation/ScreenSizeManager.h"
#include "game/presentation/aaa.h"
#include "game/presentation/animationControllernew.h"
#include "game/presentation/pointTheTargetForTank.h"
#include "game/restarts/GoalCeleberationManager.h"
#include "game/restarts/Goal_Script.h"
#include "game/restarts/OGTController.h"
#include "game/restarts/OpponentGoalMissTrigger.h"
#include "game/restarts/OpponentGolie.h"
#include "game/restarts/OpponentGolieKick.h"
#include "game/restarts/PGTController.h"
#include "game/restarts/PlayerGoalMissTrigger.h"
#include "game/restarts/PlayerGolie.h"
#include "game/restarts/PlayerGolieKick.h"

namespace game {

using eng::ComponentRegistry;
using eng::GameObject;
using eng::Ref;

namespace {

// The keepers' fields live on their shared base; the registry wants them seen from each class.
template <class T>
void RegisterKeeper(const char* name) {
    ComponentRegistry::Register<T>(name)
        .Field("LeftHand", static_cast<Ref<GameObject> T::*>(&T::LeftHand))
        .Field("playStandAnimation", static_cast<bool T::*>(&T::playStandAnimation))
        .Field("InitialPosition", static_cast<eng::Vec3 T::*>(&T::InitialPosition))
        .Field("InitialRotation", static_cast<eng::Quat T::*>(&T::InitialRotation))
        .Field("timeSinceCaught", static_cast<eng::Instant T::*>(&T::timeSinceCaught));
}

template <class T>
eng::TypeBuilder<T> RegisterGoalKick(const char* name) {
    return ComponentRegistry::Register<T>(name)
        .Field("kickTheBall", static_cast<bool T::*>(&T::kickTheBall))
        .Field("ballKicked", static_cast<bool T::*>(&T::ballKicked))
        .Field("ballPosition", static_cast<eng::Vec3 T::*>(&T::ballPosition));
}

template <class T>
eng::TypeBuilder<T> RegisterGoalVolume(const char* name) {
    return ComponentRegistry::Register<T>(name)
        .Field("lastTriggerTime", static_cast<eng::Instant T::*>(&T::lastTriggerTime))
        .Field("Golie", static_cast<Ref<GameObject> T::*>(&T::Golie))
        .Operation("ShowFinishpage", static_cast<void (T::*)()>(&T::ShowFinishpage))
        .Operation("showAd", static_cast<void (T::*)()>(&T::showAd));
}

template <class T>
void RegisterGoalMiss(const char* name) {
    ComponentRegistry::Register<T>(name).Field("Golie", static_cast<Ref<GameObject> T::*>(&T::Golie));
}

}  // namespace

void RegisterRestartComponents() {
    RegisterKeeper<PlayerGolie>("PlayerGolie");
    RegisterKeeper<OpponentGolie>("OpponentGolie");
    RegisterGoalKick<PlayerGolieKick>("PlayerGolieKick");
    RegisterGoalKick<OpponentGolieKick>("OpponentGolieKick").Operation("StartPlay", &OpponentGolieKick::StartPlay);

    RegisterGoalVolume<PGTController>("PGTController").Field("starterPlayer", &PGTController::starterPlayer);
    RegisterGoalVolume<OGTController>("OGTController")
        .Operation("Reset", &OGTController::Reset)
        .Operation("StartPlay", &OGTController::StartPlay);
    RegisterGoalMiss<PlayerGoalMissTrigger>("PlayerGoalMissTrigger");
    RegisterGoalMiss<OpponentGoalMissTrigger>("OpponentGoalMissTrigger");

    ComponentRegistry::Register<Goal_Script>("Goal_Script").Field("red", &Goal_Script::red);
    ComponentRegistry::Register<GoalCeleberationManager>("GoalCeleberationManager")
        .Field("mCamera", &GoalCeleberationManager::mCamera)
        .Field("players", &GoalCeleberationManager::players)
        .Operation("Reset", &GoalCeleberationManager::Reset);

    // The decorative behaviours.
    ComponentRegistry::Register<CPlayerScript>("CPlayerScript")
        .Operation("AnimatePlayer", &CPlayerScript::AnimatePlayer)
        .Operation("Reset", &CPlayerScript::Reset);
    ComponentRegistry::Register<AudienceScript>("AudienceScript").Field("currentAnimation", &AudienceScript::currentAnimation);
    ComponentRegistry::Register<BallvelocityScript>("BallvelocityScript").Field("camDistance", &BallvelocityScript::camDistance);
    ComponentRegistry::Register<animationControllernew>("animationControllernew");
    ComponentRegistry::Register<aaa>("aaa")
        .Field("pivot", &aaa::pivot)
        .Field("x", &aaa::x)
        .Field("y", &aaa::y)
        .Field("z", &aaa::z);
    ComponentRegistry::Register<BackGroundManager>("BackGroundManager")
        .Field("scrollSpeed", &BackGroundManager::scrollSpeed)
        .Field("rend", &BackGroundManager::rend)
        .Field("isUiImage", &BackGroundManager::isUiImage);
    ComponentRegistry::Register<pointTheTargetForTank>("pointTheTargetForTank")
        .Field("model", &pointTheTargetForTank::model)
        .Field("player", &pointTheTargetForTank::player)
        .Field("positionPlayer", &pointTheTargetForTank::positionPlayer);
    ComponentRegistry::Register<ScreenSizeManager>("ScreenSizeManager");
    ComponentRegistry::Register<ComputerPlayer>("ComputerPlayer");
}

}  // namespace game
