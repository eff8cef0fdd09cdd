// The pictures of the match screen's overlay, drawn by code the first time a match needs them
// and kept for the run: the radar's pitch, its icons and compass, the pause button's sign and
// the score bar's backings and the shade behind the joystick.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Texture names the match scene's overlay uses.
inline constexpr const char* RadarPitch = "hud_radar_pitch";
inline constexpr const char* RadarCompass = "hud_radar_compass";
inline constexpr const char* RadarUser = "hud_radar_user";
inline constexpr const char* RadarStriker = "hud_radar_striker";
inline constexpr const char* RadarMidfielder = "hud_radar_midfielder";
inline constexpr const char* RadarDefender = "hud_radar_defender";
inline constexpr const char* RadarKeeper = "hud_radar_keeper";
inline constexpr const char* RadarBall = "hud_radar_ball";
inline constexpr const char* PauseSign = "hud_pause";
inline constexpr const char* ScoreBar = "hud_score_bar";
inline constexpr const char* TimeTab = "hud_time_tab";
inline constexpr const char* JoystickPad = "hud_joystick_pad";

// Adds every picture above, and the match buttons (ButtonArt.h), to the texture library, once
// per run, each painted when first shown.
void MakeHudArt();

// Put first in the overlay's prefab: it makes the pictures before anything draws.
class HudArt : public eng::Behaviour {
protected:
    void OnCreated() override;
};

}  // namespace game
