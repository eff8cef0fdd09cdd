// Case names from descriptions.
#include "support/CaseName.h"

#include <cctype>
#include <vector>

namespace test {

namespace {
bool IsWordChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace

std::string CaseName(std::string_view text) {
    std::vector<std::string> words;
    bool inWord = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsWordChar(c)) {
            if (!inWord) words.emplace_back();
            words.back() += c;
            inWord = true;
            continue;
        }
        // "ball's" reads "balls", not "ball_s".
        if (c == '\'' && inWord) continue;
        const bool betweenDigits = i > 0 && i + 1 < text.size() &&
                                   std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                                   std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (c == '.' && inWord && betweenDigits) {
            words.back() += 'p';
            continue;
        }
        // A sign only where it starts a value: "-3", "+x"; a hyphen inside a word just separates.
        const bool startsValue = !inWord && i + 1 < text.size() && (IsWordChar(text[i + 1]) || text[i + 1] == '.');
        if (startsValue && (c == '-' || c == '+')) words.emplace_back(c == '-' ? "minus" : "plus");
        inWord = false;
    }
    std::string name;
    for (const std::string& w : words) {
        if (!name.empty()) name += '_';
        name += w;
    }
    return name;
}

}  // namespace test
