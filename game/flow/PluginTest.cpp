// Freezing time on creation.
#include "game/flow/PluginTest.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace game {

// Sets the time scale to 0 on creation and never restores it, so other code has to.
void PluginTest::OnCreated() { eng::Time::SetTimeScale(0); }

void PluginTest::Describe(eng::TypeBuilder<PluginTest> type) {
    type.Field("showingBanner", &PluginTest::showingBanner);
}

}  // namespace game
