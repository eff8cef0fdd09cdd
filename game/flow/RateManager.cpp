// Opening the app's store page.
#include "game/flow/RateManager.h"

#include "game/flow/StoreLinks.h"

eng::Ref<RateManager> RateManager::instance;

void RateManager::OnCreated() { instance = this; }

void RateManager::rateGame() { links::OpenStorePage(androidAppStoreUrl); }
