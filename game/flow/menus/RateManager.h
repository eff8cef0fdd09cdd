// The app's store page, for a rate button.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/flow/menus/StoreLinks.h"

namespace game {

class RateManager : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<RateManager> type);
    // Process-wide: the rate manager last created.
    static eng::Ref<RateManager> instance;
    std::string androidAppStoreUrl = links::AppStorePage;
    // Kept from the scene; not read.
    std::string iOSAppStoreUrl;

    // Opens androidAppStoreUrl in the browser.
    void rateGame();

protected:
    void OnCreated() override;
};

}  // namespace game
