// A stand's crowd: fills the object's InstancedMesh with figures on the stand's rows when it is
// created, and turns the crowd clips ("idle", "applause", "applause2", "celebration",
// "celebration2", "celebration3") into the figures' motion. A clip may be set directly with
// SetClip, or played on an Animation on the same object, which the stand follows each frame.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace eng {
class InstancedMesh;
}

namespace game {

class CrowdStand : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<CrowdStand> type);
    // Which rows: "long" (along a touchline) or "end" (behind a goal).
    std::string stand = "long";
    // Share of the seats that hold a figure.
    float occupancy = 0.25f;
    int seed = 1;
    // The crowd clip playing now.
    std::string clip = "idle";

    struct MotionStyle {
        // The InstancedMesh's motion (0 still .. 1 jumping) and its cycles per second.
        float motion;
        float speed;
    };
    // The motion of a crowd clip; an unknown name moves like "idle".
    static MotionStyle StyleOf(std::string_view clip);

    void SetClip(std::string_view name);
    // How many figures the stand holds.
    int FigureCount() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Fill();
    // The batch of heads on the child object "Heads", made by Fill.
    eng::InstancedMesh* Heads() const;
    // The motion eases from one clip's style to the next rather than jumping.
    float motion_ = 0.08f;
};

}  // namespace game
