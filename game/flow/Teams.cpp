// The team list, and painting its flags and kits into the texture library at start-up.
#include "game/flow/Teams.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/presentation/art/FlagPainter.h"
#include "game/presentation/art/MeshKit.h"

namespace teams {

namespace {

using art::Hex;
using art::ShirtPattern;

// Shirt pattern and colours: shirt, second, trim, shorts, socks, boots; keeper shirt, shorts,
// socks, gloves; crest.
art::KitColours Kit(ShirtPattern pattern, const char* shirt, const char* second, const char* trim, const char* shorts,
                    const char* socks, const char* boots, const char* keeper, const char* keeperShorts,
                    const char* keeperSocks, const char* gloves, const char* crest) {
    // All eleven colours are plain strings, so the compiler cannot notice two that are swapped;
    // the order of the arguments in each table row is what puts a colour on the right garment.
    art::KitColours k;
    k.pattern = pattern;
    k.shirt = Hex(shirt);
    // The rows with the Solid pattern pass the shirt colour again as the second colour; only the
    // striped, sash, hooped and checked kits give a different one.
    k.second = Hex(second);
    k.trim = Hex(trim);
    k.shorts = Hex(shorts);
    k.socks = Hex(socks);
    k.boots = Hex(boots);
    k.keeperShirt = Hex(keeper);
    k.keeperShorts = Hex(keeperShorts);
    k.keeperSocks = Hex(keeperSocks);
    k.gloves = Hex(gloves);
    k.crest = Hex(crest);
    return k;
}

// A short name that keeps the table rows readable, as most teams wear a plain shirt.
constexpr ShirtPattern Solid = ShirtPattern::Solid;

// Groups of four: a seeded team first, then one from each of the weaker pots.
const std::vector<TeamInfo>& List() {
    // Built on the first call and kept for the rest of the run, so code in other files can ask for
    // a team during start-up without depending on the order in which globals are initialised. A
    // row's position is the team's index, and that index decides its group, its texture names and
    // its place in the lists of TeamLists. Inserting or moving a row therefore shifts all of these
    // for the teams after it. Eight groups of four make 32 rows, which TeamCount() has to match.
    static const std::vector<TeamInfo> list = {
        // Group A
        {"Brazil", "BRA", "h #009c3b | diamond #ffdf00 | disc #002776 0.5 0.5 0.2",
         Kit(Solid, "#ffd200", "#ffd200", "#0a8f3c", "#1f4fb4", "#f4f4f4", "#101010", "#1b1b1b", "#1b1b1b", "#1b1b1b", "#e8f06a", "#0a8f3c")},
        {"Switzerland", "SUI", "h #d52b1e | plus #ffffff 0.6",
         Kit(Solid, "#d8231c", "#d8231c", "#ffffff", "#d8231c", "#d8231c", "#f4f4f4", "#f2c200", "#1d1d1d", "#f2c200", "#ffffff", "#ffffff")},
        {"Serbia", "SRB", "h #c6363c #0c4076 #ffffff",
         Kit(Solid, "#0f3d7a", "#0f3d7a", "#c1272d", "#f4f4f4", "#0f3d7a", "#101010", "#2e9e48", "#2e9e48", "#2e9e48", "#ffffff", "#c1272d")},
        {"Cameroon", "CMR", "v #007a5e #ce1126 #fcd116 | star #fcd116 0.5 0.5 0.17",
         Kit(Solid, "#0a7a4e", "#0a7a4e", "#fcd116", "#c8102e", "#fcd116", "#101010", "#f57c00", "#f57c00", "#f57c00", "#ffffff", "#fcd116")},
        // Group B
        {"France", "FRA", "v #0055a4 #ffffff #ef4135",
         Kit(Solid, "#1b2a5c", "#1b2a5c", "#e32636", "#f4f4f4", "#e32636", "#101010", "#7a7a7a", "#3a3a3a", "#7a7a7a", "#ffffff", "#d4af37")},
        {"Denmark", "DEN", "h #c8102e | nordic #ffffff 0.14",
         Kit(Solid, "#c8102e", "#c8102e", "#ffffff", "#f4f4f4", "#c8102e", "#f4f4f4", "#1f5d3a", "#1f5d3a", "#1f5d3a", "#ffffff", "#ffffff")},
        {"Tunisia", "TUN", "h #e70013 | disc #ffffff 0.5 0.5 0.26 | crescent #e70013 0.49 0.5 0.19 | star #e70013 0.53 0.5 0.09",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#e70013", "#f4f4f4", "#f4f4f4", "#101010", "#1f56b4", "#1f56b4", "#1f56b4", "#ffffff", "#e70013")},
        {"Australia", "AUS",
         "h #012169 | star #ffffff 0.22 0.72 0.14 | star #ffffff 0.75 0.2 0.08 | star #ffffff 0.62 0.48 0.08 | "
         "star #ffffff 0.87 0.42 0.08 | star #ffffff 0.75 0.8 0.09",
         Kit(Solid, "#ffcd00", "#ffcd00", "#00843d", "#00843d", "#ffcd00", "#101010", "#6a2c91", "#6a2c91", "#6a2c91", "#ffffff", "#00843d")},
        // Group C
        {"Argentina", "ARG", "h #74acdf #ffffff #74acdf | disc #f6b40e 0.5 0.5 0.11",
         Kit(ShirtPattern::VerticalStripes, "#75aadb", "#f4f4f4", "#1c2d5a", "#1c2d5a", "#f4f4f4", "#101010", "#2a9d55", "#2a9d55", "#2a9d55", "#ffffff", "#d4af37")},
        {"Mexico", "MEX", "v #006847 #ffffff #ce1126 | disc #8c5a2b 0.5 0.5 0.15",
         Kit(Solid, "#006847", "#006847", "#ce1126", "#f4f4f4", "#ce1126", "#101010", "#ff6f91", "#1d1d1d", "#ff6f91", "#ffffff", "#ce1126")},
        {"Poland", "POL", "h #ffffff #dc143c",
         Kit(Solid, "#dc143c", "#dc143c", "#f4f4f4", "#f4f4f4", "#dc143c", "#101010", "#f6d31a", "#1d1d1d", "#f6d31a", "#ffffff", "#f4f4f4")},
        {"Saudi Arabia", "KSA", "h #006c35 | bar #ffffff 0.46 0.1 | bar #ffffff 0.66 0.04",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#006c35", "#006c35", "#f4f4f4", "#101010", "#ff8c1a", "#ff8c1a", "#ff8c1a", "#ffffff", "#006c35")},
        // Group D
        {"England", "ENG", "h #ffffff | cross #ce1124 0.2",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#1a2b5c", "#1a2b5c", "#f4f4f4", "#101010", "#f2e600", "#1d1d1d", "#f2e600", "#ffffff", "#ce1124")},
        {"USA", "USA", "stripes #b22234 #ffffff 13 | canton #3c3b6e 0.42 0.54 | star #ffffff 0.1 0.14 0.06 | "
                       "star #ffffff 0.3 0.14 0.06 | star #ffffff 0.2 0.28 0.06 | star #ffffff 0.1 0.42 0.06 | star #ffffff 0.3 0.42 0.06",
         Kit(ShirtPattern::Sash, "#1a2b5c", "#f4f4f4", "#c8102e", "#f4f4f4", "#1a2b5c", "#101010", "#36c2d6", "#36c2d6", "#36c2d6", "#ffffff", "#c8102e")},
        {"Wales", "WAL", "h #ffffff #00b140 | disc #c8102e 0.5 0.5 0.24",
         Kit(Solid, "#c8102e", "#c8102e", "#00b140", "#c8102e", "#c8102e", "#f4f4f4", "#2b2b2b", "#2b2b2b", "#2b2b2b", "#e8f06a", "#00b140")},
        {"Iran", "IRN", "h #239f40 #ffffff #da0000 | disc #da0000 0.5 0.5 0.1",
         Kit(Solid, "#239f40", "#239f40", "#f4f4f4", "#f4f4f4", "#239f40", "#101010", "#1d1d1d", "#1d1d1d", "#1d1d1d", "#ffffff", "#da0000")},
        // Group E
        {"Spain", "ESP", "h #aa151b #f1bf00*2 #aa151b",
         Kit(Solid, "#c60b1e", "#c60b1e", "#ffc400", "#1b2a5c", "#1b2a5c", "#101010", "#2b2b2b", "#2b2b2b", "#2b2b2b", "#ffffff", "#ffc400")},
        {"Germany", "GER", "h #000000 #dd0000 #ffce00",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#111111", "#111111", "#f4f4f4", "#101010", "#2e8b57", "#2e8b57", "#2e8b57", "#ffffff", "#111111")},
        {"Japan", "JPN", "h #ffffff | disc #bc002d 0.5 0.5 0.3",
         Kit(Solid, "#1b3f94", "#1b3f94", "#f4f4f4", "#f4f4f4", "#1b3f94", "#101010", "#f2e600", "#f2e600", "#f2e600", "#ffffff", "#bc002d")},
        {"Costa Rica", "CRC", "h #002b7f #ffffff #ce1126*2 #ffffff #002b7f",
         Kit(ShirtPattern::Hoops, "#ce1126", "#f4f4f4", "#002b7f", "#002b7f", "#f4f4f4", "#101010", "#1d1d1d", "#1d1d1d", "#1d1d1d", "#ffffff", "#002b7f")},
        // Group F
        {"Belgium", "BEL", "v #000000 #fdda24 #ef3340",
         Kit(Solid, "#d1121b", "#d1121b", "#fdda24", "#d1121b", "#d1121b", "#101010", "#2b2b2b", "#2b2b2b", "#2b2b2b", "#ffffff", "#fdda24")},
        {"Croatia", "CRO", "h #ff0000 #ffffff #171796 | checks #ff0000 #ffffff 0.5 0.45 0.26",
         Kit(ShirtPattern::Checks, "#e4002b", "#f4f4f4", "#1a2b8c", "#f4f4f4", "#1a2b8c", "#101010", "#3a3a3a", "#3a3a3a", "#3a3a3a", "#ffffff", "#1a2b8c")},
        {"Morocco", "MAR", "h #c1272d | star #006233 0.5 0.5 0.26 | star #c1272d 0.5 0.5 0.15",
         Kit(Solid, "#006233", "#006233", "#c1272d", "#f4f4f4", "#006233", "#101010", "#f2e600", "#1d1d1d", "#f2e600", "#ffffff", "#c1272d")},
        {"Canada", "CAN", "v #ff0000 #ffffff*2 #ff0000 | star #ff0000 0.5 0.52 0.27",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#d80621", "#d80621", "#f4f4f4", "#101010", "#1d1d1d", "#1d1d1d", "#1d1d1d", "#ffffff", "#d80621")},
        // Group G
        {"Portugal", "POR", "v #006600*2 #ff0000*3 | disc #ffcc00 0.4 0.5 0.2 | disc #ff0000 0.4 0.5 0.12 | disc #ffffff 0.4 0.5 0.07",
         Kit(Solid, "#8a0f1d", "#8a0f1d", "#0c7a3d", "#0c7a3d", "#8a0f1d", "#101010", "#b8d430", "#b8d430", "#b8d430", "#ffffff", "#ffcc00")},
        {"Uruguay", "URU", "stripes #ffffff #0038a8 9 | canton #ffffff 0.38 0.56 | disc #fcd116 0.19 0.28 0.16",
         Kit(Solid, "#6cace4", "#6cace4", "#1d1d1d", "#1d1d1d", "#1d1d1d", "#101010", "#f2e600", "#1d1d1d", "#f2e600", "#ffffff", "#fcd116")},
        {"South Korea", "KOR", "h #ffffff | split #cd2e3a #0047a0 0.5 0.5 0.25",
         Kit(Solid, "#d8232a", "#d8232a", "#1d1d1d", "#1d1d1d", "#d8232a", "#f4f4f4", "#32b44a", "#32b44a", "#32b44a", "#ffffff", "#0047a0")},
        {"Ghana", "GHA", "h #ce1126 #fcd116 #006b3f | star #000000 0.5 0.5 0.17",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#111111", "#f4f4f4", "#111111", "#101010", "#fcd116", "#1d1d1d", "#fcd116", "#ffffff", "#fcd116")},
        // Group H
        {"Netherlands", "NED", "h #ae1c28 #ffffff #21468b",
         Kit(Solid, "#ff6a13", "#ff6a13", "#111111", "#111111", "#ff6a13", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a", "#ffffff", "#21468b")},
        {"Italy", "ITA", "v #009246 #ffffff #ce2b37",
         Kit(Solid, "#1f62c4", "#1f62c4", "#f4f4f4", "#f4f4f4", "#1f62c4", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a", "#ffffff", "#d4af37")},
        {"Sweden", "SWE", "h #006aa7 | nordic #fecc00 0.2",
         Kit(Solid, "#fecc00", "#fecc00", "#006aa7", "#006aa7", "#fecc00", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a", "#ffffff", "#006aa7")},
        {"Ecuador", "ECU", "h #ffdd00*2 #034ea2 #ed1c24 | disc #8c6d2c 0.5 0.46 0.13",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#ffdd00", "#034ea2", "#ed1c24", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a", "#ffffff", "#034ea2")},
    };
    // The reference stays valid until the program ends, because the list is static and const and
    // so never reallocates.
    return list;
}

}  // namespace

// Maps any index onto a team by true modulo, unlike the Wrap of TeamLists, which jumps to the
// first or last entry. With 32 teams, 33 gives 1 here, where Wrap gives 0. The team count must be
// above zero, as it is the divisor.
int WrapIndex(int index) {
    const int n = TeamCount();
    // In C++ the remainder takes the sign of the left operand, so one % is not enough for negative
    // indices. For -1 and 32 teams, -1 % 32 is -1, adding 32 gives 31, and the second % leaves it
    // at 31. For 35 the steps give 3, then 35, then 3, so the second % brings positive indices
    // back into range.
    return ((index % n) + n) % n;
}

// The wrap comes before the cast, since a negative int turned into size_t would become a huge
// subscript. Operator [] does no range check, so this line relies on the list holding at least
// TeamCount() rows.
const TeamInfo& Team(int index) { return List()[static_cast<size_t>(WrapIndex(index))]; }
// The pointer comes from the static table, so callers may keep it and must not free it.
const char* TeamName(int index) { return Team(index).name; }
const char* TeamShortName(int index) { return Team(index).shortName; }
// Relies on the table keeping each group's teams side by side. With four teams to a group, index 5
// gives 5 / 4 = 1, the second group, and 35 wraps to 3 first and gives group 0.
int GroupOf(int index) { return WrapIndex(index) / TeamsPerGroup(); }

// The four name functions wrap the index just as Team does, so a name and a team asked for with
// the same index belong together: with 32 teams, -1 gives "flag_31" and the last team.
// RegisterTeamArt stores the pictures under names from these same functions, so a prefix changed
// here changes on both sides at once, but not in a scene that spells the name out.
std::string FlagTextureName(int index) { return "flag_" + std::to_string(WrapIndex(index)); }
std::string FlagSpriteName(int index) { return "flag_sprite_" + std::to_string(WrapIndex(index)); }
std::string KitTextureName(int index) { return "kit_" + std::to_string(WrapIndex(index)); }
std::string HDKitTextureName(int index) { return "kit_hd_" + std::to_string(WrapIndex(index)); }

// Paints four pictures for each team and adds them to the texture library: the framed flag, the
// plain flag, the normal kit and the high-detail kit. With 32 teams that makes 128 textures. The
// name functions only build strings, so the names they return have no picture behind them from
// here until this has run.
void RegisterTeamArt() {
    for (int i = 0; i < TeamCount(); ++i) {
        const TeamInfo& t = Team(i);
        // Declared inside the loop so that it starts empty for each team; kept outside, one team's
        // message could be logged again for the teams after it.
        std::string error;
        // Every flag is painted at 96 by 64, a 3:2 shape, whatever the real flag's proportions.
        eng::Image flag = art::PaintFlag(t.flag, 96, 64, &error);
        // A flag that reports an error is logged with its team's name and the loop carries on, so
        // the image that came back is still added and the other teams still get their art.
        if (!error.empty()) eng::Log::Error(std::string("Team ") + t.name + ": " + error);
        // The framed version has to be made before the next line, which moves the pixels out of
        // flag; in the opposite order it would be built from a moved-from image.
        eng::TextureLibrary::Add(FlagSpriteName(i), art::FramedFlag(flag));
        eng::TextureLibrary::Add(FlagTextureName(i), std::move(flag));
        // Both kit versions come from the same colours; the last argument alone chooses between
        // normal and high detail.
        eng::TextureLibrary::Add(KitTextureName(i), art::PaintKit(t.kit, false));
        eng::TextureLibrary::Add(HDKitTextureName(i), art::PaintKit(t.kit, true));
    }
}

}  // namespace teams
