// What the two flags of the score bar share. The user's flag stands on the left in the first half
// and on the right in the second, where the view is turned round; the score text swaps with them.
// flag1script and flag2script show the flags, scoreFieldFlagePosition and scorefieldFlagePosition2
// keep them on their sides.
#pragma once

#include "engine/core/Assets.h"

namespace eng {
class GameObject;
}

namespace game {

// The local x of an interface object: the horizontal offset, in reference pixels from its
// anchor, of every interface element on it (its y is kept).
void SetLocalX(eng::GameObject& object, float x);

// Shows a side's flag from the shared match state on the object's image, logging what the state
// holds under the side's log name. A match started without the selection screens has no flags
// in the match state; it shows defaultTeam's of the list, whose kits the players wear then too.
void ShowSideFlag(eng::GameObject& object, const char* logName, const eng::TextureRef& flag,
                  const eng::SpriteRef& sprite, int defaultTeam);

}  // namespace game
