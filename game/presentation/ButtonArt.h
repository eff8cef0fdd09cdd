// The match's round action buttons, painted by code once a run: a coloured face in a light rim
// with a white picture above the middle, so a thumb finds Pass, Sprint, Shoot and Tackle at a
// glance. The middle is left clear for the label the scene lays over each button; the restarts'
// pass button, which nothing writes on, carries its label painted in.
#pragma once

#include <string_view>

#include "engine/math/Vec3.h"
#include "engine/render/Texture.h"

namespace game {

// Texture names the match scene's buttons use.
inline constexpr const char* PassButton = "hud_button_pass";
inline constexpr const char* SprintButton = "hud_button_sprint";
inline constexpr const char* ShootButton = "hud_button_shoot";
inline constexpr const char* TackleButton = "hud_button_tackle";

enum class ButtonIcon { Pass, Sprint, Shoot, Tackle };

// Each button's face colour.
eng::Color ButtonFace(ButtonIcon icon);

// Where on a button, as fractions of its size from the top, the picture ends and the label band
// (the middle, where the scene's text is centred) lies; the picture keeps out of the band.
inline constexpr float IconBottom = 0.4f;
inline constexpr float LabelTop = 0.42f;
inline constexpr float LabelBottom = 0.58f;

// A round button `size` pixels across on a clear background. `label` (letters the block font
// knows) is painted across the middle; empty leaves the middle for a text label laid over it.
// Held, the face is brighter and lit from below, as if pressed in.
eng::Image PaintActionButton(ButtonIcon icon, std::string_view label = {}, bool held = false, int size = 256);

// Adds the four match buttons to the texture library, once per run, each painted when first shown.
void MakeButtonArt();

}  // namespace game
