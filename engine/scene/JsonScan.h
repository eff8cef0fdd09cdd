// A first pass over a JSON text before the JSON reader builds anything from it, for the two
// faults that reader handles badly: nesting so deep that walking (or describing) the tree runs
// off the end of the stack, and a number too large for a double, which it reports with no place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng::scene {

// The deepest lists and objects may nest in a scene, prefab or clip file. The game's own files
// nest at most 12 levels (an object's children are two: the list and the object).
inline constexpr int MaxNesting = 256;

struct TextFault {
    // Both from 1, counting bytes, at the bracket that goes too deep or the number's first byte.
    size_t line = 0;
    size_t column = 0;
    std::string what;
};

// The first fault of the text, if any. Only looks outside strings; whatever else is wrong with
// the text is left for the JSON reader to say.
std::optional<TextFault> ScanJsonText(std::string_view text);

}  // namespace eng::scene
