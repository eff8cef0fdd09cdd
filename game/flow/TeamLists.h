// The per-team lists that the selection screens, the bracket and the name labels start from
// when their scene gives none: one entry per team, in team-list order.
#pragma once

#include <string>
#include <vector>

namespace game {

// How many teams there are (32).
int Count();
std::vector<std::string> Names();
std::vector<std::string> FlagTextures();
std::vector<std::string> FlagSprites();
std::vector<std::string> KitTextures();
std::vector<std::string> HDKitTextures();

// Fills `list` from `defaults` when the scene left it empty.
void FillIfEmpty(std::vector<std::string>& list, const std::vector<std::string>& defaults);

// An index wrapped into a list of `count` entries the way every screen does it: below 0 gives
// the last entry, `count` or more the first.
int Wrap(int index, int count);

// The entry at `index` (wrapped), or "" for an empty list.
std::string At(const std::vector<std::string>& list, int index);

}  // namespace game
