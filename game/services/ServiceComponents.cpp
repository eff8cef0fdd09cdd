// The ad, update and reminder components as scene files name them; each type describes itself.
#include "engine/core/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "game/services/AdController.h"
#include "game/services/AdmobManager.h"
#include "game/services/CallBacksController.h"
#include "game/services/InAppUpdate.h"
#include "game/services/Notifynow.h"
#include "game/services/PrivacyButtonState.h"
#include "game/services/ShowConsentForm.h"

namespace game {

using eng::Register;

void RegisterServiceComponents() {
    Register<AdController>("AdController");
    Register<AdmobManager>("AdmobManager");
    Register<CallBacksController>("CallBacksController");
    Register<ShowConsentForm>("ShowConsentForm");
    Register<PrivacyButtonState>("PrivacyButtonState");
    Register<InAppUpdate>("InAppUpdate");
    Register<Notifynow>("Notifynow");
}

}  // namespace game
