// A celebrating figure: runs forward with its arms going, then carries on celebrating on the
// spot, until the celebration puts it back on its mark.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vec3.h"

namespace game {

class CPlayerScript : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<CPlayerScript> type);
    static constexpr const char* RunClip = "Anim_Soccer_happy_run_and_hand_move";
    static constexpr const char* AfterClip = "Anim_Soccer_happy_after_running";
    static constexpr const char* AfterClip2 = "Anim_Soccer_happy_after_running_02";
    static constexpr float RunSpeed = 4.0f;
    // The run stops at this normalised time of its clip.
    static constexpr float RunUntil = 0.9f;

    // The figure's mark, taken before it first moves.
    eng::Vec3 InitialPosition;

    // The run, with the two celebrations queued after it.
    void AnimatePlayer();
    // Every clip stopped, back on the mark.
    void Reset();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void TakeMark();
    bool marked_ = false;
};

}  // namespace game
