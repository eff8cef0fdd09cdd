// The team list, and its flags and kits in the texture library, each painted when first shown.
#include "game/presentation/Teams.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "game/presentation/art/FlagPainter.h"
#include "game/presentation/art/MeshKit.h"

namespace game {

namespace teams {

namespace {

using art::Hex;
using art::ShirtPattern;

// Shirt pattern and colours: shirt, second, trim, shorts, socks, boots; keeper shirt, shorts,
// socks, gloves; crest.
art::KitColours Kit(ShirtPattern pattern, const char* shirt, const char* second, const char* trim, const char* shorts,
                    const char* socks, const char* boots, const char* keeper, const char* keeperShorts,
                    const char* keeperSocks, const char* gloves, const char* crest) {
    // The eleven colours arrive as one run of same-typed strings, so two swapped arguments still
    // compile and show up only as a wrongly coloured kit. Brazil's row, for example, sends #ffd200
    // to both shirt and second, #0a8f3c to trim, #1f4fb4 to shorts, and its last string, #0a8f3c
    // again, to the crest.
    art::KitColours k;
    k.pattern = pattern;
    // Hex runs while List() builds its table, so each colour string is converted once and PaintKit
    // later receives ready-made colours instead of text.
    k.shirt = Hex(shirt);
    // Solid rows in List() repeat the shirt colour here, as the parameter cannot be left out. The
    // four patterned rows give a different one: Argentina pairs #75aadb with #f4f4f4 for its
    // vertical stripes.
    k.second = Hex(second);
    k.trim = Hex(trim);
    k.shorts = Hex(shorts);
    k.socks = Hex(socks);
    k.boots = Hex(boots);
    // The keeper's set is independent of the outfield one: Switzerland's keeper gets #f2c200 shirt
    // and socks with #1d1d1d shorts, while its outfield players have #d8231c for all three.
    // Nothing here compares the two sets, so keeping them easy to tell apart is up to whoever
    // writes the row.
    k.keeperShirt = Hex(keeper);
    k.keeperShorts = Hex(keeperShorts);
    k.keeperSocks = Hex(keeperSocks);
    k.gloves = Hex(gloves);
    k.crest = Hex(crest);
    return k;
}

// Shorthand for the pattern that 28 of the 32 rows use; the other four name VerticalStripes, Sash,
// Hoops or Checks in full.
constexpr ShirtPattern Solid = ShirtPattern::Solid;

// Groups of four: a seeded team first, then one from each of the weaker pots.
const std::vector<TeamInfo>& List() {
    // A row's position is the team's index, which decides its group and its texture names, so
    // inserting or moving a row renumbers the ones after it. Team() reads this vector without a
    // bounds check, so it needs at least TeamCount() rows. Flag descriptions stay as text until
    // TeamFlag paints them, so a typo in one does not surface here. Long ones are adjacent
    // literals joined with nothing between them, which is why one side of each join carries a
    // space: without it, 0.885 followed by 0.25 would become 0.8850.25.
    static const std::vector<TeamInfo> list = {
        // Group A
        {"Brazil", "BRA", "h #009c3b | diamond #ffdf00 | disc #002776 0.5 0.5 0.2",
         Kit(Solid, "#ffd200", "#ffd200", "#0a8f3c", "#1f4fb4", "#f4f4f4", "#101010", "#1b1b1b", "#1b1b1b", "#1b1b1b",
             "#e8f06a", "#0a8f3c")},
        {"Switzerland", "SUI", "h #d52b1e | plus #ffffff 0.6",
         Kit(Solid, "#d8231c", "#d8231c", "#ffffff", "#d8231c", "#d8231c", "#f4f4f4", "#f2c200", "#1d1d1d", "#f2c200",
             "#ffffff", "#ffffff")},
        {"Serbia", "SRB", "h #c6363c #0c4076 #ffffff",
         Kit(Solid, "#0f3d7a", "#0f3d7a", "#c1272d", "#f4f4f4", "#0f3d7a", "#101010", "#2e9e48", "#2e9e48", "#2e9e48",
             "#ffffff", "#c1272d")},
        {"Cameroon", "CMR", "v #007a5e #ce1126 #fcd116 | star #fcd116 0.5 0.5 0.17",
         Kit(Solid, "#0a7a4e", "#0a7a4e", "#fcd116", "#c8102e", "#fcd116", "#101010", "#f57c00", "#f57c00", "#f57c00",
             "#ffffff", "#fcd116")},
        // Group B
        {"France", "FRA", "v #0055a4 #ffffff #ef4135",
         Kit(Solid, "#1b2a5c", "#1b2a5c", "#e32636", "#f4f4f4", "#e32636", "#101010", "#7a7a7a", "#3a3a3a", "#7a7a7a",
             "#ffffff", "#d4af37")},
        {"Denmark", "DEN", "h #c8102e | nordic #ffffff 0.14",
         Kit(Solid, "#c8102e", "#c8102e", "#ffffff", "#f4f4f4", "#c8102e", "#f4f4f4", "#1f5d3a", "#1f5d3a", "#1f5d3a",
             "#ffffff", "#ffffff")},
        {"Tunisia", "TUN",
         "h #e70013 | disc #ffffff 0.5 0.5 0.26 | crescent #e70013 0.49 0.5 0.19 | star #e70013 0.53 0.5 0.09",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#e70013", "#f4f4f4", "#f4f4f4", "#101010", "#1f56b4", "#1f56b4", "#1f56b4",
             "#ffffff", "#e70013")},
        {"Australia", "AUS",
         "h #012169"
         " | poly #ffffff 0 0 0.056 0 0.5 0.444 0.5 0.5 0.444 0.5 0 0.056"  // white saltire
         " | poly #ffffff 0 0.5 0 0.444 0.444 0 0.5 0 0.5 0.056 0.056 0.5"
         " | poly #c8102e 0.25 0.25 0 0 0 0 0.037 0 0.25 0.213"  // red saltire, counterchanged
         " | poly #c8102e 0.25 0.25 0.5 0.5 0.5 0.5 0.463 0.5 0.25 0.287"
         " | poly #c8102e 0.25 0.25 0 0.5 0 0.5 0.037 0.5 0.25 0.287"
         " | poly #c8102e 0.25 0.25 0.5 0 0.5 0 0.463 0 0.25 0.213"
         " | poly #ffffff 0.208 0 0.292 0 0.292 0.5 0.208 0.5"  // white cross
         " | poly #ffffff 0 0.167 0.5 0.167 0.5 0.333 0 0.333"
         " | poly #c8102e 0.225 0 0.275 0 0.275 0.5 0.225 0.5"  // red cross
         " | poly #c8102e 0 0.2 0.5 0.2 0.5 0.3 0 0.3"
         " | poly #ffffff 0.25 0.6 0.27 0.689 0.328 0.656 0.294 0.735 0.347 0.783 0.285 0.792 0.293 0.885"  // the
                                                                                                            // seven-pointed
                                                                                                            // star
                                                                                                            // under it
         " 0.25 0.818 0.207 0.885 0.215 0.792 0.153 0.783 0.206 0.735 0.172 0.656 0.23 0.689"
         " | poly #ffffff 0.75 0.75 0.76 0.798 0.792 0.78 0.773 0.822 0.802 0.848 0.769 0.852 0.773 0.902"  // the
                                                                                                            // Southern
                                                                                                            // Cross
         " 0.75 0.866 0.727 0.902 0.731 0.852 0.698 0.848 0.727 0.822 0.708 0.78 0.74 0.798"
         " | poly #ffffff 0.63 0.39 0.64 0.435 0.669 0.418 0.652 0.457 0.679 0.482 0.648 0.486 0.652 0.533"
         " 0.63 0.499 0.608 0.533 0.612 0.486 0.581 0.482 0.608 0.457 0.591 0.418 0.62 0.435"
         " | poly #ffffff 0.863 0.325 0.873 0.37 0.902 0.353 0.885 0.392 0.912 0.417 0.881 0.421 0.885 0.468"
         " 0.863 0.434 0.842 0.468 0.846 0.421 0.815 0.417 0.841 0.392 0.824 0.353 0.854 0.37"
         " | poly #ffffff 0.75 0.095 0.76 0.14 0.789 0.123 0.772 0.162 0.799 0.187 0.768 0.191 0.772 0.238"
         " 0.75 0.204 0.728 0.238 0.732 0.191 0.701 0.187 0.728 0.162 0.711 0.123 0.74 0.14"
         " | poly #ffffff 0.8 0.52 0.807 0.55 0.829 0.551 0.811 0.571 0.818 0.601 0.8 0.583 0.782 0.601"
         " 0.789 0.571 0.771 0.551 0.793 0.55",
         Kit(Solid, "#ffcd00", "#ffcd00", "#00843d", "#00843d", "#ffcd00", "#101010", "#6a2c91", "#6a2c91", "#6a2c91",
             "#ffffff", "#00843d")},
        // Group C
        {"Argentina", "ARG", "h #74acdf #ffffff #74acdf | disc #f6b40e 0.5 0.5 0.11",
         Kit(ShirtPattern::VerticalStripes, "#75aadb", "#f4f4f4", "#1c2d5a", "#1c2d5a", "#f4f4f4", "#101010", "#2a9d55",
             "#2a9d55", "#2a9d55", "#ffffff", "#d4af37")},
        {"Mexico", "MEX", "v #006847 #ffffff #ce1126 | disc #8c5a2b 0.5 0.5 0.15",
         Kit(Solid, "#006847", "#006847", "#ce1126", "#f4f4f4", "#ce1126", "#101010", "#ff6f91", "#1d1d1d", "#ff6f91",
             "#ffffff", "#ce1126")},
        {"Poland", "POL", "h #ffffff #dc143c",
         Kit(Solid, "#dc143c", "#dc143c", "#f4f4f4", "#f4f4f4", "#dc143c", "#101010", "#f6d31a", "#1d1d1d", "#f6d31a",
             "#ffffff", "#f4f4f4")},
        {"Saudi Arabia", "KSA", "h #006c35 | bar #ffffff 0.46 0.1 | bar #ffffff 0.66 0.04",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#006c35", "#006c35", "#f4f4f4", "#101010", "#ff8c1a", "#ff8c1a", "#ff8c1a",
             "#ffffff", "#006c35")},
        // Group D
        {"England", "ENG", "h #ffffff | cross #ce1124 0.2",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#1a2b5c", "#1a2b5c", "#f4f4f4", "#101010", "#f2e600", "#1d1d1d", "#f2e600",
             "#ffffff", "#ce1124")},
        {"USA", "USA",
         "stripes #b22234 #ffffff 13 | canton #3c3b6e 0.42 0.54 | star #ffffff 0.1 0.14 0.06 | "
         "star #ffffff 0.3 0.14 0.06 | star #ffffff 0.2 0.28 0.06 | star #ffffff 0.1 0.42 0.06 | star #ffffff 0.3 0.42 "
         "0.06",
         Kit(ShirtPattern::Sash, "#1a2b5c", "#f4f4f4", "#c8102e", "#f4f4f4", "#1a2b5c", "#101010", "#36c2d6", "#36c2d6",
             "#36c2d6", "#ffffff", "#c8102e")},
        {"Wales", "WAL",
         "h #ffffff #00b140"
         " | poly #c8102e 0.741 0.554 0.814 0.523 0.881 0.434 0.906 0.312 0.883 0.2 0.826 0.137 0.763 0.138"  // tail
         " 0.723 0.178 0.737 0.212 0.77 0.182 0.814 0.183 0.85 0.23 0.861 0.308 0.839 0.386 0.786 0.437"
         " 0.726 0.446"
         " | poly #c8102e 0.763 0.115 0.647 0.21 0.763 0.285 0.737 0.2"  // its barbed tip
         " | poly #c8102e 0.413 0.435 0.39 0.28 0.417 0.155 0.487 0.07 0.477 0.16 0.54 0.11 0.53 0.195"  // raised wing
         " 0.597 0.16 0.577 0.25 0.643 0.24 0.603 0.325 0.647 0.355 0.597 0.435"
         " | poly #c8102e 0.3 0.45 0.4 0.415 0.533 0.43 0.667 0.415 0.733 0.45 0.753 0.53 0.72 0.62 0.6 0.645"  // body
         " 0.467 0.63 0.367 0.645 0.3 0.61 0.273 0.53"
         " | poly #c8102e 0.273 0.53 0.283 0.44 0.253 0.355 0.237 0.32 0.203 0.325 0.13 0.34 0.18 0.285"  // neck and
                                                                                                          // open-jawed
                                                                                                          // head
         " 0.107 0.235 0.17 0.185 0.23 0.16 0.27 0.105 0.287 0.18 0.32 0.235 0.343 0.315 0.373 0.41 0.407 0.42"
         " | poly #c8102e 0.187 0.265 0.093 0.265 0.07 0.235 0.08 0.275 0.067 0.31 0.097 0.285 0.187 0.287"  // tongue
         " | poly #c8102e 0.35 0.55 0.377 0.635 0.337 0.715 0.267 0.695 0.207 0.67 0.227 0.645 0.197 0.625"  // raised
                                                                                                             // fore leg
         " 0.233 0.62 0.213 0.59 0.283 0.635 0.307 0.615 0.313 0.555"
         " | poly #c8102e 0.38 0.61 0.453 0.625 0.437 0.75 0.427 0.84 0.44 0.885 0.323 0.885 0.353 0.845"  // fore leg
         " 0.38 0.83 0.387 0.725"
         " | poly #c8102e 0.607 0.55 0.75 0.525 0.757 0.625 0.717 0.71 0.73 0.81 0.743 0.885 0.617 0.885"  // hind leg
         " 0.653 0.845 0.673 0.82 0.66 0.73 0.62 0.65"
         " | poly #c8102e 0.587 0.615 0.653 0.63 0.62 0.73 0.58 0.8 0.593 0.85 0.51 0.855 0.54 0.815"  // hind leg
                                                                                                       // stepping
         " 0.553 0.77 0.567 0.7"
         " | disc #ffffff 0.247 0.225 0.019",  // eye
         Kit(Solid, "#c8102e", "#c8102e", "#00b140", "#c8102e", "#c8102e", "#f4f4f4", "#2b2b2b", "#2b2b2b", "#2b2b2b",
             "#e8f06a", "#00b140")},
        {"Iran", "IRN", "h #239f40 #ffffff #da0000 | disc #da0000 0.5 0.5 0.1",
         Kit(Solid, "#239f40", "#239f40", "#f4f4f4", "#f4f4f4", "#239f40", "#101010", "#1d1d1d", "#1d1d1d", "#1d1d1d",
             "#ffffff", "#da0000")},
        // Group E
        {"Spain", "ESP", "h #aa151b #f1bf00*2 #aa151b",
         Kit(Solid, "#c60b1e", "#c60b1e", "#ffc400", "#1b2a5c", "#1b2a5c", "#101010", "#2b2b2b", "#2b2b2b", "#2b2b2b",
             "#ffffff", "#ffc400")},
        {"Germany", "GER", "h #000000 #dd0000 #ffce00",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#111111", "#111111", "#f4f4f4", "#101010", "#2e8b57", "#2e8b57", "#2e8b57",
             "#ffffff", "#111111")},
        {"Japan", "JPN", "h #ffffff | disc #bc002d 0.5 0.5 0.3",
         Kit(Solid, "#1b3f94", "#1b3f94", "#f4f4f4", "#f4f4f4", "#1b3f94", "#101010", "#f2e600", "#f2e600", "#f2e600",
             "#ffffff", "#bc002d")},
        {"Costa Rica", "CRC", "h #002b7f #ffffff #ce1126*2 #ffffff #002b7f",
         Kit(ShirtPattern::Hoops, "#ce1126", "#f4f4f4", "#002b7f", "#002b7f", "#f4f4f4", "#101010", "#1d1d1d",
             "#1d1d1d", "#1d1d1d", "#ffffff", "#002b7f")},
        // Group F
        {"Belgium", "BEL", "v #000000 #fdda24 #ef3340",
         Kit(Solid, "#d1121b", "#d1121b", "#fdda24", "#d1121b", "#d1121b", "#101010", "#2b2b2b", "#2b2b2b", "#2b2b2b",
             "#ffffff", "#fdda24")},
        {"Croatia", "CRO", "h #ff0000 #ffffff #171796 | checks #ff0000 #ffffff 0.5 0.45 0.26",
         Kit(ShirtPattern::Checks, "#e4002b", "#f4f4f4", "#1a2b8c", "#f4f4f4", "#1a2b8c", "#101010", "#3a3a3a",
             "#3a3a3a", "#3a3a3a", "#ffffff", "#1a2b8c")},
        {"Morocco", "MAR", "h #c1272d | star #006233 0.5 0.5 0.26 | star #c1272d 0.5 0.5 0.15",
         Kit(Solid, "#006233", "#006233", "#c1272d", "#f4f4f4", "#006233", "#101010", "#f2e600", "#1d1d1d", "#f2e600",
             "#ffffff", "#c1272d")},
        {"Canada", "CAN",
         "v #ff0000 #ffffff*2 #ff0000"
         " | poly #ff0000 0.5 0.185 0.531 0.271 0.566 0.251 0.548 0.416 0.601 0.33 0.617 0.376 0.685 0.35"  // maple
                                                                                                            // leaf
         " 0.658 0.449 0.68 0.475 0.597 0.568 0.61 0.621 0.513 0.601 0.513 0.753 0.487 0.753 0.487 0.601"
         " 0.39 0.621 0.403 0.568 0.32 0.475 0.342 0.449 0.315 0.35 0.383 0.376 0.399 0.33 0.452 0.416"
         " 0.434 0.251 0.469 0.271",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#d80621", "#d80621", "#f4f4f4", "#101010", "#1d1d1d", "#1d1d1d", "#1d1d1d",
             "#ffffff", "#d80621")},
        // Group G
        {"Portugal", "POR",
         "v #006600*2 #ff0000*3 | disc #ffcc00 0.4 0.5 0.2 | disc #ff0000 0.4 0.5 0.12 | disc #ffffff 0.4 0.5 0.07",
         Kit(Solid, "#8a0f1d", "#8a0f1d", "#0c7a3d", "#0c7a3d", "#8a0f1d", "#101010", "#b8d430", "#b8d430", "#b8d430",
             "#ffffff", "#ffcc00")},
        {"Uruguay", "URU", "stripes #ffffff #0038a8 9 | canton #ffffff 0.38 0.56 | disc #fcd116 0.19 0.28 0.16",
         Kit(Solid, "#6cace4", "#6cace4", "#1d1d1d", "#1d1d1d", "#1d1d1d", "#101010", "#f2e600", "#1d1d1d", "#f2e600",
             "#ffffff", "#fcd116")},
        {"South Korea", "KOR",
         "h #ffffff"
         " | disc #0047a0 0.5 0.5 0.25"  // taegeuk: blue below the diagonal
         " | poly #cd2e3a 0.639 0.639 0.65 0.61 0.658 0.58 0.663 0.549 0.666 0.516 0.666 0.483 0.663 0.451"  // red
                                                                                                             // above it
         " 0.658 0.419 0.649 0.389 0.638 0.361 0.625 0.335 0.61 0.312 0.592 0.292 0.574 0.276 0.553 0.263"
         " 0.532 0.255 0.511 0.251 0.489 0.251 0.467 0.255 0.446 0.263 0.426 0.276 0.407 0.292 0.39 0.312"
         " 0.375 0.335 0.361 0.361"
         " | disc #cd2e3a 0.431 0.431 0.125"                                // red sweeping down at the hoist
         " | disc #0047a0 0.569 0.569 0.125"                                // blue rising at the fly
         " | poly #000000 0.344 0.194 0.252 0.402 0.228 0.379 0.321 0.171"  // trigrams: heaven
         " | poly #000000 0.308 0.158 0.216 0.366 0.192 0.343 0.285 0.135"
         " | poly #000000 0.272 0.122 0.18 0.33 0.156 0.307 0.249 0.099"
         " | poly #000000 0.696 0.284 0.653 0.19 0.677 0.166 0.719 0.261"  // water
         " | poly #000000 0.75 0.407 0.708 0.312 0.732 0.289 0.774 0.383"
         " | poly #000000 0.784 0.366 0.692 0.158 0.715 0.135 0.808 0.343"
         " | poly #000000 0.768 0.212 0.726 0.117 0.749 0.094 0.791 0.189"
         " | poly #000000 0.822 0.335 0.78 0.24 0.804 0.217 0.846 0.311"
         " | poly #000000 0.252 0.598 0.344 0.806 0.321 0.829 0.228 0.621"  // fire
         " | poly #000000 0.268 0.752 0.31 0.847 0.287 0.87 0.245 0.775"
         " | poly #000000 0.214 0.629 0.256 0.724 0.232 0.747 0.19 0.653"
         " | poly #000000 0.18 0.67 0.272 0.878 0.249 0.901 0.156 0.693"
         " | poly #000000 0.708 0.688 0.75 0.593 0.774 0.617 0.732 0.711"  // earth
         " | poly #000000 0.653 0.81 0.696 0.716 0.719 0.739 0.677 0.834"
         " | poly #000000 0.744 0.724 0.786 0.629 0.81 0.653 0.768 0.747"
         " | poly #000000 0.69 0.847 0.732 0.752 0.755 0.775 0.713 0.87"
         " | poly #000000 0.78 0.76 0.822 0.665 0.846 0.689 0.804 0.783"
         " | poly #000000 0.726 0.883 0.768 0.788 0.791 0.811 0.749 0.906",
         Kit(Solid, "#d8232a", "#d8232a", "#1d1d1d", "#1d1d1d", "#d8232a", "#f4f4f4", "#32b44a", "#32b44a", "#32b44a",
             "#ffffff", "#0047a0")},
        {"Ghana", "GHA", "h #ce1126 #fcd116 #006b3f | star #000000 0.5 0.5 0.17",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#111111", "#f4f4f4", "#111111", "#101010", "#fcd116", "#1d1d1d", "#fcd116",
             "#ffffff", "#fcd116")},
        // Group H
        {"Netherlands", "NED", "h #ae1c28 #ffffff #21468b",
         Kit(Solid, "#ff6a13", "#ff6a13", "#111111", "#111111", "#ff6a13", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a",
             "#ffffff", "#21468b")},
        {"Italy", "ITA", "v #009246 #ffffff #ce2b37",
         Kit(Solid, "#1f62c4", "#1f62c4", "#f4f4f4", "#f4f4f4", "#1f62c4", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a",
             "#ffffff", "#d4af37")},
        {"Sweden", "SWE", "h #006aa7 | nordic #fecc00 0.2",
         Kit(Solid, "#fecc00", "#fecc00", "#006aa7", "#006aa7", "#fecc00", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a",
             "#ffffff", "#006aa7")},
        {"Ecuador", "ECU", "h #ffdd00*2 #034ea2 #ed1c24 | disc #8c6d2c 0.5 0.46 0.13",
         Kit(Solid, "#f4f4f4", "#f4f4f4", "#ffdd00", "#034ea2", "#ed1c24", "#101010", "#2a2a2a", "#2a2a2a", "#2a2a2a",
             "#ffffff", "#034ea2")},
    };
    // The table is built on the first call, and the language guarantees a single initialisation
    // even if several threads arrive together. It is const and never resized, so the references
    // and pointers that Team(), TeamName() and TeamShortName() hand out stay valid until the
    // program's static objects are destroyed.
    return list;
}

}  // namespace

// Brings an index from outside the list back into 0 to TeamCount() - 1, so callers can step past
// either end and come round to the other. The lookups and texture names below all go through it,
// which makes two indices that differ by a whole number of lists mean the same team.
int WrapIndex(int index) {
    // The count is the divisor in the next step, so it must be above zero.
    const int n = TeamCount();
    // In C++ the remainder takes the sign of the dividend, so a single % would leave negative
    // indices negative. Adding n and reducing again cures that without disturbing the others. With
    // 32 teams, -1 gives -1, then 31, and stays 31; 33 gives 1, then 33, and ends at 1; -32 gives
    // 0, then 32, and ends at 0.
    return ((index % n) + n) % n;
}

// Hands out the table's own row rather than a copy. The cast to size_t is sound because WrapIndex
// never returns a negative number; casting a raw -1 would give a huge subscript instead.
const TeamInfo& Team(int index) { return List()[static_cast<size_t>(WrapIndex(index))]; }
const char* TeamName(int index) { return Team(index).name; }
const char* TeamShortName(int index) { return Team(index).shortName; }
// Integer division turns the position in List() into a group number counted from zero, which works
// only while each group's rows stay together and in order. With four teams to a group, Japan at
// index 18 gives 18 / 4 = 4, the fifth group, which is Group E.
int GroupOf(int index) { return WrapIndex(index) / TeamsPerGroup(); }

// The four name functions build the library keys that RegisterTeamArt registers, so code that
// wants a picture should ask them for the key instead of spelling it out. Wrapping comes first, so
// an index of -1 with 32 teams yields flag_31, a key that was registered, and not flag_-1.
std::string FlagTextureName(int index) { return "flag_" + std::to_string(WrapIndex(index)); }
// Key of the framed version of the flag. The word after flag_ keeps it apart from the plain flag's
// key, where a number follows directly: team 5 has flag_5 and flag_sprite_5.
std::string FlagSpriteName(int index) { return "flag_sprite_" + std::to_string(WrapIndex(index)); }
std::string KitTextureName(int index) { return "kit_" + std::to_string(WrapIndex(index)); }
// Key of the same kit painted with PaintKit's second argument set to true; the plain kit_ key
// belongs to the false version. Both are registered, so either can be requested without the other.
std::string HDKitTextureName(int index) { return "kit_hd_" + std::to_string(WrapIndex(index)); }

namespace {

// Painted once the team's flag is first shown; a bad description is reported then.
eng::Image TeamFlag(int index) {
    const TeamInfo& t = Team(index);
    // Starts empty and is handed to PaintFlag by address; text found in it afterwards is what
    // marks the description as bad.
    std::string error;
    // The picture is 96 wide by 64 high, a 3:2 shape shared by all teams whatever the proportions
    // of the real flag.
    eng::Image flag = art::PaintFlag(t.flag, 96, 64, &error);
    // A bad description is logged but does not stop the work: whatever PaintFlag returned is still
    // passed on, so the caller gets an image in both cases. The team's name goes in front of the
    // message to lead straight to the row in List() that needs correcting.
    if (!error.empty()) eng::Log::Error(std::string("Team ") + t.name + ": " + error);
    return flag;
}

}  // namespace

// Registers four factories per team, 128 for 32 teams: plain flag, framed flag, kit and HD kit.
// The loop itself paints nothing; it only stores small functions under the keys built above, and
// the painting happens when the library runs one of them.
void RegisterTeamArt() {
    // The factories run after this loop has ended, so each lambda captures i by value. A reference
    // capture would be left pointing at a loop variable that no longer exists.
    for (int i = 0; i < TeamCount(); ++i) {
        // The framed sprite is painted from the flag's own picture, so a bad description is
        // reported once whichever of the two is shown first.
        eng::TextureLibrary::AddFactory(FlagTextureName(i), [i] { return TeamFlag(i); });
        // This factory depends on the one registered just above, but only through its key, looked
        // up when the sprite is made. It therefore has to use the same FlagTextureName(i) as that
        // registration, or the lookup would miss and the flag would be painted a second time.
        eng::TextureLibrary::AddFactory(FlagSpriteName(i), [i] {
            // Find reports a missing picture as null, so the pointer has to be tested before it is
            // used.
            const eng::Image* flag = eng::TextureLibrary::Find(FlagTextureName(i));
            // When the lookup fails the flag is painted directly, so the frame still has a picture
            // to go round. One branch is an existing image and the other a temporary, so the
            // expression yields a new image either way: FramedFlag works from a copy, and the
            // library's own flag is left as it was.
            return art::FramedFlag(flag ? *flag : TeamFlag(i));
        });
        // The kit colours are looked up when the factory runs, not captured here, so the lambda
        // carries just the index and reads the one table in List().
        eng::TextureLibrary::AddFactory(KitTextureName(i), [i] { return art::PaintKit(Team(i).kit, false); });
        // Uses the same colours as the factory above and differs only in the flag passed to
        // PaintKit, so a colour changed in a team's row reaches both versions.
        eng::TextureLibrary::AddFactory(HDKitTextureName(i), [i] { return art::PaintKit(Team(i).kit, true); });
    }
}

}  // namespace teams

}  // namespace game
