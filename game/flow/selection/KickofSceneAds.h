// A marker on the kick-off screen where its ads would be arranged; it does nothing.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class KickofSceneAds : public eng::Behaviour {};

}  // namespace game
