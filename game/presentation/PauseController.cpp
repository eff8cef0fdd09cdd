// The pause panel: open, frozen after a moment, resumed or left.
#include "game/presentation/PauseController.h"

#include "engine/audio/Audio.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"
#include "game/presentation/MatchExit.h"
#include "game/presentation/OtherDialoguesActive.h"

namespace game {

eng::Ref<PauseController> PauseController::Instance;
bool PauseController::isPaused = false;

namespace {
constexpr const char* FreezeCall = "timeScaleZero";
}

void PauseController::OnCreated() { Instance = this; }

void PauseController::OnFirstFrame() {
    eng::Time::SetTimeScale(1);
    isPaused = false;
    if (eng::GameObject* camera = Owner().GetWorld().Find(names::MainCamera))
        oda = camera->GetComponent<OtherDialoguesActive>();
    eng::AudioListener::SetVolume(1);
    eng::Time::SetTimeScale(1);
    Owner().SetActive(false);
}

void PauseController::PauseClick() {
    Owner().SetActive(true);
    eng::AudioListener::SetVolume(0);
    CallLater(FreezeCall, FreezeDelay, [this] { timeScaleZero(); });
    GetTransform().SetLocalPosition({0, 0, 0});
}

void PauseController::timeScaleZero() { eng::Time::SetTimeScale(0); }

void PauseController::ResumeClick() {
    // A resume inside the first 0.8 seconds would otherwise be followed by the stop it raced,
    // freezing the match with no panel left to resume from.
    CancelCalls(FreezeCall);
    isPaused = false;
    eng::AudioListener::SetVolume(1);
    eng::Time::SetTimeScale(1);
    Owner().SetActive(false);
}

void PauseController::MenuClick() {
    // The stop could still fire in this frame, before the next scene loads, and freeze it.
    CancelCalls(FreezeCall);
    LeaveMatch();
}

void PauseController::pause() {
    isPaused = !isPaused;
    eng::Log::Write("------- pause");
}

void PauseController::Describe(eng::TypeBuilder<PauseController> type) {
    type.Operation("PauseClick", &PauseController::PauseClick)
        .Operation("ResumeClick", &PauseController::ResumeClick)
        .Operation("MenuClick", &PauseController::MenuClick)
        .Operation("timeScaleZero", &PauseController::timeScaleZero);
}

}  // namespace game
