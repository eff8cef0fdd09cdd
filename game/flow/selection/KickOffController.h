// The kick-off screen: both teams side by side, then, on the kick-off button, a loading screen
// for 5 seconds and the match.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Interface.h"
#include "game/flow/art/KitMaterials.h"

namespace game {

class KickOffController : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<KickOffController> type);
    // Seconds from the kick-off click to the loading screen, the loading screen's time with the
    // medium banner, and the pause after it before the match scene loads: 5.6 s in all.
    static constexpr float LoadingDelay = 0.1f;
    static constexpr float LoadingSeconds = 5.0f;
    static constexpr float AfterLoading = 0.5f;
    // Seconds after the screen opens at which it asks for an interstitial.
    static constexpr float AdDelay = 0.5f;

    std::string Team1Material = Team1;
    std::string Team2Material = Team2;
    std::string Team1HDMaterial = Team1HD;
    std::string Team2HDMaterial = Team2HD;
    eng::Ref<eng::UIImage> Team1FlagImg;
    eng::Ref<eng::UIImage> Team2FlagImg;
    eng::Ref<eng::UIText> Team1NameTxt;
    eng::Ref<eng::UIText> Team2NameTxt;
    // Shown over the screen while the match loads.
    eng::Ref<eng::GameObject> loadingCanvas;

    // Back by mode: the bracket of a pending cup, else the team screen the user came from.
    void BackClick();
    // Flushes the store and starts the loading sequence. Each click starts its own sequence.
    void KickOffClick();

protected:
    void OnFirstFrame() override;

private:
    eng::Sequence StartGame();
};

}  // namespace game
