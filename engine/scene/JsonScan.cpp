// The first pass over a JSON text: nesting depth and numbers out of range, with their places.
#include "engine/scene/JsonScan.h"

#include <cmath>
#include <cstdlib>

namespace eng::scene {

namespace {

// A number longer than this is cut in the message; the place still finds it.
constexpr size_t LongestShownNumber = 60;

bool IsNumberByte(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }

}  // namespace

std::optional<TextFault> ScanJsonText(std::string_view text) {
    int depth = 0;
    size_t line = 1;
    size_t lineStart = 0;
    auto fault = [&](size_t at, std::string what) { return TextFault{line, at - lineStart + 1, std::move(what)}; };

    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            // Brackets and digits inside a string are text. An unclosed string runs to the end,
            // and the reader says what is wrong with it.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    ++i;
                } else if (text[i] == '\n') {
                    ++line;
                    lineStart = i + 1;
                }
            }
        } else if (c == '[' || c == '{') {
            if (++depth > MaxNesting)
                return fault(i, "lists and objects nest more than " + std::to_string(MaxNesting) +
                                    " deep (the most a file may nest)");
        } else if (c == ']' || c == '}') {
            // A stray closing bracket is the reader's to report; it must not buy extra depth.
            if (depth > 0) --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i + 1;
            while (end < text.size() && IsNumberByte(text[end])) ++end;
            // The reader converts numbers with strtod too, so this finds exactly the ones it
            // cannot hold.
            const std::string token(text.substr(i, end - i));
            if (std::isinf(std::strtod(token.c_str(), nullptr))) {
                const std::string shown =
                    token.size() > LongestShownNumber ? token.substr(0, LongestShownNumber - 3) + "..." : token;
                return fault(i, "the number " + shown + " is out of range");
            }
            i = end - 1;
        }
    }
    return std::nullopt;
}

}  // namespace eng::scene
