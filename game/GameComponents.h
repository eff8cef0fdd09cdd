// Registers every game component type with its scene fields and named operations.
#pragma once

namespace game {
void RegisterGameComponents();

// Each area registers its own types; RegisterGameComponents calls them all.
void RegisterTeamComponents();
void RegisterAiComponents();
void RegisterFlowComponents();
void RegisterServiceComponents();
void RegisterRestartComponents();
void RegisterLineComponents();
// After RegisterTeamComponents: it adds operations to GameUIHandler.
void RegisterHudComponents();
}
