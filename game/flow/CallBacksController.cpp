// The reward dispatch.
#include "game/services/CallBacksController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/flow/menus/GameSelectionHandler.h"
#include "game/services/AdController.h"

namespace game {

eng::Ref<CallBacksController> CallBacksController::instance;

void CallBacksController::OnFirstFrame() { instance = this; }

void CallBacksController::CallBackVideoWatched() {
    const AdController* ads = AdController::instance.Get();
    if (!ads || ads->rewardType != 1) return;
    eng::Log::Write("rebowl reward ");
    // A screen left before the reward came no longer counts: the reference reads absent.
    if (GameSelectionHandler* screen = GameSelectionHandler::Instance.Get()) screen->OnRewardVideoSuccess();
}

void CallBacksController::Describe(eng::TypeBuilder<CallBacksController> type) {
    type.Operation("CallBackVideoWatched", &CallBacksController::CallBackVideoWatched);
}

}  // namespace game
