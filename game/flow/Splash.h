// The screen after the boot scene: it moves on to "SplashScene" after 5 seconds.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class Splash : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Splash> type);
    static constexpr float Seconds = 5.0f;

    // The delayed call that loads "SplashScene".
    void LoadMainMenu();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
