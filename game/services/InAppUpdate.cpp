// The update check's two timed sequences.
#include "game/services/InAppUpdate.h"

#include "engine/core/ComponentRegistry.h"

namespace game {

eng::Ref<InAppUpdate> InAppUpdate::instance;
bool InAppUpdate::updateChecked = false;

namespace {
constexpr float kCheckDelay = 2.0f;
}

void InAppUpdate::OnFirstFrame() {
    instance = this;
    appUpdateManager = std::make_shared<eng::UpdateClient>();
    if (updateChecked) return;
    updateChecked = true;
    StartSequence(CheckForUpdate());
}

void InAppUpdate::CheckUpdate() { StartSequence(CheckForUpdate()); }

eng::Sequence InAppUpdate::CheckForUpdate() {
    co_await eng::WaitSeconds{kCheckDelay};
    // A check started from a button before the first frame has no client yet.
    if (!appUpdateManager) appUpdateManager = std::make_shared<eng::UpdateClient>();
    // The operation stays alive in this frame while the sequence waits on it.
    const std::shared_ptr<eng::UpdateOperation> info = appUpdateManager->GetAppUpdateInfo();
    const eng::UpdateOperation* waitingFor = info.get();
    co_await eng::WaitUntil{[waitingFor] { return waitingFor->IsDone(); }};
    if (!info->IsSuccessful()) co_return;
    const eng::AppUpdateInfo result = info->GetResult();
    if (eng::UIText* label = inAppStatus.Get()) {
        label->text = result.availability == eng::UpdateAvailability::UpdateAvailable
                          ? eng::UpdateAvailabilityName(result.availability)
                          : "No Update Available";
    }
    StartSequence(StartImmediateUpdate(result, eng::AppUpdateOptions::ImmediateAppUpdateOptions(false)));
}

eng::Sequence InAppUpdate::StartImmediateUpdate(eng::AppUpdateInfo appUpdateInfoOp_i,
                                                eng::AppUpdateOptions appUpdateOptions_i) {
    const std::shared_ptr<eng::UpdateOperation> start =
        appUpdateManager->StartUpdate(appUpdateInfoOp_i, appUpdateOptions_i);
    const eng::UpdateOperation* waitingFor = start.get();
    co_await eng::WaitUntil{[waitingFor] { return waitingFor->IsDone(); }};
    // The outcome is not read: a refusal (nothing newer) or a decline ends the check quietly.
}

void InAppUpdate::Describe(eng::TypeBuilder<InAppUpdate> type) {
    type.Field("inAppStatus", &InAppUpdate::inAppStatus).Operation("CheckUpdate", &InAppUpdate::CheckUpdate);
}

}  // namespace game
