// The 32 national teams as data: name, flag description, kit colours, and the names under which
// their flag and kit pictures sit in the texture library. Teams are known by index 0..31, in
// eight groups of four (A = 0..3 up to H = 28..31), each group a plausible draw.
#pragma once

#include <string>

#include "game/presentation/art/KitPainter.h"

namespace game {

namespace teams {

struct TeamInfo {
    const char* name;
    // Three letters for the score bar.
    const char* shortName;
    // A flag description for art::PaintFlag.
    const char* flag;
    art::KitColours kit;
};

constexpr int TeamCount() { return 32; }
constexpr int GroupCount() { return 8; }
constexpr int TeamsPerGroup() { return 4; }

// An index outside 0..31 is wrapped into it (below 0 from the end), as the selection screens
// step through the list.
int WrapIndex(int index);
const TeamInfo& Team(int index);
const char* TeamName(int index);
const char* TeamShortName(int index);
// The team's group, 0 (A) to 7 (H).
int GroupOf(int index);

// Texture-library names of the team's pictures, there once RegisterTeamArt has run (each painted
// at its first lookup).
std::string FlagTextureName(int index);   // the flag, 96 x 64
std::string FlagSpriteName(int index);    // the flag in a thin frame, for the interface
std::string KitTextureName(int index);    // 128 x 64
std::string HDKitTextureName(int index);  // 256 x 128

// Puts every flag and kit into the texture library, each to be painted when first looked up.
// Safe to call again (each is painted afresh at its next lookup).
void RegisterTeamArt();

}  // namespace teams

}  // namespace game
