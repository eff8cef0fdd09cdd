// Checking every object's position after each frame.
#include "tools/report/PositionWatch.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace {

std::string PathOf(const eng::GameObject& o) {
    std::string path = o.name;
    for (const eng::Transform* t = o.transform.Parent(); t; t = t->Parent()) path = t->Owner().name + "/" + path;
    return path;
}

}  // namespace

bool PositionWatch::InWorld(const eng::Vec3& p) {
    return std::fabs(p.x) <= WorldHalfExtent && std::fabs(p.y) <= WorldHalfExtent && std::fabs(p.z) <= WorldHalfExtent;
}

void PositionWatch::Sample(const eng::World& world, float now) {
    bool any = false;
    for (const auto& o : world.Objects()) {
        if (!o->IsAlive()) continue;
        const eng::Vec3 p = o->transform.Position();
        if (InWorld(p)) {
            const float far = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
            if (far > figures_.farthest) {
                figures_.farthest = far;
                figures_.farthestObject = PathOf(*o);
            }
            continue;
        }
        any = true;
        const uint64_t handle = static_cast<uint64_t>(o->HandleSlot()) << 32 | o->HandleGeneration();
        if (!flagged_.insert(handle).second) continue;
        ++figures_.objects;
        if (figures_.first.size() < KeptExamples) figures_.first.push_back({PathOf(*o), eng::Scenes::ActiveName(), p, now});
    }
    if (any) ++figures_.frames;
}
