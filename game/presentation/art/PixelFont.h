// A tiny 5 x 7 block font for painting words and numbers into the game's own pictures (the
// advertising boards, shirt numbers), so no font file is needed to make a texture.
#pragma once

#include <string_view>

#include "engine/render/Texture.h"

namespace game {

namespace art {

inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 7;

// Width in pixels of `text` at `scale` pixels a dot, with one dot between letters.
int TextWidth(std::string_view text, int scale);
// Paints `text` with its top-left corner at (x, y). Letters A-Z, digits and " !-.+:'" are known;
// anything else leaves a gap.
void DrawText(eng::Image& image, int x, int y, int scale, std::string_view text, const eng::Color& color);
// The same, centred on (cx, cy).
void DrawTextCentred(eng::Image& image, int cx, int cy, int scale, std::string_view text, const eng::Color& color);

}  // namespace art

}  // namespace game
