// The block font's glyphs: seven rows of five dots each, '#' for a dot.
#include "game/presentation/art/PixelFont.h"

#include <cctype>
#include <cstring>

namespace game {

namespace art {

namespace {

// Turns strings into blocks of filled pixels, with letter shapes held as text a person can read
// and edit. Drawing walks the string a byte at a time, looks each one up in a constant table and
// fills a square for each dot. The width calculation uses the same cell size, so centring matches
// what is painted. No state is kept between calls.
struct GlyphRows {
    char c;
    const char* rows[GlyphHeight];
};

// Lower-case letters need no entries, since the lookup folds them to upper case, and a space has
// none because an unknown character already leaves a gap. A new entry needs all seven strings: a
// row left out would be a null pointer, which DrawText hands to strlen.
const GlyphRows kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "#   #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "#   #", "# # #", "## ##", "#   #"}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {" ### ", "#   #", "    #", "  ## ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'-', {"     ", "     ", "     ", " ### ", "     ", "     ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", "     ", "  #  "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {':', {"     ", "  #  ", "     ", "     ", "     ", "  #  ", "     "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
};

const GlyphRows* Find(char c) {
    // A plain char can be negative, and toupper is only defined for unsigned char values and EOF.
    const char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const GlyphRows& g : kGlyphs)
        if (g.c == u) return &g;
    return nullptr;
}

}  // namespace

// Counts a cell of six dots per byte, known or not, then takes off the gap after the last: "CUP"
// at scale 3 is 3 * 6 * 3 - 3 = 51 pixels.
int TextWidth(std::string_view text, int scale) {
    // Without this an empty string would come out minus one dot wide.
    if (text.empty()) return 0;
    return static_cast<int>(text.size()) * (GlyphWidth + 1) * scale - scale;
}

void DrawText(eng::Image& image, int x, int y, int scale, std::string_view text, const eng::Color& color) {
    // x moves on in the loop header, so the continue for an unknown character still leaves its
    // gap.
    for (size_t i = 0; i < text.size(); ++i, x += (GlyphWidth + 1) * scale) {
        const GlyphRows* g = Find(text[i]);
        if (!g) continue;
        for (int row = 0; row < GlyphHeight; ++row) {
            // A row shorter than five dots ends early and the rest stays blank.
            const size_t len = std::strlen(g->rows[row]);
            for (int col = 0; col < GlyphWidth && static_cast<size_t>(col) < len; ++col)
                if (g->rows[row][col] == '#') image.FillRect(x + col * scale, y + row * scale, scale, scale, color);
        }
    }
}

void DrawTextCentred(eng::Image& image, int cx, int cy, int scale, std::string_view text, const eng::Color& color) {
    // DrawText wants a top-left corner, so half the size comes off each way: "CUP" at scale 3
    // centred on (64, 15) starts at (64 - 25, 15 - 10) = (39, 5).
    DrawText(image, cx - TextWidth(text, scale) / 2, cy - GlyphHeight * scale / 2, scale, text, color);
}

}  // namespace art

}  // namespace game
