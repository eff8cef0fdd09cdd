// Checking a TrueType file before the glyph baker reads it. The baker trusts every offset, count
// and glyph reference in the file, so a truncated or damaged font would have it read outside the
// file, assert, or recurse without end; this check walks everything the baker will walk.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace eng {

// Nothing if `font` is a TrueType font (glyph outlines, not CFF) that the baker can read
// completely; otherwise what is wrong with it, in a few words (e.g. `table "glyf" runs past the
// end of the file`).
std::optional<std::string> FontFault(std::span<const unsigned char> font);

}  // namespace eng
