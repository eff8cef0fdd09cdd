// Statics of the user's players.
#include "game/team/Player.h"

bool Player::noControls = false;
bool Player::waitForPass = false;
float Player::ballGetableDistance = 0.5f;
