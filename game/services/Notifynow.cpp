// The reminders a run schedules.
//
// One pass per text. Pass k reads the saved "Notificationtimerindex" (nothing writes it, so it
// reads 0) and schedules the entry at that index + k: text and delay from the same row of the
// two tables, so a fresh install gets its texts as a ladder of reminders at 1 hour, 24 hours, 48
// hours... A row past the end of either table is skipped.
#include "game/services/Notifynow.h"

#include <chrono>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/platform/App.h"
#include "engine/platform/PrefStore.h"
#include "engine/services/NotificationService.h"
#include "game/core/SavedKeys.h"

namespace game {

eng::Ref<Notifynow> Notifynow::Instance;

void Notifynow::OnCreated() {
    Instance = this;
    if (eng::Prefs::GetInt(keys::StopNotification, 0) == 1) return;
    eng::NotificationService::CancelAll();
    const int passes = static_cast<int>(Allnotificaiontexts.size());
    for (int pass = 0; pass < passes; ++pass) {
        Notificationindexvalue = eng::Prefs::GetInt(keys::NotificationTimerIndex, 0);
        const int row = Notificationindexvalue + pass;
        if (row < 0 || row >= static_cast<int>(Allnotificaiontexts.size()) ||
            row >= static_cast<int>(AllTimervalueinhrs.size()))
            continue;
        Timervalueinhrs = AllTimervalueinhrs[row];
        content = Allnotificaiontexts[row];
        ScheduleReminder();
    }
}

void Notifynow::ScheduleReminder() {
    eng::Notification n;
    n.id = eng::Random::Range(0, 2147483647);
    n.title = eng::App::ProductName();
    n.message = " " + content;
    n.ticker = "Ticker";
    n.sound = true;
    n.vibration = true;
    n.light = true;
    n.smallIcon = eng::NotificationIcon::Heart;
    n.smallIconColor = {0, 0.5f, 0, 1};
    n.largeIcon = "app_icon";
    eng::NotificationService::Schedule(n, std::chrono::hours(Timervalueinhrs));
}

void Notifynow::Describe(eng::TypeBuilder<Notifynow> type) {
    type.Field("Allnotificaiontexts", &Notifynow::Allnotificaiontexts)
        .Field("AllTimervalueinhrs", &Notifynow::AllTimervalueinhrs);
}

}  // namespace game
