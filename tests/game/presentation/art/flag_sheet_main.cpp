// Every team's flag side by side with its name, for looking them all over at once: the picture
// docs/screenshots/flags.png comes from here. Each flag is shown large and at the size the game
// paints it for the score bar and the selection screens. Not a test; run it by hand:
//   flag_sheet docs/screenshots/flags.png
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "engine/desktop/Window.h"
#include "engine/render/Texture.h"
#include "game/presentation/Teams.h"
#include "game/presentation/art/FlagPainter.h"
#include "game/presentation/art/PixelFont.h"

using namespace game;

namespace {

using eng::Color;
using eng::Image;

constexpr int LargeW = 240, LargeH = 160;  // for looking closely
constexpr int GameW = 96, GameH = 64;      // what the game paints
constexpr int Gap = 16;
constexpr int NameScale = 3;
constexpr int NameHeight = art::GlyphHeight * NameScale;
constexpr int CellW = LargeW + Gap + GameW + 2 * Gap;
constexpr int CellH = LargeH + Gap + NameHeight + 2 * Gap;
constexpr int GroupLabelW = 64;

void Blit(Image& to, const Image& from, int x, int y) {
    for (int j = 0; j < from.height; ++j)
        for (int i = 0; i < from.width; ++i) to.SetPixel(x + i, y + j, from.GetPixel(i, j));
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    const int columns = teams::TeamsPerGroup(), rows = teams::GroupCount();
    Image sheet(GroupLabelW + columns * CellW, rows * CellH, {0.15f, 0.16f, 0.18f, 1});
    const Color ink{0.95f, 0.95f, 0.95f, 1}, dim{0.6f, 0.62f, 0.66f, 1};
    int failures = 0;
    for (int i = 0; i < teams::TeamCount(); ++i) {
        const teams::TeamInfo& team = teams::Team(i);
        const int col = i % columns, row = teams::GroupOf(i);
        const int x = GroupLabelW + col * CellW + Gap, y = row * CellH + Gap;
        if (col == 0)
            art::DrawTextCentred(sheet, GroupLabelW / 2, y + LargeH / 2, 5,
                                 std::string(1, static_cast<char>('A' + row)), dim);
        std::string error;
        Blit(sheet, art::FramedFlag(art::PaintFlag(team.flag, LargeW, LargeH, &error)), x, y);
        Blit(sheet, art::FramedFlag(art::PaintFlag(team.flag, GameW, GameH)), x + LargeW + Gap, y + LargeH - GameH);
        if (!error.empty()) {
            std::fprintf(stderr, "%s: %s\n", team.name, error.c_str());
            ++failures;
        }
        art::DrawText(sheet, x, y + LargeH + Gap, NameScale, Upper(team.name) + "  " + team.shortName, ink);
    }
    if (!eng::Window::SavePng(argv[1], sheet)) {
        std::fprintf(stderr, "%s: cannot write the picture\n", argv[1]);
        return 1;
    }
    std::printf("%s (%d flags)\n", argv[1], teams::TeamCount());
    return failures == 0 ? 0 : 1;
}
