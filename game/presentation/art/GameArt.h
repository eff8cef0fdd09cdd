// Start-up of the game's own art: the component types of the bodies, the crowd, the nets and
// the match dresser, and every mesh, picture and material the scenes name.
#pragma once

namespace game {

// The art's component types with their scene fields. RegisterGameArt calls it; call it
// yourself only to read scenes without making the pictures.
void RegisterArtComponents();

// Everything: the component types above, the stadium's meshes, pictures and materials, the
// teams' flags and kits (registered here, painted when first shown), and the kit materials'
// first kits. Call once at start-up, after the
// engine's and the render components are registered and before a scene is read.
void RegisterGameArt();

}  // namespace game
