// What the two corner handlers share: the kicker's spot and frame, the corner camera, the kick
// itself and the hand-back of the view.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"

namespace game {

class BallScript;

// The kick leaves 0.95 seconds after it starts, rising 20 degrees above the kicker's facing.
inline constexpr float CornerWindUp = 0.95f;
inline constexpr float CornerRiseDegrees = 20.0f;
inline constexpr float CornerImpulse = 2200.0f;
// A kicker further than this from its spot is put back on it.
inline constexpr float KickerLeash = 3.0f;

// Behind the ball, just outside the touchline.
eng::Vec3 KickerSpot(const eng::Vec3& cornerSpot);
// Where a supporting player stands: the offsets run from the corner's goal line into the pitch,
// at either end.
eng::Vec3 CornerSupportSpot(const eng::Vec3& cornerSpot, float intoPitch, float z);

// The kicker's frame before the kick: back on its spot if it strayed, the view on the corner
// camera, idle until the kick starts, looking at the ball.
void KickerFrame(eng::GameObject& kicker, eng::GameObject* mainCamera, eng::GameObject* cornerCamera,
                 const eng::GameObject* ball, bool kickStarted);
// Switches the view back to the main camera and lets the corner camera go.
void MainCameraBack(eng::GameObject* mainCamera, eng::GameObject* cornerCamera);
// The kick: sound, ball freed, struck along the kicker's facing, both corner flags down and play
// ready again.
void KickCorner(const eng::GameObject& kicker, BallScript* ball);

}  // namespace game
