// Kept for the scenes that carry it: it has no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ScreenSizeManager : public eng::Behaviour {};

}  // namespace game
