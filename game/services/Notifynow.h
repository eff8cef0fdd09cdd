// Schedules the reminder notifications that invite the player back. Each time the component is
// created it cancels every reminder still pending and schedules new ones, each a whole number of
// hours ahead; the saved "Stopnotification" = 1 turns reminders off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class Notifynow : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Notifynow> type);
    // Process-wide: the component created last.
    static eng::Ref<Notifynow> Instance;
    // The text of the reminder being scheduled.
    std::string content;
    // Set in the scene: the reminder texts.
    std::vector<std::string> Allnotificaiontexts;
    // The reminder hour table.
    std::vector<int> AllTimervalueinhrs{1, 24, 48, 72, 96, 120, 144, 168, 192, 360};
    // The delay in hours of the reminder being scheduled.
    int Timervalueinhrs = 0;
    // The index last read from the preference store.
    int Notificationindexvalue = 0;

protected:
    void OnCreated() override;

private:
    void ScheduleReminder();
};

}  // namespace game
