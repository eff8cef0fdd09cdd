// Position, rotation and scale of a game object, and its place in the parent/child hierarchy.
// Values are stored relative to the parent; world values are computed on the first read after a
// change to the object or any ancestor, and kept until the next one.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quat.h"

namespace eng {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return *owner_; }

    Vec3 Position() const {
        if (!parent_) return localPosition_;
        if (worldStale_) Refresh();
        return worldPosition_;
    }
    void SetPosition(const Vec3& p);
    Quat Rotation() const {
        if (!parent_) return localRotation_;
        if (worldStale_) Refresh();
        return worldRotation_;
    }
    // Rotations are normalised on every assignment, so a hand-written quaternion never skews.
    void SetRotation(const Quat& q);
    Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vec3& deg) { SetRotation(Quat::Euler(deg)); }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p);
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vec3& deg) { SetLocalRotation(Quat::Euler(deg)); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s);
    // Product of the scales up the hierarchy (no shear).
    Vec3 LossyScale() const {
        if (!parent_) return localScale_;
        if (worldStale_) Refresh();
        return worldScale_;
    }

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }

    // Moves by `delta`, read along the object's own axes (Self) or the world's.
    void Translate(const Vec3& delta, Space space = Space::Self);
    // Turns by Euler angles in degrees about the object's own axes (Self) or the world's.
    void Rotate(const Vec3& eulerDeg, Space space = Space::Self);
    // Turns about `axis` through `point` by `deg` degrees, moving and turning the object.
    void RotateAround(const Vec3& point, const Vec3& axis, float deg);
    // Faces `target` with up as close to world up as possible.
    void LookAt(const Vec3& target);

    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return Rotation() * local; }

    Transform* Parent() const { return parent_; }
    // Re-parents; with keepWorld the world pose stays where it is.
    void SetParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& Children() const { return children_; }
    // A descendant by a "Child/Grandchild" path of names, or null.
    Transform* Find(std::string_view path) const;

    // Bumped by every write; lets the physics tell a game teleport from its own write-back.
    unsigned ChangeCount() const { return changeCount_; }
    // Bumped by every write to any transform: an answer worked out from world poses stays right
    // while this and everything else it read stay the same.
    static uint64_t AnyChangeCount() { return anyChangeCount_; }

private:
    // Every write goes through here: its own world pose and every descendant's are stale from now.
    void Touch() {
        ++changeCount_;
        ++anyChangeCount_;
        Invalidate();
    }
    // Marks this object's world pose and its descendants' stale. A stale object's descendants are
    // always stale too (a pose is only ever refreshed after its parent's), so the walk stops at
    // the first one that already is.
    void Invalidate();
    // Brings the kept world pose up to date, parents first.
    void Refresh() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    unsigned changeCount_ = 0;
    // For the process: transforms of every world count.
    static inline uint64_t anyChangeCount_ = 0;
    // The world pose as of the last refresh, by exactly the arithmetic a walk up the parents does.
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_ = Vec3::One();
    mutable bool worldStale_ = true;
};

}  // namespace eng
