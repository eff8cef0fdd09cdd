// A turret that rides along with one object and turns to face another: its object keeps the x
// and z of `positionPlayer`, and `model` swings round toward `player`.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class pointTheTargetForTank : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<pointTheTargetForTank> type);
    // Fraction of the turn made per second (times the frame time, capped at all of it).
    static constexpr float TurnRate = 30.0f;
    static constexpr const char* DefaultTarget = "BBHelicopterApache";

    eng::Ref<eng::GameObject> model;
    // What to aim at; left empty, the object named DefaultTarget.
    eng::Ref<eng::GameObject> player;
    // What to ride along with.
    eng::Ref<eng::GameObject> positionPlayer;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
