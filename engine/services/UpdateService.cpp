// The simulated store: update information after a short while, and the immediate flow as a
// dialog that downloads and installs once accepted.
#include "engine/services/UpdateService.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Host.h"
#include "engine/services/ServiceRuntime.h"
#include "engine/services/Services.h"

namespace eng {

namespace {

// Simulates an app store's update service against one shared, mutex-guarded store. A client call
// queues an information request or opens a flow and hands back an operation that its caller polls.
// UpdatesTick then moves things on by the service clock: it answers requests that are due,
// completes an accepted install and declines an unanswered dialog. UpdatesLayout separately builds
// and refreshes the dialog on screen, so a flow can run its course with no engine context. Scene
// objects are torn down only after the store's lock is released.
constexpr double kInfoSeconds = 0.5;
constexpr double kDownloadSeconds = 2.0;
constexpr double kInstallSeconds = 1.0;
constexpr double kAutoAnswerSeconds = 0.5;
constexpr int kNewVersionCode = 2;
// Error codes of the service, as the operations report them.
constexpr int kErrorApiNotAvailable = -3;
constexpr int kErrorUpdateUnavailable = -6;
constexpr int kErrorCancelled = -7;

struct Flow {
    std::shared_ptr<UpdateOperation> operation;
    // Taken when StartUpdate opens the flow, not when the dialog is first built; the automatic
    // decline counts from here.
    double shownAt = 0;
    // Set once the player accepted: the download and install run from then on.
    std::optional<double> acceptedAt;
    // True while this flow holds a BeginModal that CloseFlow must pair with EndModal.
    bool modal = false;
    Ref<GameObject> root;
    Ref<UIText> text;
    Ref<GameObject> buttons;
};

// An information request waiting for its time; the shared pointer keeps the operation alive even
// if the caller drops its own.
struct PendingInfo {
    double dueAt = 0;
    std::shared_ptr<UpdateOperation> operation;
};

struct Store {
    // Guards the fields below. It is not recursive, so nothing may call a locking function such as
    // Answer while holding it.
    std::mutex mutex;
    // Empty until first needed or set; SettingLocked then fills it.
    std::optional<std::string> setting;
    std::vector<PendingInfo> infos;
    std::optional<Flow> flow;
    int infoRequests = 0;
    int updatesStarted = 0;
    int updatesInstalled = 0;
};

Store& U() {
    static Store s;
    return s;
}

bool Known(std::string_view s) {
    return s == "none" || s == "available" || s == "in-progress" || s == "unknown" || s == "error";
}

// The caller must hold the mutex. The first call settles the setting and stores it, so later
// changes to the environment variable go unnoticed until a reset, and a bad value is logged once
// rather than each frame.
std::string SettingLocked(Store& s) {
    if (s.setting) return *s.setting;
    std::string value = "none";
    if (const char* env = std::getenv("KICKABOUT_UPDATE"); env && *env) {
        if (Known(env)) value = env;
        else
            Log::Error(
                std::string("KICKABOUT_UPDATE: expected none, available, in-progress, unknown or error, found \"") +
                env + "\"");
    }
    s.setting = value;
    return value;
}

// Both "none" and "error" end up as UpdateNotAvailable; UpdatesTick has to test for "error" itself
// before it gets here.
UpdateAvailability AvailabilityOf(const std::string& setting) {
    if (setting == "available") return UpdateAvailability::UpdateAvailable;
    if (setting == "in-progress") return UpdateAvailability::DeveloperTriggeredUpdateInProgress;
    if (setting == "unknown") return UpdateAvailability::Unknown;
    return UpdateAvailability::UpdateNotAvailable;
}

void BuildFlow(Flow& flow) {
    GameObject* root = services::MakeRoot("UpdateFlow");
    // With no root made, flow.root stays empty and the next UpdatesLayout tries again.
    if (!root) return;
    const int layer = services::DialogLayer;
    const Color dark{0.1f, 0.1f, 0.14f, 1};
    services::AddBlocker(*root, layer, {0, 0, 0, 0.8f});
    // The dialog wants an answer from its buttons: the back key does nothing here.
    root->AddComponent<UIModal>().layer = layer;
    services::AddPanel(*root, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 460}}, {1, 1, 1, 1}, layer + 1);
    services::AddLabel(*root, "Title", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -160}, {800, 70}}, "Update available", 48,
                       layer + 2, true, dark);
    flow.text = &services::AddLabel(*root, "Text", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {780, 120}},
                                    "A new version of Kickabout is ready. Update now?", 30, layer + 2, false, dark);
    // Both buttons hang under one object, so deactivating it once the player accepts hides them
    // together and takes them out of hit tests.
    GameObject& buttons = root->GetWorld().CreateObject("Buttons", root);
    // The action captures nothing and goes through Answer, because the Flow is moved out of the
    // store when it closes and a reference to it would dangle.
    services::AddButton(buttons, "Update", {{0.5f, 0.5f}, {0.5f, 0.5f}, {180, 140}, {320, 80}}, "Update",
                        {0.25f, 0.6f, 1, 1}, layer + 3, [] { UpdateSimulation::Answer(true); });
    services::AddButton(buttons, "NotNow", {{0.5f, 0.5f}, {0.5f, 0.5f}, {-180, 140}, {320, 80}}, "Not now",
                        {0.85f, 0.87f, 0.9f, 1}, layer + 3, [] { UpdateSimulation::Answer(false); });
    flow.buttons = &buttons;
    flow.root = root;
}

// Takes the flow off the screen; its operation has been finished by the caller.
void CloseFlow(std::optional<Flow>& flow) {
    if (!flow) return;
    services::Destroy(flow->root.Get());
    if (flow->modal) services::EndModal();
    flow.reset();
}

}  // namespace

const char* UpdateAvailabilityName(UpdateAvailability availability) {
    switch (availability) {
        case UpdateAvailability::Unknown: return "Unknown";
        case UpdateAvailability::UpdateNotAvailable: return "UpdateNotAvailable";
        case UpdateAvailability::UpdateAvailable: return "UpdateAvailable";
        case UpdateAvailability::DeveloperTriggeredUpdateInProgress: return "DeveloperTriggeredUpdateInProgress";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "Unknown";
}

AppUpdateOptions AppUpdateOptions::ImmediateAppUpdateOptions(bool allowAssetPackDeletion) {
    return {true, allowAssetPackDeletion};
}

bool UpdateOperation::IsDone() const { return done_; }
bool UpdateOperation::IsSuccessful() const { return done_ && successful_; }
AppUpdateInfo UpdateOperation::GetResult() const { return result_; }
int UpdateOperation::Error() const { return error_; }

void UpdateOperation::Finish(bool successful, AppUpdateInfo result, int error) {
    // The first result stands; finishing again changes nothing.
    if (done_) return;
    done_ = true;
    successful_ = successful;
    result_ = result;
    error_ = successful ? 0 : error;
}

std::shared_ptr<UpdateOperation> UpdateClient::GetAppUpdateInfo() {
    host::NoteMissing("no app store to update from", "the update check is simulated");
    Store& s = U();
    std::lock_guard lock(s.mutex);
    auto op = std::make_shared<UpdateOperation>();
    ++s.infoRequests;
    // A request made at 4.0 s falls due at 4.5 s and is answered by the first tick at or after
    // that time.
    s.infos.push_back({Services::Now() + kInfoSeconds, op});
    return op;
}

std::shared_ptr<UpdateOperation> UpdateClient::StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) {
    Store& s = U();
    std::lock_guard lock(s.mutex);
    auto op = std::make_shared<UpdateOperation>();
    // Counts attempts, so refused ones are included.
    ++s.updatesStarted;
    // The caller's information may be stale, so the store's present setting must agree. After an
    // install the setting is "none", and reusing the earlier "available" information is refused
    // here.
    if (info.availability != UpdateAvailability::UpdateAvailable ||
        AvailabilityOf(SettingLocked(s)) != UpdateAvailability::UpdateAvailable) {
        op->Finish(false, info, kErrorUpdateUnavailable);
    } else if (!options.immediate || s.flow) {
        // Only the immediate kind is offered, and one flow at a time; a second start fails and
        // leaves the running flow alone.
        op->Finish(false, info, kErrorApiNotAvailable);
    } else {
        Flow flow;
        flow.operation = op;
        flow.shownAt = Services::Now();
        // Only the state is stored here; UpdatesLayout makes the objects.
        s.flow = std::move(flow);
    }
    return op;
}

bool UpdateSimulation::SetAvailability(std::string_view setting) {
    if (!Known(setting)) return false;
    Store& s = U();
    std::lock_guard lock(s.mutex);
    s.setting = std::string(setting);
    return true;
}

std::string UpdateSimulation::Availability() {
    Store& s = U();
    std::lock_guard lock(s.mutex);
    return SettingLocked(s);
}

bool UpdateSimulation::FlowShowing() {
    Store& s = U();
    std::lock_guard lock(s.mutex);
    return s.flow.has_value();
}

// Accepting only stamps the time, and the operation stays open until UpdatesTick sees the install
// through. Declining finishes it at once as cancelled. A second answer after accepting returns
// false, so an update under way can't be cancelled.
bool UpdateSimulation::Answer(bool accept) {
    Store& s = U();
    std::optional<Flow> closing;
    {
        std::lock_guard lock(s.mutex);
        if (!s.flow || s.flow->acceptedAt) return false;
        if (accept) {
            s.flow->acceptedAt = Services::Now();
            return true;
        }
        s.flow->operation->Finish(false, {}, kErrorCancelled);
        closing = std::move(s.flow);
        // Moving from an optional leaves it engaged, so without the reset the store would still
        // appear to have a flow.
        s.flow.reset();
    }
    CloseFlow(closing);
    return true;
}

int UpdateSimulation::InfoRequests() {
    Store& s = U();
    std::lock_guard lock(s.mutex);
    return s.infoRequests;
}

int UpdateSimulation::UpdatesStarted() {
    Store& s = U();
    std::lock_guard lock(s.mutex);
    return s.updatesStarted;
}

int UpdateSimulation::UpdatesInstalled() {
    Store& s = U();
    std::lock_guard lock(s.mutex);
    return s.updatesInstalled;
}

namespace services {

void UpdatesTick(double now) {
    Store& s = U();
    std::optional<Flow> closing;
    bool autoDecline = false;
    {
        std::lock_guard lock(s.mutex);
        // A copy taken before the install step below, so requests due in the same tick as an
        // install still report the old setting.
        const std::string setting = SettingLocked(s);
        for (auto it = s.infos.begin(); it != s.infos.end();) {
            if (it->dueAt > now) {
                ++it;
                continue;
            }
            if (setting == "error") it->operation->Finish(false, {}, kErrorApiNotAvailable);
            else
                it->operation->Finish(true, {AvailabilityOf(setting), setting == "available" ? kNewVersionCode : 0}, 0);
            // Erase returns the following element, so the iterator advances by hand only for
            // requests that are kept.
            it = s.infos.erase(it);
        }
        // Accepted at 10 s, the flow completes on the first tick at or after 13 s: 2 s of download
        // plus 1 s of install.
        if (s.flow && s.flow->acceptedAt && now - *s.flow->acceptedAt >= kDownloadSeconds + kInstallSeconds) {
            s.flow->operation->Finish(true, {UpdateAvailability::UpdateAvailable, kNewVersionCode}, 0);
            // Installed: the store has nothing newer from now on.
            s.setting = "none";
            ++s.updatesInstalled;
            closing = std::move(s.flow);
            s.flow.reset();
        }
        // Only decided here; Answer takes the mutex itself, so it is called after the lock is
        // gone.
        autoDecline =
            s.flow && !s.flow->acceptedAt && now - s.flow->shownAt >= kAutoAnswerSeconds && Services::AutoRespond();
    }
    CloseFlow(closing);
    if (autoDecline) UpdateSimulation::Answer(false);
}

void UpdatesLayout() {
    Store& s = U();
    std::lock_guard lock(s.mutex);
    if (!s.flow || !EngineContext::CurrentOrNull()) return;
    Flow& flow = *s.flow;
    if (!flow.root) BuildFlow(flow);
    // Layout runs repeatedly for the same flow, but the modal state may be entered only once.
    if (!flow.modal) {
        BeginModal();
        flow.modal = true;
    }
    if (flow.acceptedAt) {
        // The text follows the same clock as the install: accepted at 10 s, it changes from
        // downloading to installing at 12 s.
        const double t = Services::Now() - *flow.acceptedAt;
        if (UIText* text = flow.text.Get())
            text->text = t < kDownloadSeconds ? "Downloading the update..." : "Installing the update...";
        if (GameObject* buttons = flow.buttons.Get()) buttons->SetActive(false);
    }
}

void UpdatesReset() {
    Store& s = U();
    std::optional<Flow> closing;
    {
        std::lock_guard lock(s.mutex);
        closing = std::move(s.flow);
        s.flow.reset();
        // Waiting operations are let go without being finished, so one still held elsewhere keeps
        // IsDone false.
        s.infos.clear();
        s.setting.reset();
        s.infoRequests = s.updatesStarted = s.updatesInstalled = 0;
    }
    if (closing) {
        // Makes CloseFlow skip EndModal, so a reset removes the dialog's objects without ending
        // the modal state from here.
        closing->modal = false;
        CloseFlow(closing);
    }
}

}  // namespace services
}  // namespace eng
