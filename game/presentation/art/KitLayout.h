// Where each piece of a kit sits in a kit texture. The player models sample these cells and the
// kit painter fills them, so both read the layout from here. The left half of a kit texture
// dresses the outfield players, the right half the keeper.
#pragma once

#include "game/presentation/art/MeshKit.h"

namespace game {

namespace art {

enum class KitCell { ShirtFront, ShirtBack, Sleeve, ShirtSide, Shorts, Socks, Gloves, Trim, Boots, White };

// A kit texture is twice as wide as it is high.
inline constexpr int KitAspect = 2;

// The cell within one half, in that half's own 0..1 square (v = 0 at the top).
constexpr UvRect KitCellInHalf(KitCell cell) {
    switch (cell) {
        case KitCell::ShirtFront: return {0.0f, 0.0f, 0.5f, 0.5f};
        case KitCell::ShirtBack: return {0.5f, 0.0f, 1.0f, 0.5f};
        case KitCell::Sleeve: return {0.0f, 0.5f, 0.25f, 0.75f};
        case KitCell::ShirtSide: return {0.25f, 0.5f, 0.5f, 0.75f};
        case KitCell::Shorts: return {0.5f, 0.5f, 0.75f, 0.75f};
        case KitCell::Socks: return {0.75f, 0.5f, 1.0f, 0.75f};
        case KitCell::Gloves: return {0.0f, 0.75f, 0.25f, 1.0f};
        case KitCell::Trim: return {0.25f, 0.75f, 0.5f, 1.0f};
        case KitCell::Boots: return {0.5f, 0.75f, 0.75f, 1.0f};
        case KitCell::White: return {0.75f, 0.75f, 1.0f, 1.0f};
    }
    return {};
}

// The cell in the whole texture. `inset` pulls the edges in by that fraction of the cell, so the
// smaller mip levels do not bleed the neighbouring cell onto a part.
constexpr UvRect KitUv(KitCell cell, bool keeper, float inset = 0.08f) {
    const UvRect c = KitCellInHalf(cell);
    const float du = (c.u1 - c.u0) * inset, dv = (c.v1 - c.v0) * inset;
    const float base = keeper ? 0.5f : 0.0f;
    return {base + (c.u0 + du) * 0.5f, c.v0 + dv, base + (c.u1 - du) * 0.5f, c.v1 - dv};
}

// Part of a cell: the rows from `top` to `bottom` (0..1 down the cell), for a part that shows
// only a band of it (a sleeve's upper half).
constexpr UvRect SubRows(UvRect r, float top, float bottom) {
    const float h = r.v1 - r.v0;
    return {r.u0, r.v0 + h * top, r.u1, r.v0 + h * bottom};
}

}  // namespace art

}  // namespace game
