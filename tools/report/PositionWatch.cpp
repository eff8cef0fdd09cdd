// Checking every object's position after each frame.
#include "tools/report/PositionWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace {

// Climbs from the object to its root, putting each owner's name in front, so a Ball under Pitch
// under Match gives "Match/Pitch/Ball". The path only labels an object in the figures; Check tells
// objects apart by handle.
std::string PathOf(const eng::GameObject& o) {
    std::string path = o.name;
    for (const eng::Transform* t = o.transform.Parent(); t; t = t->Parent()) path = t->Owner().name + "/" + path;
    return path;
}

eng::Vec3 Mul(const eng::Vec3& a, const eng::Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

bool PositionWatch::InWorld(const eng::Vec3& p) {
    return std::fabs(p.x) <= WorldHalfExtent && std::fabs(p.y) <= WorldHalfExtent && std::fabs(p.z) <= WorldHalfExtent;
}

void PositionWatch::Sample(const eng::World& world, float now) {
    sawBad_ = false;
    now_ = now;
    // Each tree once from its root down, carrying the parent's world pose: asking every object
    // for its world position would work out its ancestors again for each of thousands of crowd
    // figures.
    for (const auto& o : world.Objects())
        if (!o->transform.Parent()) Walk(o->transform, nullptr);
    // Counts the frame once, however many objects Check found out in it.
    if (sawBad_) ++figures_.frames;
}

void PositionWatch::Walk(const eng::Transform& t, const Pose* parent) {
    Pose pose{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    if (parent) {
        // The offset is scaled, then turned, then moved: under an unturned parent at x = 10 with
        // scale 2, a child at local x = 3 lands at 16.
        pose.at = parent->at + parent->turn * Mul(parent->scale, pose.at);
        pose.turn = parent->turn * pose.turn;
        pose.scale = Mul(parent->scale, pose.scale);
    }
    const eng::GameObject& o = t.Owner();
    // A dead object is not checked, but its children are still walked with its pose.
    if (o.IsAlive()) Check(o, pose.at);
    for (const eng::Transform* child : t.Children()) Walk(*child, &pose);
}

void PositionWatch::Check(const eng::GameObject& o, const eng::Vec3& p) {
    if (InWorld(p)) {
        const float far = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        if (far > figures_.farthest) {
            figures_.farthest = far;
            figures_.farthestObject = PathOf(o);
        }
        return;
    }
    // Set before the duplicate test, so an object flagged long ago still marks every later frame
    // it spends outside.
    sawBad_ = true;
    // Slot in the upper half, generation in the lower: slot 3, generation 2 gives 0x300000002. The
    // cast comes first because a 32-bit value cannot be shifted by 32.
    const uint64_t handle = static_cast<uint64_t>(o.HandleSlot()) << 32 | o.HandleGeneration();
    if (!flagged_.insert(handle).second) return;
    ++figures_.objects;
    if (figures_.first.size() < KeptExamples) figures_.first.push_back({PathOf(o), eng::Scenes::ActiveName(), p, now_});
}
