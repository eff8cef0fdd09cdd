// The poses of the players' bodies: a handful of joint angles, and what every clip the players,
// keepers and celebrating figures play looks like at each moment of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec3.h"

namespace game {

namespace art {

enum Side { SideLeft = 0, SideRight = 1 };

// Angles in degrees. Per-side joints are written the same way on both sides ("outward" is away
// from the body on that side), so a pose mirrors by swapping the two entries.
struct HumanoidPose {
    // Where the hips sit relative to standing, in metres along the body's own axes (x to its
    // right, y up, z forward): a dive moves them off to the side and up into the air.
    eng::Vec3 offset;
    // The whole body about the hips: x leans forward, y turns to the right, z rolls to the left.
    eng::Vec3 root;
    // The upper body on the hips, the same way.
    eng::Vec3 torso;
    // x raises the arm forward (180 is straight overhead), z raises it outward, y twists it.
    eng::Vec3 shoulder[2];
    // Bends the forearm forward.
    float elbow[2] = {8, 8};
    // x swings the leg forward, z spreads it outward, y turns the toes out.
    eng::Vec3 hip[2];
    // Bends the shin backward.
    float knee[2] = {3, 3};
};

HumanoidPose LerpPose(const HumanoidPose& a, const HumanoidPose& b, float t);
// The same pose done to the other side (a left dive into a right dive).
HumanoidPose Mirror(const HumanoidPose& p);
// How far apart two poses are: the largest joint difference in degrees, with the hips' offset
// counted at 100 degrees a metre.
float PoseDifference(const HumanoidPose& a, const HumanoidPose& b);

// Standing still, arms loose.
HumanoidPose StandingPose();
// The pose of `clip` at normalised time `t` (0 at its start, 1 at its end; loops repeat every
// 1). A clip the bodies do not know gives the standing pose.
HumanoidPose PoseForClip(std::string_view clip, float t);
bool HasClipPose(std::string_view clip);
// Every clip with a pose of its own: the outfield, keeper and celebrating clips.
const std::vector<std::string>& PosedClipNames();

}  // namespace art

}  // namespace game
