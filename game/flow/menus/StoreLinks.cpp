// Opening a store page, with a word on screen when it cannot be done.
#include "game/flow/menus/StoreLinks.h"

#include "engine/platform/App.h"
#include "engine/ui/Interface.h"

namespace game {

namespace links {

void OpenStorePage(const std::string& url) {
    eng::App::OpenURL(url, [] { eng::Toast::Show(CouldNotOpen); });
}

}  // namespace links

}  // namespace game
