// Kit textures painted from a team's colours: shirt pattern, trim, shorts, socks, boots and the
// keeper's own colours, laid out as the player models expect (KitLayout.h).
#pragma once

#include "engine/render/Texture.h"

namespace game {

namespace art {

enum class ShirtPattern { Solid, VerticalStripes, Hoops, Sash, Halves, ChestBand, Checks };

struct KitColours {
    ShirtPattern pattern = ShirtPattern::Solid;
    eng::Color shirt{1, 1, 1, 1};
    // The pattern's second colour (stripes, hoops, sash, band, checks).
    eng::Color second{1, 1, 1, 1};
    // Collar, cuffs and sock tops.
    eng::Color trim{0, 0, 0, 1};
    eng::Color shorts{1, 1, 1, 1};
    eng::Color socks{1, 1, 1, 1};
    eng::Color boots{0.08f, 0.08f, 0.08f, 1};
    eng::Color keeperShirt{0.1f, 0.1f, 0.1f, 1};
    eng::Color keeperShorts{0.1f, 0.1f, 0.1f, 1};
    eng::Color keeperSocks{0.1f, 0.1f, 0.1f, 1};
    eng::Color gloves{0.95f, 0.95f, 0.9f, 1};
    // The crest on the chest of the detailed kit.
    eng::Color crest{1, 0.85f, 0.2f, 1};
};

// The normal kit is 128 x 64; the detailed one 256 x 128, with a collar, a crest, cuffs, sock
// bands, a boot sole, a cloth grain and the number on the back.
eng::Image PaintKit(const KitColours& kit, bool highDetail, int number = 10);

}  // namespace art

}  // namespace game
