// The computer striker is the shared role in its own column: the chase zone in the user's half,
// the deepest shooting line, the softest pass and a low shot.
#include "game/ai/AI_Striker.h"

namespace game {

AI_Striker::AI_Striker()
    : AiRole(Role::Striker, strikers,
             {&Position1Available, &Position2Available, &Position3Available, &Position4Available}) {}

}  // namespace game
