// The goal celebration: for two and a half seconds after a goal, a figure in the scoring side's
// kit celebrates in front of the celebration camera, which stands in for the match camera.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Camera;
}

namespace game {

class GoalCeleberationManager : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<GoalCeleberationManager> type);
    static constexpr float CelebrationSeconds = 2.5f;

    // The figure now celebrating: 0 the user's side, 1 the computer's.
    int globlePlayerIndex = 0;
    // The match camera, switched off while the celebration plays. Left empty, the camera of the
    // object named "Main Camera" is used.
    eng::Ref<eng::Camera> mCamera;
    // Process-wide: the celebration of the current match scene.
    static eng::Ref<GoalCeleberationManager> manager;
    // The celebrating figures, each with a CPlayerScript: index 0 for the user's side, 1 for the
    // computer's.
    std::vector<eng::Ref<eng::GameObject>> players;

    // Starts the celebration of a side (0 the user's, 1 the computer's), if the scene has one.
    static void PlayCeleberation(int PlayerIndex);
    // Back to the match camera, the figures hidden again.
    void Reset();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void Play(int index);
    eng::Camera* OwnCamera() const;
};

}  // namespace game
