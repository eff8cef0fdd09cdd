// Both teams before the match, and the way into it.
#include "game/flow/selection/KickOffController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/flow/FlowScenes.h"
#include "game/flow/cup/MatchesSceneController.h"
#include "game/services/AdController.h"

namespace game {

// The first frame copies both sides' flags, names and kits from the shared match state into the
// screen's pictures, labels and materials, and schedules an interstitial. The methods here only
// read that state, so the earlier screens must have filled it before this one opens. Back picks
// its scene from the mode flags and the pending cup. Kick-off flushes the preferences and starts a
// timed sequence that puts up the loading canvas, shows a medium banner for the main wait and then
// loads the match scene.
void KickOffController::OnFirstFrame() {
    const GameManager& manager = GameManager::SharedObject();
    // A side without a flag yet (the screen opened directly) keeps the scene's picture.
    if (eng::UIImage* flag = Team1FlagImg.Get(); flag && manager.PlayerTeamFlagSprite)
        flag->sprite = manager.PlayerTeamFlagSprite.name;
    if (eng::UIImage* flag = Team2FlagImg.Get(); flag && manager.OpponentTeamFlagSprite)
        flag->sprite = manager.OpponentTeamFlagSprite.name;
    if (eng::UIText* name = Team1NameTxt.Get()) name->text = manager.playerTeamName;
    if (eng::UIText* name = Team2NameTxt.Get()) name->text = manager.opponentTeamName;
    SetMainTexture(Team1Material, manager.playerTeamTexture);
    SetMainTexture(Team2Material, manager.opponentTeamTexture);
    SetMainTexture(Team1HDMaterial, manager.playerTeamHDTexture);
    SetMainTexture(Team2HDMaterial, manager.opponentTeamHDTexture);

    // The ad controller is looked up when the delayed call runs, not now, and without one no ad is
    // asked for. The lambda captures nothing, so it holds no pointer to this screen.
    CallLater("ShowAd", AdDelay, [] {
        if (AdController* ads = AdController::instance.Get()) ads->ShowInterstitialAd();
    });
}

void KickOffController::BackClick() {
    const GameManager& manager = GameManager::SharedObject();
    const bool cup = !manager.isQuickMatch;
    // A one-goal quick match never passed through the opponent's team screen, so going back skips
    // it too and shares the branch of a cup with nothing pending.
    if (cup && MatchesSceneController::HasPendingCup()) eng::Scenes::Load(scenes::MatchesScene);
    else if (cup || manager.OneGoalMatch) eng::Scenes::Load(scenes::FirstTeamSelection);
    else eng::Scenes::Load(scenes::SecondTeamSelection);
}

void KickOffController::KickOffClick() {
    eng::Prefs::Save();
    StartSequence(StartGame());
}

eng::Sequence KickOffController::StartGame() {
    // Counted from the click, the canvas appears at 0.1 s, the banner is up from 0.1 s to 5.1 s,
    // and the match scene loads at 5.6 s. The ad controller is fetched again after the long wait
    // instead of being held across it, since a pointer kept that long could outlive its object.
    co_await eng::WaitSeconds{LoadingDelay};
    if (eng::GameObject* loading = loadingCanvas.Get()) loading->SetActive(true);
    if (AdController* ads = AdController::instance.Get()) ads->ShowMediumBannerAd();
    co_await eng::WaitSeconds{LoadingSeconds};
    if (AdController* ads = AdController::instance.Get()) ads->HideMediumBannerAd();
    co_await eng::WaitSeconds{AfterLoading};
    eng::Scenes::Load(scenes::MatchScene);
}

void KickOffController::Describe(eng::TypeBuilder<KickOffController> type) {
    type.Field("Team1Material", &KickOffController::Team1Material)
        .Field("Team2Material", &KickOffController::Team2Material)
        .Field("Team1HDMaterial", &KickOffController::Team1HDMaterial)
        .Field("Team2HDMaterial", &KickOffController::Team2HDMaterial)
        .Field("Team1FlagImg", &KickOffController::Team1FlagImg)
        .Field("Team2FlagImg", &KickOffController::Team2FlagImg)
        .Field("Team1NameTxt", &KickOffController::Team1NameTxt)
        .Field("Team2NameTxt", &KickOffController::Team2NameTxt)
        .Field("loadingCanvas", &KickOffController::loadingCanvas)
        .Operation("BackClick", &KickOffController::BackClick)
        .Operation("KickOffClick", &KickOffController::KickOffClick);
}

}  // namespace game
