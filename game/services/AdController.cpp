// The façade's entry points; the ad manager behind them joins with the ads work.
#include "game/services/AdController.h"

eng::Ref<AdController> AdController::instance;

void AdController::ShowMediumBannerAd() {}
