// The pictures of the menus and screens (background, buttons, panels, arrows, the ball, the
// trophy), drawn by code the first time a screen needs them and kept for the run.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

namespace art {
// Texture names the screens' images use.
inline constexpr const char* Background = "ui_bg_pitch";
inline constexpr const char* Button = "ui_button";
inline constexpr const char* Panel = "ui_panel";
inline constexpr const char* ArrowLeft = "ui_arrow_left";
inline constexpr const char* ArrowRight = "ui_arrow_right";
inline constexpr const char* UnknownFlag = "ui_flag_unknown";
inline constexpr const char* Ball = "ui_ball";
inline constexpr const char* Trophy = "ui_trophy";
inline constexpr const char* WidePanel = "ui_panel_wide";
// The kit stage's grass (repeated across the ground) and its backdrop of floodlit stands.
inline constexpr const char* StageGrass = "ui_stage_grass";
inline constexpr const char* StageBackdrop = "ui_stage_backdrop";

// Adds every picture above to the texture library, once per run, each painted when first shown,
// and the teams' flags and kits if they are not there yet.
void MakeScreenArt();
}  // namespace art

// Put first in a screen's scene: it registers the pictures before anything draws.
class ScreenArt : public eng::Behaviour {
protected:
    void OnCreated() override;
};

}  // namespace game
