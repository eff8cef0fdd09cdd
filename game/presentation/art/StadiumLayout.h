// Measurements of the stadium that its meshes and its crowd must agree on: the pitch and its
// markings, the boards, and the stands' rows.
#pragma once

#include <string_view>

namespace game {

namespace stadium {

// The field of play: goal lines at x = +-HalfLength, touchlines at z = +-HalfWidth.
inline constexpr float HalfLength = 55;
inline constexpr float HalfWidth = 37.5f;
inline constexpr float LineWidth = 0.12f;
// Grass in the mown pattern reaches this far; the boards stand just inside the walls that keep
// the ball in.
inline constexpr float GrassHalfLength = 60.5f;
inline constexpr float GrassHalfWidth = 42;
inline constexpr float BoardsX = 62.45f;
inline constexpr float BoardsZ = 43.45f;
inline constexpr float BoardHeight = 0.95f;

// A stand's rows, in the stand's own space: its front edge runs along x at z = 0, the pitch lies
// toward +z, and each row is a step further back (-z) and higher.
struct StandShape {
    float length;
    int rows;
    float rowDepth;
    float rowRise;
    // Height of the wall in front of the first row.
    float frontHeight;
    bool roof;
};

// Along the touchlines the stands stay behind where the side-on camera can go (it follows the
// ball from up to 30 units away, beyond the far touchline), so the crowd never comes between it
// and the play. Behind the goals they can come close.
inline constexpr StandShape LongStand{150, 26, 0.85f, 0.48f, 1.6f, true};
inline constexpr StandShape EndStand{100, 20, 0.85f, 0.5f, 1.2f, false};
inline constexpr float LongStandZ = 70;
inline constexpr float EndStandX = 67;

// "long" or "end"; anything else is the long stand.
constexpr const StandShape& StandByName(std::string_view name) { return name == "end" ? EndStand : LongStand; }

constexpr float StandRowHeight(const StandShape& s, int row) {
    return s.frontHeight + static_cast<float>(row) * s.rowRise;
}
constexpr float StandDepth(const StandShape& s) { return static_cast<float>(s.rows) * s.rowDepth; }
constexpr float StandTop(const StandShape& s) { return StandRowHeight(s, s.rows); }

}  // namespace stadium

}  // namespace game
