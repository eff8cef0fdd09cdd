// Keeps the boot scene moving when no ad façade is alive to do it (a build or a run without
// ads): after the façade's own 3 seconds it loads build index 1, as the façade would have.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class NextSceneWithoutAds : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<NextSceneWithoutAds> type);
    static constexpr float Seconds = 3.0f;

    // The delayed call: loads build index 1 unless the façade is alive and does it itself.
    void LoadNextScene();

protected:
    void OnFirstFrame() override;
};

}  // namespace game
