// Opening the app's store page.
#include "game/flow/RateManager.h"

#include "engine/platform/App.h"

eng::Ref<RateManager> RateManager::instance;

void RateManager::OnCreated() { instance = this; }

void RateManager::rateGame() { eng::App::OpenURL(androidAppStoreUrl); }
