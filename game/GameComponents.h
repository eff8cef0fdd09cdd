// Registers every game component type with its scene fields and named operations.
#pragma once

namespace game {

void RegisterGameComponents();

// Each area's list of the types whose classes live in its folder; RegisterGameComponents calls
// them all. A type's fields and operations are in its own Describe.
void RegisterCoreComponents();
void RegisterTeamComponents();
void RegisterAiComponents();
void RegisterFlowComponents();
void RegisterServiceComponents();
void RegisterRestartComponents();
void RegisterPresentationComponents();

}  // namespace game
