// The per-team lists, from the team list.
#include "game/flow/TeamLists.h"

#include <string>

#include "game/presentation/Teams.h"

namespace game {

namespace {
// Builds per-team string lists by calling a teams function for each index from 0 to TeamCount() -
// 1, so entry i of every list belongs to team i. Each call returns a fresh vector that the caller
// owns.
template <class Fn>
std::vector<std::string> Each(Fn entry) {
    std::vector<std::string> out;
    for (int i = 0; i < teams::TeamCount(); ++i) out.push_back(entry(i));
    return out;
}
}  // namespace

int Count() { return teams::TeamCount(); }
std::vector<std::string> Names() {
    return Each([](int i) { return std::string(teams::TeamName(i)); });
}
std::vector<std::string> FlagTextures() { return Each(teams::FlagTextureName); }
std::vector<std::string> FlagSprites() { return Each(teams::FlagSpriteName); }
std::vector<std::string> KitTextures() { return Each(teams::KitTextureName); }
std::vector<std::string> HDKitTextures() { return Each(teams::HDKitTextureName); }

void FillIfEmpty(std::vector<std::string>& list, const std::vector<std::string>& defaults) {
    if (list.empty()) list = defaults;
}

// This is no modulo: with 32 entries, 33 gives 0 and -2 gives 31. It suits stepping one entry at a
// time. A count of 0 gives 0, which is no valid index, so At tests for an empty list first.
int Wrap(int index, int count) {
    if (count <= 0) return 0;
    if (index >= count) return 0;
    if (index < 0) return count - 1;
    return index;
}

std::string At(const std::vector<std::string>& list, int index) {
    if (list.empty()) return "";
    return list[static_cast<size_t>(Wrap(index, static_cast<int>(list.size())))];
}

}  // namespace game
