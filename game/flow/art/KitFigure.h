// A player figure in a side's kit, turning slowly on the kit stage: the players' own model when
// the game has one, else a simple figure made of the engine's shapes.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class KitFigure : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<KitFigure> type);
    // 1: the user's kit, 2: the computer's.
    int team = 1;
    // Degrees per second about the vertical axis.
    float spinSpeed = 25;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace game
