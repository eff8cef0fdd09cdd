// The ad façade every screen asks for ads through. Callers always check that the instance
// exists; without one (a scene opened directly, or before the boot scene ran) no ad is asked for.
#pragma once

#include "engine/core/Behaviour.h"

class AdController : public eng::Behaviour {
public:
    // Process-wide: the live façade, set when it is created.
    static eng::Ref<AdController> instance;

    void ShowMediumBannerAd();
};
