// Switching to the celebration camera and back.
#include "game/restarts/GoalCeleberationManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"
#include "game/presentation/CPlayerScript.h"

namespace game {

eng::Ref<GoalCeleberationManager> GoalCeleberationManager::manager;

// Null when this object carries no camera, so each caller checks the result.
eng::Camera* GoalCeleberationManager::OwnCamera() const { return GetComponent<eng::Camera>(); }

void GoalCeleberationManager::OnCreated() {
    manager = this;
    if (!mCamera)
        if (eng::GameObject* main = Owner().GetWorld().Find(names::MainCamera))
            mCamera = main->GetComponent<eng::Camera>();
    // Figures stay hidden until Play picks one; empty slots in the list are skipped.
    for (const auto& p : players)
        if (eng::GameObject* figure = p.Get()) figure->SetActive(false);
    if (eng::Camera* own = OwnCamera()) own->enabled = false;
}

void GoalCeleberationManager::OnFirstFrame() { manager = this; }

void GoalCeleberationManager::PlayCeleberation(int PlayerIndex) {
    if (GoalCeleberationManager* m = manager.Get()) m->Play(PlayerIndex);
}

void GoalCeleberationManager::Play(int index) {
    // An index without a slot ends here, before any camera is switched, so the match view stays.
    if (index < 0 || index >= static_cast<int>(players.size())) return;
    // An empty slot skips only the figure: the cameras still switch and the return is still
    // scheduled.
    if (eng::GameObject* figure = players[index].Get()) {
        figure->SetActive(true);
        if (CPlayerScript* c = figure->GetComponent<CPlayerScript>()) c->AnimatePlayer();
    }
    // Reset undoes this switch. In a one-goal match none is scheduled here, so the celebration
    // view stays until something else calls it.
    if (eng::Camera* main = mCamera.Get()) main->enabled = false;
    if (eng::Camera* own = OwnCamera()) own->enabled = true;
    globlePlayerIndex = index;
    // In a one-goal match the match ends on the celebration.
    if (!GameManager::SharedObject().OneGoalMatch) CallLater("Reset", CelebrationSeconds);
}

// Can be called with nothing celebrating: hidden figures are passed over and the cameras are set
// to the match view again. globlePlayerIndex keeps the last side.
void GoalCeleberationManager::Reset() {
    eng::Log::Write("---- Goal CelebrationManager Reset");
    // Every figure goes, not only the latest: two goals within the celebration (one at each
    // end) would otherwise leave the first scorer standing on the pitch.
    for (const auto& p : players) {
        eng::GameObject* figure = p.Get();
        if (!figure || !figure->ActiveSelf()) continue;
        // The figure's own script is reset while the figure is still active, and only then is it
        // hidden.
        if (CPlayerScript* c = figure->GetComponent<CPlayerScript>()) c->Reset();
        figure->SetActive(false);
    }
    if (eng::Camera* main = mCamera.Get()) main->enabled = true;
    if (eng::Camera* own = OwnCamera()) own->enabled = false;
}

void GoalCeleberationManager::Describe(eng::TypeBuilder<GoalCeleberationManager> type) {
    // Play schedules the return by the string "Reset", so the operation name registered here and
    // that string have to change together.
    type.Field("mCamera", &GoalCeleberationManager::mCamera)
        .Field("players", &GoalCeleberationManager::players)
        .Operation("Reset", &GoalCeleberationManager::Reset);
}

}  // namespace game
