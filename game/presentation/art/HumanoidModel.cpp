// Building and posing the players' bodies. Part meshes are shared by every body of the same
// kind (outfield or keeper, face and hair) through the mesh library; the kit comes from the
// material, so changing a team's kit texture redresses every body of that side at once.
#include "game/presentation/art/HumanoidModel.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "game/core/Tags.h"
#include "game/presentation/art/KitLayout.h"

namespace game {

using art::FaceStyle;
using art::HumanoidPose;
using art::KitCell;
using art::KitUv;
using eng::Color;
using eng::Vec3;

namespace {

// Heights of the standing body, feet on y = 0.
constexpr float kHipsHeight = 1.0f;
constexpr float kWaistAbove = 0.06f;  // torso pivot above the hips pivot
constexpr float kShoulderX = 0.265f;
constexpr float kShoulderY = 0.37f;  // above the waist
constexpr float kUpperArm = 0.28f;
constexpr float kHipJointX = 0.1f;
constexpr float kHipJointY = -0.05f;  // below the hips pivot
constexpr float kThigh = 0.45f;

const char* const kPartNames[HumanoidModel::PartCount] = {
    "Hips", "Torso", "UpperArm_L", "LowerArm_L", "UpperArm_R", "LowerArm_R", "Thigh_L", "Shin_L", "Thigh_R", "Shin_R"};

const char* const kSkins[] = {"#f3cfb0", "#e2b08a", "#c98f62", "#a8703f", "#7f5030", "#573520"};
const char* const kHair[] = {"#2b1d14", "#54361f", "#161514", "#8a6234", "#c8a468", "#3d2b1f"};
constexpr int kLooks = 6;

FaceStyle Cell(KitCell cell, bool keeper, Color tint = {1, 1, 1, 1}) {
    FaceStyle s;
    s.uv = KitUv(cell, keeper);
    s.color = tint;
    return s;
}

// A block with one style on its sides, and its own top and bottom.
void Block(eng::Mesh& m, Vec3 bottom, float w0, float d0, Vec3 top, float w1, float d1, const FaceStyle& sides,
           bool showTop = true, bool showBottom = true) {
    FaceStyle faces[art::FaceCount] = {sides, sides, sides, sides, sides, sides};
    faces[art::FaceTop].skip = !showTop;
    faces[art::FaceBottom].skip = !showBottom;
    art::AddBlock(m, bottom, w0, d0, top, w1, d1, faces);
}

eng::Mesh BuildPart(HumanoidPart part, bool keeper, int look) {
    const Color skin = art::Hex(kSkins[look % kLooks]);
    const Color hair = art::Hex(kHair[(look * 7 + 3) % kLooks]);
    const FaceStyle skinFace = Cell(KitCell::White, keeper, skin);
    eng::Mesh m;
    switch (part) {
        case HumanoidPart::Hips:
            Block(m, {0, -0.13f, 0}, 0.35f, 0.21f, {0, 0.075f, 0}, 0.33f, 0.2f, Cell(KitCell::Shorts, keeper), false);
            break;
        case HumanoidPart::Torso: {
            FaceStyle chest[art::FaceCount] = {Cell(KitCell::ShirtFront, keeper), Cell(KitCell::ShirtBack, keeper),
                                               Cell(KitCell::ShirtSide, keeper),  Cell(KitCell::ShirtSide, keeper),
                                               Cell(KitCell::Sleeve, keeper),     Cell(KitCell::ShirtSide, keeper)};
            chest[art::FaceBottom].skip = true;
            art::AddBlock(m, {0, 0, 0}, 0.32f, 0.19f, {0, 0.4f, 0}, 0.44f, 0.24f, chest);
            // Collar, neck, head, and hair over the top and back of the head.
            Block(m, {0, 0.385f, 0}, 0.2f, 0.16f, {0, 0.415f, 0}, 0.17f, 0.14f, Cell(KitCell::Trim, keeper), true,
                  false);
            Block(m, {0, 0.4f, 0}, 0.1f, 0.1f, {0, 0.47f, 0}, 0.095f, 0.095f, skinFace, false, false);
            Block(m, {0, 0.46f, 0.005f}, 0.19f, 0.2f, {0, 0.7f, 0}, 0.18f, 0.19f, skinFace, false, true);
            Block(m, {0, 0.665f, -0.008f}, 0.2f, 0.218f, {0, 0.735f, -0.01f}, 0.17f, 0.19f,
                  Cell(KitCell::White, keeper, hair), true, false);
            // Hair down the back of the head.
            Block(m, {0, 0.5f, -0.085f}, 0.196f, 0.05f, {0, 0.64f, -0.09f}, 0.2f, 0.05f,
                  Cell(KitCell::White, keeper, hair), false, true);
            // A nose, so the face reads which way it looks.
            Block(m, {0, 0.555f, 0.105f}, 0.035f, 0.03f, {0, 0.6f, 0.1f}, 0.03f, 0.02f, skinFace, true, true);
            break;
        }
        case HumanoidPart::UpperArmLeft:
        case HumanoidPart::UpperArmRight:
            if (keeper) {
                Block(m, {0, -kUpperArm, 0}, 0.09f, 0.09f, {0, 0.04f, 0}, 0.11f, 0.11f, Cell(KitCell::Sleeve, keeper));
            } else {
                Block(m, {0, -0.15f, 0}, 0.1f, 0.1f, {0, 0.04f, 0}, 0.11f, 0.11f, Cell(KitCell::Sleeve, keeper));
                Block(m, {0, -kUpperArm, 0}, 0.08f, 0.08f, {0, -0.15f, 0}, 0.085f, 0.085f, skinFace, true, false);
            }
            break;
        case HumanoidPart::LowerArmLeft:
        case HumanoidPart::LowerArmRight:
            if (keeper) {
                Block(m, {0, -0.22f, 0}, 0.08f, 0.08f, {0, 0.01f, 0}, 0.085f, 0.085f, Cell(KitCell::Sleeve, keeper),
                      false, false);
                Block(m, {0, -0.33f, 0.005f}, 0.1f, 0.065f, {0, -0.21f, 0}, 0.11f, 0.09f,
                      Cell(KitCell::Gloves, keeper));
            } else {
                Block(m, {0, -0.22f, 0}, 0.07f, 0.07f, {0, 0.01f, 0}, 0.08f, 0.08f, skinFace, false, false);
                Block(m, {0, -0.31f, 0.005f}, 0.07f, 0.045f, {0, -0.22f, 0}, 0.075f, 0.06f, skinFace);
            }
            break;
        case HumanoidPart::ThighLeft:
        case HumanoidPart::ThighRight:
            Block(m, {0, -0.2f, 0}, 0.15f, 0.16f, {0, 0.04f, 0}, 0.17f, 0.18f, Cell(KitCell::Shorts, keeper), false);
            Block(m, {0, -kThigh, 0.005f}, 0.11f, 0.12f, {0, -0.2f, 0}, 0.13f, 0.14f, skinFace, false, false);
            break;
        case HumanoidPart::ShinLeft:
        case HumanoidPart::ShinRight:
            Block(m, {0, -0.41f, 0}, 0.085f, 0.09f, {0, 0.02f, 0.005f}, 0.115f, 0.12f, Cell(KitCell::Socks, keeper),
                  false, false);
            // The boot reaches forward past the ankle.
            Block(m, {0, -0.5f, 0.045f}, 0.1f, 0.26f, {0, -0.405f, 0.02f}, 0.095f, 0.2f, Cell(KitCell::Boots, keeper));
            break;
    }
    return m;
}

std::shared_ptr<eng::Mesh> PartMesh(HumanoidPart part, bool keeper, int look, std::string& name) {
    name = std::string("humanoid/") + (keeper ? "keeper/" : "outfield/") + std::to_string(look) + "/" +
           kPartNames[static_cast<int>(part)];
    if (auto found = eng::MeshLibrary::Find(name)) return found;
    return eng::MeshLibrary::Add(name, BuildPart(part, keeper, look));
}

// Where each part hangs from its parent when standing, and which part that parent is.
struct Joint {
    HumanoidPart part;
    int parent;  // -1: the model's own object
    Vec3 at;
};

const Joint kJoints[HumanoidModel::PartCount] = {
    {HumanoidPart::Hips, -1, {0, kHipsHeight, 0}},
    {HumanoidPart::Torso, 0, {0, kWaistAbove, 0}},
    {HumanoidPart::UpperArmLeft, 1, {-kShoulderX, kShoulderY, 0}},
    {HumanoidPart::LowerArmLeft, 2, {0, -kUpperArm, 0}},
    {HumanoidPart::UpperArmRight, 1, {kShoulderX, kShoulderY, 0}},
    {HumanoidPart::LowerArmRight, 4, {0, -kUpperArm, 0}},
    {HumanoidPart::ThighLeft, 0, {-kHipJointX, kHipJointY, 0}},
    {HumanoidPart::ShinLeft, 6, {0, -kThigh, 0}},
    {HumanoidPart::ThighRight, 0, {kHipJointX, kHipJointY, 0}},
    {HumanoidPart::ShinRight, 8, {0, -kThigh, 0}},
};

float Ease(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

const char* HumanoidModel::KitMaterial(int team, bool highDetail) {
    if (team == 2) return highDetail ? "Team2KitHD" : "Team2Kit";
    return highDetail ? "Team1KitHD" : "Team1Kit";
}

const char* HumanoidModel::PartName(HumanoidPart part) { return kPartNames[static_cast<int>(part)]; }

eng::GameObject* HumanoidModel::Part(HumanoidPart part) const { return parts_[static_cast<size_t>(part)].Get(); }

void HumanoidModel::OnCreated() { Build(); }

void HumanoidModel::Build() {
    eng::GameObject& self = Owner();
    eng::World& world = self.GetWorld();
    const uint64_t id = self.Serial();
    const uint64_t mixed = (id * 2654435761u) >> 7;
    const int look = skinTone >= 0 ? skinTone % kLooks : static_cast<int>(mixed % kLooks);
    phase_ = static_cast<float>((id * 40503u) % 997u) / 997.0f;

    for (int i = 0; i < PartCount; ++i) {
        const Joint& j = kJoints[i];
        eng::GameObject* parent = j.parent < 0 ? &self : parts_[static_cast<size_t>(j.parent)].Get();
        eng::GameObject& part = world.CreateObject(kPartNames[i], parent);
        part.transform.SetLocalPosition(j.at);
        std::string meshName;
        PartMesh(j.part, keeper, look, meshName);
        part.AddComponent<eng::MeshFilter>().mesh = meshName;
        auto& r = part.AddComponent<eng::MeshRenderer>();
        // The blob under the player stands in for the body's shadow: ten flat shadows a player
        // would double the draws for little gain.
        r.castsShadow = false;
        parts_[static_cast<size_t>(i)] = &part;
    }
    RefreshMaterials();
    if (!self.GetComponent<eng::BlobShadow>()) {
        auto& blob = self.AddComponent<eng::BlobShadow>();
        blob.radius = 0.55f;
        blob.opacity = 0.45f;
    }
    shownClip_ = "reposo";
    shownTime_ = phase_;
    shown_ = art::PoseForClip(shownClip_, shownTime_);
    shownStale_ = false;
    ApplyPose(shown_);
}

void HumanoidModel::RefreshMaterials() {
    if (builtTeam_ == team && builtHighDetail_ == highDetail) return;
    builtTeam_ = team;
    builtHighDetail_ = highDetail;
    const char* material = KitMaterial(team, highDetail);
    for (auto& p : parts_)
        if (eng::GameObject* o = p.Get())
            if (auto* r = o->GetComponent<eng::MeshRenderer>()) r->material = material;
}

void HumanoidModel::ApplyPose(const HumanoidPose& p) { PoseParts(p, true); }

void HumanoidModel::PoseParts(const HumanoidPose& p, bool legs) {
    using art::SideLeft;
    using art::SideRight;
    auto set = [&](HumanoidPart part, const eng::Quat& q, const Vec3* at = nullptr) {
        eng::GameObject* o = Part(part);
        if (!o) return;
        o->transform.SetLocalRotation(q);
        if (at) o->transform.SetLocalPosition(*at);
    };
    const Vec3 hips = Vec3{0, kHipsHeight, 0} + p.offset;
    set(HumanoidPart::Hips, eng::Quat::Euler(p.root), &hips);
    set(HumanoidPart::Torso, eng::Quat::Euler(p.torso));
    // Outward on the left side is toward -x, so the left's sideways angles change sign.
    const HumanoidPart upper[2] = {HumanoidPart::UpperArmLeft, HumanoidPart::UpperArmRight};
    const HumanoidPart lower[2] = {HumanoidPart::LowerArmLeft, HumanoidPart::LowerArmRight};
    const HumanoidPart thigh[2] = {HumanoidPart::ThighLeft, HumanoidPart::ThighRight};
    const HumanoidPart shin[2] = {HumanoidPart::ShinLeft, HumanoidPart::ShinRight};
    for (int s : {SideLeft, SideRight}) {
        const float side = s == SideRight ? 1.0f : -1.0f;
        set(upper[s], eng::Quat::Euler(-p.shoulder[s].x, side * p.shoulder[s].y, side * p.shoulder[s].z));
        set(lower[s], eng::Quat::Euler(-p.elbow[s], 0, 0));
        if (!legs) continue;
        set(thigh[s], eng::Quat::Euler(-p.hip[s].x, side * p.hip[s].y, side * p.hip[s].z));
        set(shin[s], eng::Quat::Euler(p.knee[s], 0, 0));
    }
}

void HumanoidModel::OnLateFrame() { UpdatePose(eng::Time::DeltaTime()); }

const HumanoidPose& HumanoidModel::ShownPose() const {
    if (shownStale_) {
        const HumanoidPose target = art::PoseForClip(shownClip_, shownTime_);
        shown_ = blend_ < blendTime_ ? art::LerpPose(from_, target, Ease(blend_ / blendTime_)) : target;
        shownStale_ = false;
    }
    return shown_;
}

void HumanoidModel::UpdatePose(float dt) {
    RefreshMaterials();
    const auto* anim = anim_.Get(*this);
    const eng::AnimationState* current = anim ? anim->Current() : nullptr;
    // The clip's name stays put in the Animation for the length of this call.
    std::string_view clip = "reposo";
    float t = 0;
    // The clip shown already has a pose ("reposo" has one too), so only a new name is looked up.
    if (current && (current->name == shownClip_ || art::HasClipPose(current->name))) {
        clip = current->name;
        t = current->NormalizedTime();
        idleTime_ = 0;
    } else {
        // Nothing plays (a one-off clip has ended): stand at ease on our own clock.
        idleTime_ += dt;
        t = idleTime_ / 2.0f;
    }
    // Standing cycles start at a different point for every body.
    if (clip == "reposo" || clip == "portero_guardia_reposo") t += phase_;

    if (clip != shownClip_) {
        from_ = ShownPose();
        shownClip_ = clip;
        blend_ = 0;
        // Getting up from the grass takes longer than changing step.
        blendTime_ = 0.14f + 0.3f * std::min(1.0f, from_.offset.Length() / 0.8f);
    }
    shownTime_ = t;
    blend_ += dt;
    shownStale_ = true;
    const bool drawn = eng::EngineContext::Current().DrawsFrames();
    if (!keeper && !drawn) return;
    // Undrawn, a keeper's legs wait for the next drawn frame: only the arms lead to the hand.
    PoseParts(ShownPose(), drawn);
    if (keeper) PlaceHand();
}

// A keeper's "Hand" child follows the gloves, so a caught ball sits in them through the dive
// and the pick-up.
void HumanoidModel::PlaceHand() {
    eng::Transform& self = GetTransform();
    eng::Transform* hand = nullptr;
    for (eng::Transform* c : self.Children())
        if (c->Owner().tag == tags::Hand && c->Owner().IsAlive()) {
            hand = c;
            break;
        }
    eng::GameObject* left = Part(HumanoidPart::LowerArmLeft);
    eng::GameObject* right = Part(HumanoidPart::LowerArmRight);
    if (!hand || !left || !right) return;
    const Vec3 palm{0, -0.3f, 0.06f};
    const Vec3 mid = (left->transform.TransformPoint(palm) + right->transform.TransformPoint(palm)) * 0.5f;
    hand->SetLocalPosition(self.InverseTransformPoint(mid) + Vec3{0, 0, 0.08f});
}

void HumanoidModel::Describe(eng::TypeBuilder<HumanoidModel> type) {
    type.Field("team", &HumanoidModel::team)
        .Field("keeper", &HumanoidModel::keeper)
        .Field("highDetail", &HumanoidModel::highDetail)
        .Field("skinTone", &HumanoidModel::skinTone);
}

}  // namespace game
