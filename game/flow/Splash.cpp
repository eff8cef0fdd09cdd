// The splash timer.
#include "game/flow/Splash.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/FlowScenes.h"

namespace game {

// Loads scenes::SplashScene once Seconds have passed; the string given to CallLater must match the
// operation name in Describe.
void Splash::OnFirstFrame() { CallLater("LoadMainMenu", Seconds); }

void Splash::LoadMainMenu() { eng::Scenes::Load(scenes::SplashScene); }

void Splash::Describe(eng::TypeBuilder<Splash> type) { type.Operation("LoadMainMenu", &Splash::LoadMainMenu); }

}  // namespace game
