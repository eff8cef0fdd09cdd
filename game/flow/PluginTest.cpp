// Freezing time on creation.
#include "game/flow/PluginTest.h"

#include "engine/core/Time.h"

void PluginTest::OnCreated() { eng::Time::SetTimeScale(0); }
