// The stadium's shared meshes, pictures and materials, made by code at start-up: pitch, lines,
// boards, stands, floodlights, sky, goal frames, the net's grid, the ball and the crowd figure.
#pragma once

#include "engine/render/Mesh.h"
#include "game/presentation/art/StadiumLayout.h"

namespace game {

namespace art {

// Adds every stadium mesh, texture and material to the process-wide libraries (replacing any of
// the same names). Cheap enough to run in every test's start-up.
void RegisterStadiumArt();

// A stand's steps, walls and (for the long stands) roof, in the stand's own space.
eng::Mesh BuildStandSeats(const stadium::StandShape& shape);
eng::Mesh BuildStandStructure(const stadium::StandShape& shape);

// A goal's net in the goal's own space (the goal line along z at x = 0, the net behind it
// toward +x): back, two sides and roof, as grids of `cell`-sized squares, with normals that
// point into the goal. Every face has its own vertices so each can bulge on its own.
eng::Mesh BuildNetMesh(float depth, float halfWidth, float height, float cell);

}  // namespace art

}  // namespace game
