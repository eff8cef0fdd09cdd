// The small label that says which half is being played: "1st" or "2nd", on its text or overlay text.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class GameManager;

class HalfInfoController : public eng::Behaviour {
public:
    GameManager* manager = nullptr;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
