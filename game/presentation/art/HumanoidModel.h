// A player's body: low-poly parts (hips, torso with head, arms, legs with boots) made as child
// objects when the player is created, dressed in its team's kit material, and posed every frame
// after the animation step from the clip the object's Animation plays.
#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/presentation/art/HumanoidPose.h"

namespace eng {
class Animation;
}

namespace game {

enum class HumanoidPart {
    Hips,
    Torso,
    UpperArmLeft,
    LowerArmLeft,
    UpperArmRight,
    LowerArmRight,
    ThighLeft,
    ShinLeft,
    ThighRight,
    ShinRight
};

class HumanoidModel : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<HumanoidModel> type);
    static constexpr int PartCount = 10;

    // 1: the user's side, 2: the computer's.
    int team = 1;
    // Keeper colours (the right half of the kit texture), long sleeves and gloves.
    bool keeper = false;
    // Wears the high-detail kit material (close-ups).
    bool highDetail = false;
    // Which face and hair, 0..5; -1 picks one from the object so a side is not all alike.
    int skinTone = -1;

    // "Team1Kit", "Team2Kit", "Team1KitHD" or "Team2KitHD".
    static const char* KitMaterial(int team, bool highDetail);
    static const char* PartName(HumanoidPart part);

    // The part's object, or null before creation (or once destroyed).
    eng::GameObject* Part(HumanoidPart part) const;
    // Sets every part's joint from a pose at once.
    void ApplyPose(const art::HumanoidPose& pose);
    // The pose shown after the last frame's blend.
    const art::HumanoidPose& ShownPose() const;
    // The clip the body shows ("reposo" while nothing plays).
    const std::string& ShownClip() const { return shownClip_; }
    // One frame of the poser: reads the Animation, blends from the previous clip over a short
    // moment, and poses the parts. OnLateFrame calls it with the frame time. In a frame that is
    // not drawn only the clip, the blend and the clocks move on; the pose is worked out when it
    // is next needed, the same as if it had been every frame. A keeper's body down to the gloves
    // is posed all the same: its hand, which holds a caught ball, follows them.
    void UpdatePose(float dt);

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    void Build();
    void RefreshMaterials();
    void PlaceHand();
    // ApplyPose, with or without the legs.
    void PoseParts(const art::HumanoidPose& pose, bool legs);

    std::array<eng::Ref<eng::GameObject>, PartCount> parts_{};
    eng::SiblingRef<eng::Animation> anim_;
    // The pose after the last frame's blend: of shownClip_ at shownTime_, blended from from_ while
    // blend_ is under blendTime_. Worked out from those only when asked for (shownStale_).
    mutable art::HumanoidPose shown_;
    mutable bool shownStale_ = false;
    art::HumanoidPose from_;
    std::string shownClip_;
    float shownTime_ = 0;
    float blend_ = 1;
    float blendTime_ = 0.15f;
    float idleTime_ = 0;
    // Spreads the idle cycles so a team does not breathe in step.
    float phase_ = 0;
    int builtTeam_ = 0;
    bool builtHighDetail_ = false;
};

}  // namespace game
