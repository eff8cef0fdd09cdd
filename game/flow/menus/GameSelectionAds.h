// A marker on the mode screen where its ads would be arranged; it does nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GameSelectionAds : public eng::Behaviour {};

}  // namespace game
