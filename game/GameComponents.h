// Registers every game component type with its scene fields and named operations.
#pragma once

namespace game {
void RegisterGameComponents();
}
