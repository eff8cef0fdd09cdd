// The engine's own component types, as scene files name them.
#pragma once

namespace eng {

// Registers Animation, Animator, the interface elements, the overlay elements, the physics
// components and AudioSource with their scene fields. Call once at start-up, before any scene or
// prefab is read; calling again starts each description afresh.
void RegisterEngineComponents();

}  // namespace eng
