// Opening the app's store page.
#include "game/flow/menus/RateManager.h"

#include "engine/core/ComponentRegistry.h"
#include "game/flow/menus/StoreLinks.h"

namespace game {

// A rate request goes through rateGame, which passes the address held in the scene field to the
// shared store-page opener; that opener also shows the on-screen message when opening fails.
eng::Ref<RateManager> RateManager::instance;

void RateManager::OnCreated() { instance = this; }

void RateManager::rateGame() { links::OpenStorePage(androidAppStoreUrl); }

void RateManager::Describe(eng::TypeBuilder<RateManager> type) {
    type.Field("androidAppStoreUrl", &RateManager::androidAppStoreUrl)
        .Field("iOSAppStoreUrl", &RateManager::iOSAppStoreUrl)
        .Operation("rateGame", &RateManager::rateGame);
}

}  // namespace game
