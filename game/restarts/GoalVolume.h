// What the two goal volumes share: the time of the last counted goal, the finish of a one-goal
// match and the interstitial ad that follow a goal, and the test that only the ball scores.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

class BallScript;

}  // namespace game

namespace eng {
class Collider;
}

namespace game {

class GoalVolume : public eng::Behaviour {
public:
    // The scene fields and operations both ends share; an end with more adds them after these.
    static void Describe(eng::TypeBuilder<GoalVolume> type);
    // Seconds after a counted goal at which the finish page, then its ad, follow.
    static constexpr float AfterGoalDelay = 2.0f;
    static constexpr float FinishAdDelay = 0.5f;

    // Game time of the last counted goal (a scene file writes it in seconds).
    eng::Instant lastTriggerTime;
    // The keeper of this goal; kept for the scene, not read.
    eng::Ref<eng::GameObject> Golie;
    eng::Ref<BallScript> ballScript;

    // Ends a one-goal match and asks for an ad half a second later.
    void ShowFinishpage();
    // An interstitial, if the ad façade exists.
    void showAd();

protected:
    void OnFirstFrame() override;

    // Only the match ball scores. Players walk through the net and a keeper's hand may reach
    // into the goal; neither counts.
    bool IsBall(const eng::Collider& other) const;
    // After the whistle at the end of a half (or of a one-goal match) nothing scores: the result
    // has been taken, and a ball still rolling must not change it.
    static bool PlayIsOver();
    // The four action buttons go away on a goal; the steered player brings them back.
    static void HideActionButtons();
    static const char* Bool(bool value) { return value ? "True" : "False"; }
};

}  // namespace game
