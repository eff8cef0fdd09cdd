// The score and time group follows the pause switch.
#include "game/presentation/ScoreTimeGuiController.h"

#include "engine/core/GameObject.h"
#include "game/presentation/PauseController.h"

namespace game {

namespace {
void MoveIfDifferent(eng::Transform& t, const eng::Vec3& p) {
    if (!(t.Position() == p)) t.SetPosition(p);
}
}  // namespace

void ScoreTimeGuiController::OnFrame() {
    MoveIfDifferent(GetTransform(), PauseController::isPaused ? eng::Vec3{0, 2, 0} : eng::Vec3{0, 0, 0});
}

}  // namespace game
