// Watches every object of the world, in every scene, for a position that is not a number or that
// lies outside the world: the mark of a broken simulation (a division by zero, a kick that sent
// something flying). A NaN fails every comparison, so the test is written to let nothing but a
// finite, near position pass. The match report keeps one.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {
class GameObject;
class Transform;
class World;
}  // namespace eng

class PositionWatch {
public:
    // An object farther than this from the centre along any axis has left the world: the farthest
    // scenery (the stands behind the touchlines) stands 70 from it.
    static constexpr float WorldHalfExtent = 500.0f;
    // The flagged objects kept by name, in the order first seen; the rest are only counted.
    static constexpr size_t KeptExamples = 8;

    struct Bad {
        // The object's path of names from its root, the scene in view, where it was and when.
        std::string object;
        std::string scene;
        eng::Vec3 at;
        float time = 0;
    };
    struct Figures {
        // Objects seen with a bad position (each once), and frames in which any was seen.
        int objects = 0;
        int frames = 0;
        std::vector<Bad> first;
        // The farthest any good position got from the centre along one axis, and whose it was.
        float farthest = 0;
        std::string farthestObject;
    };

    // True for a finite position within the world (false for a NaN or an infinity anywhere).
    static bool InWorld(const eng::Vec3& p);

    // After each frame: every live object of the world as the frame left it.
    void Sample(const eng::World& world, float now);
    const Figures& Summary() const { return figures_; }

private:
    // A world pose handed down from parent to child.
    struct Pose {
        eng::Vec3 at;
        eng::Quat turn;
        eng::Vec3 scale;
    };
    void Walk(const eng::Transform& t, const Pose* parent);
    void Check(const eng::GameObject& o, const eng::Vec3& at);

    Figures figures_;
    // Within one sample: its time, and whether any object was out.
    float now_ = 0;
    bool sawBad_ = false;
    // Flagged objects by handle (slot and generation), so each counts once and a new object made
    // in a freed slot counts anew.
    std::unordered_set<uint64_t> flagged_;
};
