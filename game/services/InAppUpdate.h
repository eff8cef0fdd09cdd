// Asks the store's update service, once per run of the app, whether a newer version is out, and
// then asks it to start its immediate (full-screen) update flow. The service owns the whole
// experience; the game only starts it and, with a status label, writes a one-line result.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "engine/services/UpdateService.h"
#include "engine/ui/Interface.h"

namespace game {

class InAppUpdate : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<InAppUpdate> type);
    // Process-wide: the component that started last.
    static eng::Ref<InAppUpdate> instance;
    // Set in the scene; may be absent.
    eng::Ref<eng::UIText> inAppStatus;
    // The update-service client, made when the component starts.
    std::shared_ptr<eng::UpdateClient> appUpdateManager;
    // Process-wide, false at process start: the check has been started in this run. It stays
    // set through every scene load, so a scene loaded again checks only on its first start.
    static bool updateChecked;

    // Starts a check at once, whatever updateChecked says (a scene button may call it).
    void CheckUpdate();

protected:
    void OnFirstFrame() override;

private:
    eng::Sequence CheckForUpdate();
    eng::Sequence StartImmediateUpdate(eng::AppUpdateInfo appUpdateInfoOp_i, eng::AppUpdateOptions appUpdateOptions_i);
};

}  // namespace game
