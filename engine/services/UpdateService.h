// The store's in-app update service: whether a newer version is out, and the immediate update
// flow, which takes over the screen until the player accepts or declines it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable, DeveloperTriggeredUpdateInProgress };
// The state's name: "Unknown", "UpdateNotAvailable", "UpdateAvailable",
// "DeveloperTriggeredUpdateInProgress".
const char* UpdateAvailabilityName(UpdateAvailability availability);

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int availableVersionCode = 0;
};

struct AppUpdateOptions {
    bool immediate = true;
    bool allowAssetPackDeletion = false;
    static AppUpdateOptions ImmediateAppUpdateOptions(bool allowAssetPackDeletion);
};

// An operation of the service that a timed sequence can wait for:
//   co_await eng::WaitUntil{[op = operation.get()] { return op->IsDone(); }};
// The holder keeps the shared pointer alive meanwhile.
class UpdateOperation {
public:
    bool IsDone() const;
    bool IsSuccessful() const;
    // Meaningful once done and successful (the information request).
    AppUpdateInfo GetResult() const;
    // Why it failed; 0 while running or when successful.
    int Error() const;

    // The service ends its operations.
    void Finish(bool successful, AppUpdateInfo result, int error);

private:
    bool done_ = false;
    bool successful_ = false;
    AppUpdateInfo result_;
    int error_ = 0;
};

// A client of the service; any number may exist, they share the one simulated store.
class UpdateClient {
public:
    // Answers after a short while; fails with the "error" setting.
    std::shared_ptr<UpdateOperation> GetAppUpdateInfo();
    // With an update available, shows the flow and ends when the player has accepted (and the
    // update has installed) or declined; otherwise it is refused at once.
    std::shared_ptr<UpdateOperation> StartUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options);
};

// The store, as the simulation keeps it. Availability comes from the last SetAvailability, else
// the KICKABOUT_UPDATE environment variable ("none", "available", "in-progress", "unknown" or
// "error": the information request fails), else "none".
class UpdateSimulation {
public:
    // "none", "available", "in-progress", "unknown" or "error"; false (nothing changes) for anything else.
    static bool SetAvailability(std::string_view setting);
    static std::string Availability();
    static bool FlowShowing();
    // The player presses "Update" (true) or "Not now" (false); false when no flow asks.
    static bool Answer(bool accept);
    static int InfoRequests();
    static int UpdatesStarted();
    static int UpdatesInstalled();
};

}  // namespace eng
