// The main menu: Play, the settings page with the music and sound switches and the 3D view's
// resolution, and the two store
// links. The first banner of the run is asked for from here.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/flow/menus/StoreLinks.h"

namespace game {

class MenuPageHandler : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<MenuPageHandler> type);
    // Seconds after the menu opens at which it asks for the standard banner.
    static constexpr float BannerDelay = 0.5f;

    // Process-wide: the menu controller last created.
    static eng::Ref<MenuPageHandler> Instance;
    // Each switch is two objects, its on and its off picture; exactly one of each pair shows.
    eng::Ref<eng::GameObject> MusicOn;
    eng::Ref<eng::GameObject> MusicOff;
    eng::Ref<eng::GameObject> SFXOn;
    eng::Ref<eng::GameObject> SFXOff;
    eng::Ref<eng::GameObject> settingsPage;
    // The text of the resolution button, which shows the render scale as a percentage.
    eng::Ref<eng::GameObject> renderScaleLabel;
    // The render scales the resolution button steps through, in percent, from full down.
    static constexpr int RenderScaleSteps[] = {100, 85, 70, 50};
    // Store addresses (settings of the scene).
    std::string appStoreUrl = links::AppStorePage;
    std::string moreGamesUrl = links::MakerStorePage;

    // Draws both switches from the sound state and starts or stops the music to match.
    void Open();
    void OnSettingsClick();
    void OnSettingsClose();
    void PlayBtnClick();
    void MoreGamesBtnClick();
    void RateClick();
    void MusicCick();
    void SFXClick();
    // The next lower render scale (after the lowest, full resolution again), used and kept.
    void RenderScaleClick();

protected:
    void OnCreated() override;

private:
    void ShowMusicSwitch();
    void ShowSFXSwitch();
    void ShowRenderScale();
};

}  // namespace game
