// The shared match state lives from its first use until the process ends.
#include "game/core/GameManager.h"

namespace game {

GameManager* GameManager::sharedObject = nullptr;

GameManager& GameManager::SharedObject() {
    // Never destroyed or replaced during the run: every screen sees the same state.
    if (!sharedObject) {
        static GameManager instance;
        sharedObject = &instance;
    }
    return *sharedObject;
}

}  // namespace game
