// A stand's crowd: seats figures on the stand's rows when it is created, in blocks along the
// stand, each block a batch of bodies (a further InstancedMesh on the stand) and a batch of heads
// (one on the stand's child "Heads"), using the mesh and material the stand's first
// InstancedMesh names. It turns the crowd clips ("idle", "applause", "applause2", "celebration",
// "celebration2", "celebration3") into the figures' motion. A clip may be set directly with
// SetClip, or played on an Animation on the same object, which the stand follows each frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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
    // The blocks' batches of bodies, from one end of the stand to the other.
    std::vector<const eng::InstancedMesh*> Bodies() const;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Fill();
    // Sets the batches' motion to motion_ at `speed` cycles per second.
    void Move(float speed);
    struct Block {
        eng::InstancedMesh* bodies = nullptr;
        eng::InstancedMesh* heads = nullptr;
    };
    // Made by Fill; the batches live on the stand and its child as long as they do.
    std::vector<Block> blocks_;
    // The motion eases from one clip's style to the next rather than jumping.
    float motion_ = 0.08f;
};

}  // namespace game
