// The user's goal kick reopens play at once and hands back at 0.7 of the kick clip.
#include "game/restarts/PlayerGolieKick.h"

#include "game/core/GameManager.h"
#include "game/restarts/PlayerGolie.h"

namespace game {

void PlayerGolieKick::AfterKick() { GameManager::SharedObject().IsGameReady = true; }

void PlayerGolieKick::HandBack() {
    if (PlayerGolie* keeper = GetComponent<PlayerGolie>()) keeper->SetEnabled(true);
    SetEnabled(false);
}

}  // namespace game
