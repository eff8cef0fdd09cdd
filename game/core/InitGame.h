// The controller of one half of a match: sets up the match state when the match scene starts,
// runs the clock during open play, ends the half, raises the half-time or full-time dialog and,
// at full time of a cup match, records the result and moves the cup on.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

class InitGame : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<InitGame> type);
    // Clock steps: seconds of play per tick of the match clock.
    static constexpr eng::Duration NormalTimeStep{0.1};
    static constexpr eng::Duration QuickTimeStep{0.0025};
    // Where the controller's object (the main camera) stands and how it looks at the pitch.
    static constexpr float CameraX = -45.39893f;
    static constexpr float CameraY = 4.642409f;
    static constexpr float CameraZ = 14.2863f;
    static constexpr float CameraPitchRadians = 0.44768742f;
    static constexpr float SecondHalfYawRadians = 3.14159265358979f;

    // Played once when a half-time or full-time dialog is first shown.
    std::string timeOverSound;
    // Process-wide: play has stopped for good in this scene (full time, or a one-goal match over).
    static bool halfComplete;
    // Process-wide: play has stopped for good in this scene (the end of the first half).
    static bool matchcomplete;
    eng::Ref<eng::GameObject> halfTimeDialog;
    eng::Ref<eng::GameObject> matchEndDialog;
    // When the scene started, and when the clock last ticked.
    eng::Instant startTime;
    eng::Duration matchTimeStep = NormalTimeStep;
    bool quickHalf = false;
    eng::Instant lasTime;
    // Length of a half in clock minutes.
    int MatchTime = 1;
    // Process-wide: the current instance.
    static eng::Ref<InitGame> Instance;

    // Ends a one-goal match (2 seconds after the deciding goal).
    void QuickMatchFinish();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void HalfTimeSteps();
    void FullTimeSteps();
    void CupBookkeeping();
    // Shows a dialog, playing the time-over sound if it was hidden until now.
    void ShowDialog(eng::GameObject& dialog);
    // Hides, destroys and forgets a dialog, if it still exists.
    void RemoveDialog(eng::Ref<eng::GameObject>& dialog);
    void DestroyMatchControls();

    bool halfEnded_ = false;
};

}  // namespace game
