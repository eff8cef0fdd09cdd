// Flags painted from a short description: stripes, a field, and simple emblems on top, layer
// by layer, smooth-edged so a flag stays recognisable down to a small icon.
//
// A description is a list of layers separated by '|', each a keyword and its values; colours
// are "#rrggbb" and may carry a weight ("#ffffff*2" is a stripe twice as wide); positions and
// sizes are fractions of the flag (x of its width, y and radii of its height):
//   h C C ...          horizontal stripes, top to bottom
//   v C C ...          vertical stripes, left to right
//   stripes C C N      N alternating horizontal stripes
//   canton C W H       a rectangle in the top-left corner
//   disc C X Y R       a disc
//   split C1 C2 X Y R  a disc, top half C1 and bottom half C2
//   crescent C X Y R   a crescent opening to the right
//   star C X Y R       a five-pointed star
//   plus C S           a centred cross of arm length S (of the height)
//   cross C W          a cross through the whole flag, bar width W
//   nordic C W         a cross set toward the hoist
//   saltire C W        diagonal cross
//   diamond C          a diamond touching the edges' middles, a little inset
//   band C W           a diagonal band from bottom-left to top-right
//   triangle C D       a triangle on the hoist reaching D of the width
//   bar C Y H          a horizontal bar across the middle three quarters
//   checks C1 C2 X Y R a checked shield
//   poly C X Y X Y ... a polygon through three or more corners (x and y both fractions, of the
//                      width and the height); where its outline crosses itself it leaves a hole
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace game {

namespace art {

// Paints `description` into a width x height image. An unknown keyword or a bad value stops
// the painting there and sets `error` (the layers before it stay).
eng::Image PaintFlag(std::string_view description, int width, int height, std::string* error = nullptr);

// The flag as an interface picture: the same painting inside a thin dark frame.
eng::Image FramedFlag(const eng::Image& flag);

}  // namespace art

}  // namespace game
