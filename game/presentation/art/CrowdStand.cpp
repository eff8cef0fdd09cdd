// Seating a stand's crowd and moving it with the clip that plays.
#include "game/presentation/art/CrowdStand.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "game/presentation/art/MeshKit.h"
#include "game/presentation/art/StadiumLayout.h"

namespace game {

namespace {

struct ClipStyle {
    const char* name;
    CrowdStand::MotionStyle style;
};

// Idle sways; the two applause clips hold the hands up and beat them at different rates; the
// celebrations jump, the third one slower and lower.
const ClipStyle kStyles[] = {
    {"idle", {0.08f, 0.6f}},       {"applause", {0.5f, 2.6f}},      {"applause2", {0.42f, 3.4f}},
    {"celebration", {1.0f, 1.6f}}, {"celebration2", {0.82f, 2.2f}}, {"celebration3", {0.66f, 1.1f}},
};

// Shirt colours of a mixed crowd.
const char* const kShirts[] = {"#c8102e", "#f4f4f4", "#1f4fb4", "#ffd200", "#2e8b57", "#1c1c1c", "#ff6a13",
                               "#6cace4", "#8a0f1d", "#9aa0a8", "#6a2c91", "#f28cb1", "#0a8f3c", "#e8d9b0"};
// The length of stand one block of figures covers, at most. Short enough that a block at the
// picture's edge draws few figures nobody sees, long enough that a stand in full view stays a
// handful of draws.
constexpr float kBlockLength = 25;

const char* const kSkins[] = {"#f3cfb0", "#e2b08a", "#c98f62", "#a8703f", "#7f5030", "#eac2a0"};

}  // namespace

CrowdStand::MotionStyle CrowdStand::StyleOf(std::string_view name) {
    for (const ClipStyle& s : kStyles)
        if (name == s.name) return s.style;
    return kStyles[0].style;
}

void CrowdStand::SetClip(std::string_view name) { clip = std::string(name); }

int CrowdStand::FigureCount() const {
    int count = 0;
    for (const Block& b : blocks_) count += static_cast<int>(b.bodies->instances.size());
    return count;
}

std::vector<const eng::InstancedMesh*> CrowdStand::Bodies() const {
    std::vector<const eng::InstancedMesh*> out;
    for (const Block& b : blocks_) out.push_back(b.bodies);
    return out;
}

void CrowdStand::OnCreated() { Fill(); }

void CrowdStand::Fill() {
    // The stand's first InstancedMesh names the figure and its material; the figures themselves
    // sit in blocks along the stand, each its own pair of batches, so the renderer leaves out the
    // blocks the camera does not see.
    auto* im = GetComponent<eng::InstancedMesh>();
    if (!im) {
        im = &Owner().AddComponent<eng::InstancedMesh>();
        im->material = "Crowd";
    }
    if (im->mesh.empty() || im->mesh == "figure") im->mesh = "crowd_figure";
    const stadium::StandShape& shape = stadium::StandByName(stand);
    art::Hash rnd(static_cast<uint32_t>(seed) * 7919u + 17u);
    std::vector<eng::InstancedMesh::Instance> figures;
    const float spacing = 0.75f;
    const int seats = static_cast<int>(shape.length / spacing);
    for (int row = 0; row < shape.rows; ++row) {
        const float y = stadium::StandRowHeight(shape, row);
        const float z = -(static_cast<float>(row) + 0.55f) * shape.rowDepth;
        // Fuller at the front, thinning out toward the back rows.
        const float fill = std::clamp(
            occupancy * (1.35f - 0.7f * static_cast<float>(row) / static_cast<float>(shape.rows)), 0.0f, 1.0f);
        for (int seat = 0; seat < seats; ++seat) {
            if (rnd.Unit() >= fill) continue;
            eng::InstancedMesh::Instance inst;
            const float x = -shape.length / 2 + (static_cast<float>(seat) + 0.5f) * spacing + rnd.Range(-0.12f, 0.12f);
            inst.position = {x, y, z + rnd.Range(-0.06f, 0.06f)};
            inst.yawDeg = rnd.Range(-14, 14);
            inst.scale = rnd.Range(0.9f, 1.08f);
            inst.color =
                art::Scale(art::Hex(kShirts[rnd.Below(static_cast<int>(std::size(kShirts)))]), rnd.Range(0.8f, 1.0f));
            inst.phase = rnd.Unit();
            figures.push_back(inst);
        }
    }
    im->instances.clear();
    im->MarkDirty();

    const int blockCount = std::max(1, static_cast<int>(std::ceil(shape.length / kBlockLength)));
    const float blockLength = shape.length / static_cast<float>(blockCount);
    // The blocks are further batches on the stand itself and on its one child "Heads" (the
    // heads, in skin colours, over the same places, moving in step): the stand makes no more
    // objects than that one, so every object made after it keeps its place in the world.
    eng::GameObject* headsObject = nullptr;
    for (eng::Transform* c : GetTransform().Children())
        if (c->Owner().name == "Heads") headsObject = &c->Owner();
    if (!headsObject) headsObject = &Owner().GetWorld().CreateObject("Heads", &Owner());
    while (static_cast<int>(blocks_.size()) < blockCount) {
        Block b;
        b.bodies = &Owner().AddComponent<eng::InstancedMesh>();
        b.heads = &headsObject->AddComponent<eng::InstancedMesh>();
        blocks_.push_back(b);
    }
    for (Block& b : blocks_) {
        b.bodies->mesh = im->mesh;
        b.bodies->material = b.heads->material = im->material;
        b.heads->mesh = "crowd_head";
        b.bodies->instances.clear();
        b.heads->instances.clear();
    }
    auto blockOf = [&](float x) {
        return std::clamp(static_cast<int>((x + shape.length / 2) / blockLength), 0, blockCount - 1);
    };
    for (const auto& f : figures) blocks_[static_cast<size_t>(blockOf(f.position.x))].bodies->instances.push_back(f);
    // Skin colours follow the figures in seating order, whichever block each is in.
    for (const auto& f : figures) {
        eng::InstancedMesh::Instance head = f;
        head.color = art::Hex(kSkins[rnd.Below(static_cast<int>(std::size(kSkins)))]);
        blocks_[static_cast<size_t>(blockOf(f.position.x))].heads->instances.push_back(head);
    }

    const MotionStyle s = StyleOf(clip);
    motion_ = s.motion;
    for (Block& b : blocks_) {
        b.bodies->MarkDirty();
        b.heads->MarkDirty();
    }
    Move(s.speed);
}

void CrowdStand::Move(float speed) {
    if (auto* im = GetComponent<eng::InstancedMesh>()) {
        im->motion = motion_;
        im->motionSpeed = speed;
    }
    for (Block& b : blocks_)
        for (eng::InstancedMesh* batch : {b.bodies, b.heads}) {
            batch->motion = motion_;
            batch->motionSpeed = speed;
        }
}

void CrowdStand::OnFrame() {
    // An Animation on the stand (a crowd behaviour plays its clips there) picks the clip.
    if (const auto* anim = GetComponent<eng::Animation>())
        if (const eng::AnimationState* current = anim->Current())
            if (current->name != clip) clip = current->name;
    const MotionStyle s = StyleOf(clip);
    const float k = std::min(1.0f, eng::Time::DeltaTime() * 3);
    motion_ += (s.motion - motion_) * k;
    Move(s.speed);
}

void CrowdStand::Describe(eng::TypeBuilder<CrowdStand> type) {
    type.Field("stand", &CrowdStand::stand)
        .Field("occupancy", &CrowdStand::occupancy)
        .Field("seed", &CrowdStand::seed)
        .Field("clip", &CrowdStand::clip);
}

}  // namespace game
