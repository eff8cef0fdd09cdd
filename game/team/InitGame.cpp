// One half of a match: set-up, the clock, the end of the half and the cup's bookkeeping.
#include "game/core/InitGame.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/PrefStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/Tags.h"
#include "game/presentation/AudioManager.h"
#include "game/services/AdController.h"
#include "game/team/Player.h"

namespace game {

using eng::Prefs;
using eng::Time;

// Runs one half from set-up to its closing dialog. OnCreated resets the shared match state with
// play closed, then OnFrame advances GameTime while IsGameReady holds and, once the length is
// passed, stops play and runs the half-time or full-time steps once. Full time of a match that is
// not a quick one goes on to the cup records, which choose the next match or the final scene.
// QuickMatchFinish ends a match without waiting for the clock. The static flags outlive the
// object: Player reads them to hide its buttons, and LeaveMatch clears them.
bool InitGame::halfComplete = false;
bool InitGame::matchcomplete = false;
eng::Ref<InitGame> InitGame::Instance;

void InitGame::OnCreated() {
    GameManager& manager = GameManager::SharedObject();
    eng::Log::Write("MatchType " + Prefs::GetString(keys::MatchType));

    Instance = this;
    // These statics keep their values from the previous half. Left true, the first two would stop
    // Player updating its buttons, and noControls would hold the players idle.
    halfComplete = false;
    matchcomplete = false;
    Player::noControls = false;

    AudioManager::PlayAudienceSound();

    if (eng::GameObject* d = halfTimeDialog.Get()) d->SetActive(false);
    if (eng::GameObject* d = matchEndDialog.Get()) d->SetActive(false);

    // GameTime counts ticks, so this step alone sets how long a half lasts in real time; the tick
    // limit is the same for both settings.
    matchTimeStep = quickHalf ? QuickTimeStep : NormalTimeStep;

    manager.GameTime = 0;
    // The clock stands still until play is opened elsewhere, for instance by OpponentPosition when
    // its striker reaches the kick-off spot.
    manager.IsGameReady = false;
    manager.OpponentMadeFoul = false;
    manager.PlayerMadeFoul = false;
    // Goals are cleared for the first half only, so the score carries into the second. IsFirstHalf
    // must therefore be set before this object is created.
    if (manager.IsFirstHalf) {
        manager.playerTeamGoals = 0;
        manager.opponentTeamGoals = 0;
    }

    // The view of the pitch: turned round for the second half.
    eng::Transform& t = GetTransform();
    t.SetPosition({CameraX, CameraY, CameraZ});
    float yaw = manager.IsFirstHalf ? 0.0f : SecondHalfYawRadians;
    t.SetEulerAngles(eng::Vec3{CameraPitchRadians, yaw, 0} * eng::math::Rad2Deg);

    startTime = Time::Stamp();
    lasTime = Time::Stamp();

    AudioManager::StopBackgroundMusic();
}

void InitGame::OnFirstFrame() { eng::Log::Write("Game started"); }

void InitGame::OnDestroyed() { AudioManager::StopAudienceSound(); }

void InitGame::OnFrame() {
    GameManager& manager = GameManager::SharedObject();

    // 1. The clock ticks at most once a frame, and only in open play; time beyond the step is
    // dropped.
    if (Time::Stamp() - lasTime >= matchTimeStep && manager.IsGameReady) {
        manager.GameTime += 1;
        // lasTime does not move while play is stopped, so after a stoppage longer than the step
        // the first open frame ticks at once.
        lasTime = Time::Stamp();
    }

    // 2. The half ends on the tick that makes GameTime one more than the half's length.
    if (static_cast<float>(MatchTime * 60) < static_cast<float>(manager.GameTime) && !manager.OneGoalMatch) {
        // Every frame from now on, so a delayed restart cannot reopen play.
        Player::noControls = true;
        manager.IsGameReady = false;
        // GameTime stays past the limit, so later frames come here again; the latch keeps the
        // whistle, dialogs and cup writes to one run. With MatchTime 1, tick 60 plays on and tick
        // 61 ends the half.
        if (!halfEnded_) {
            halfEnded_ = true;
            AudioManager::PlayPauseWhistle();
            if (manager.IsFirstHalf) HalfTimeSteps();
            else FullTimeSteps();
        }
    }
}

void InitGame::ShowDialog(eng::GameObject& dialog) {
    // Tested before activation, so a dialog already on screen does not sound again.
    if (!dialog.ActiveSelf()) eng::Audio::PlayClipAtPoint(timeOverSound, GetTransform().Position());
    dialog.SetActive(true);
}

// Leaves the reference itself alone; callers set it to null afterwards. An empty reference is
// skipped.
void InitGame::RemoveDialog(eng::Ref<eng::GameObject>& dialog) {
    if (eng::GameObject* d = dialog.Get()) {
        d->SetActive(false);
        Owner().GetWorld().Destroy(d);
    }
}

void InitGame::DestroyMatchControls() {
    eng::World& world = Owner().GetWorld();
    if (eng::GameObject* gui = world.Find(names::GameGUI)) world.Destroy(gui);
}

void InitGame::HalfTimeSteps() {
    GameManager& manager = GameManager::SharedObject();
    Prefs::SetInt(keys::Lost, 0);
    Prefs::Save();
    manager.ShowHalfTimeDialog = true;

    RemoveDialog(matchEndDialog);
    // Set at the end of the first half, while halfComplete is set at full time; Player treats
    // either one as the end of play.
    matchcomplete = true;
    if (AdController* ads = AdController::instance.Get()) ads->ShowMediumBannerAd();
    DestroyMatchControls();
    matchEndDialog = nullptr;

    if (eng::GameObject* d = halfTimeDialog.Get()) ShowDialog(*d);
}

void InitGame::FullTimeSteps() {
    GameManager& manager = GameManager::SharedObject();
    manager.ShowMatchEndDialog = true;

    if (eng::GameObject* d = matchEndDialog.Get()) {
        ShowDialog(*d);
        // The match goes quiet until the dialog's button brings the sound back.
        if (AudioManager::isSFXOn) eng::AudioListener::SetVolume(0);
    }

    RemoveDialog(halfTimeDialog);
    halfComplete = true;
    DestroyMatchControls();
    halfTimeDialog = nullptr;

    if (!manager.isQuickMatch) CupBookkeeping();
}

void InitGame::CupBookkeeping() {
    GameManager& manager = GameManager::SharedObject();

    // The match just played: the one whose saved opponent is the current one.
    int played = 1;
    // The first matching slot wins; with no match, played stays 1.
    for (int n = 1; n <= keys::CupMatches; ++n) {
        if (Prefs::GetInt(keys::CupTeamIndex(n)) == manager.CurrentMatch) {
            played = n;
            break;
        }
    }
    // A draw is not a win: 1-1 still moves on in the group stage but ends the cup in a knock-out
    // match.
    const bool won = manager.playerTeamGoals > manager.opponentTeamGoals;

    Prefs::SetInt(keys::CupPlayerScore(played), manager.playerTeamGoals);
    Prefs::SetInt(keys::CupOpponentScore(played), manager.opponentTeamGoals);
    Prefs::Save();

    // The group stage always moves on; a knock-out match only when won.
    if (won || played <= keys::LastGroupMatch) {
        int next = played + 1;
        if (next == keys::CupMatches + 1) {
            Prefs::SetString(keys::Message, keys::CupWonMessage);
            Prefs::Save();
            eng::Scenes::Load(scenes::FinalCeleberation);
        }
        // Also written after the last match is won, leaving a number above CupMatches, which
        // LeaveTarget turns into the final scene.
        Prefs::SetInt(keys::MatchNumber, next);
        Prefs::Save();
    }
    // The exact opposite of the condition above, so one branch runs per match; here MatchNumber
    // keeps its old value.
    if (!won && played > keys::LastGroupMatch) {
        Prefs::SetString(keys::Message, keys::CupLostMessage);
        Prefs::SetInt(keys::Lost, 1);
        Prefs::Save();
        eng::Scenes::Load(scenes::FinalCeleberation);
    }
}

// Does not touch halfEnded_ or the cup records.
void InitGame::QuickMatchFinish() {
    GameManager& manager = GameManager::SharedObject();
    eng::Log::Write(std::string("QuckMatchFinish isfirsthalf=") + (manager.IsFirstHalf ? "True" : "False"));

    Player::noControls = true;
    manager.IsGameReady = false;
    AudioManager::PlayPauseWhistle();
    manager.ShowMatchEndDialog = true;

    if (eng::GameObject* d = matchEndDialog.Get()) {
        ShowDialog(*d);
        if (AudioManager::isSFXOn) eng::AudioListener::SetVolume(0);
    }
    // The reference doubles as a guard: it is null after the first pass, so a repeated call skips
    // the banner and the clean-up.
    if (halfTimeDialog) {
        RemoveDialog(halfTimeDialog);
        if (AdController* ads = AdController::instance.Get()) ads->ShowMediumBannerAd();
        halfComplete = true;
        DestroyMatchControls();
        halfTimeDialog = nullptr;
    }
}

void InitGame::Describe(eng::TypeBuilder<InitGame> type) {
    type.Field("timeOverSound", &InitGame::timeOverSound)
        .Field("halfTimeDialog", &InitGame::halfTimeDialog)
        .Field("matchEndDialog", &InitGame::matchEndDialog)
        .Field("quickHalf", &InitGame::quickHalf)
        .Field("MatchTime", &InitGame::MatchTime)
        .Operation("QuickMatchFinish", &InitGame::QuickMatchFinish);
}

}  // namespace game
