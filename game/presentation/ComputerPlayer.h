// Kept for the scenes that carry it on the computer's players: it has no behaviour.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class ComputerPlayer : public eng::Behaviour {};

}  // namespace game
