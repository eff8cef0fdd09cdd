// Hierarchy maths for Transform.
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
Vec3 Mul(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// A zero divisor counts as 1, which avoids infinities under a flattened scale: (4, 5, 6) over (2,
// 0, 1) gives (2, 5, 6).
Vec3 Div(const Vec3& a, const Vec3& b) {
    auto safe = [](float v) { return v == 0 ? 1.0f : v; };
    return {a.x / safe(b.x), a.y / safe(b.y), a.z / safe(b.z)};
}
}  // namespace

void Transform::Invalidate() {
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* c : children_) c->Invalidate();
}

void Transform::Refresh() const {
    if (!worldStale_) return;
    if (parent_) {
        // Climbs until it meets a fresh ancestor or the root, so the parent's kept values can be
        // read directly below. With an unrotated parent at (10, 0, 0) of scale 2, local (1, 0, 0)
        // lands at (12, 0, 0).
        parent_->Refresh();
        // The parent's TransformPoint, Rotation and LossyScale of the local values.
        worldPosition_ = parent_->worldPosition_ + parent_->worldRotation_ * Mul(parent_->worldScale_, localPosition_);
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ = Mul(parent_->worldScale_, localScale_);
    } else {
        worldPosition_ = localPosition_;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

void Transform::SetPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

// World rotation is parent times local, so the parent's inverse goes on the left to solve for the
// local part.
void Transform::SetRotation(const Quat& q) {
    Quat n = q.Normalized();
    localRotation_ = parent_ ? (parent_->Rotation().Inverse() * n).Normalized() : n;
    Touch();
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    Touch();
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = q.Normalized();
    Touch();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    Touch();
}

// A Self delta is rotated but not scaled, so its length stays in world units.
void Transform::Translate(const Vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? Rotation() * delta : delta));
}

void Transform::Rotate(const Vec3& eulerDeg, Space space) {
    Quat r = Quat::Euler(eulerDeg);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetRotation(space == Space::Self ? Rotation() * r : r * Rotation());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float deg) {
    Quat r = Quat::AngleAxis(deg, axis);
    SetPosition(point + r * (Position() - point));
    SetRotation(r * Rotation());
}

void Transform::LookAt(const Vec3& target) { SetRotation(Quat::LookRotation(target - Position())); }

Vec3 Transform::TransformPoint(const Vec3& local) const {
    Refresh();
    return worldPosition_ + worldRotation_ * Mul(worldScale_, local);
}

// Undoes TransformPoint in reverse order: translation, then rotation, then scale.
Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    Refresh();
    return Div(worldRotation_.Inverse() * (world - worldPosition_), worldScale_);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    // Read before relinking, because both getters go through `parent_`.
    Vec3 pos = Position();
    Quat rot = Rotation();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_->ForgetActivity();
    // Only position and rotation are preserved. The local scale is left alone, so the world scale
    // follows the new parent.
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
    }
    // Without keepWorld nothing above has marked the world pose stale. With it, ChangeCount rises
    // by 3 in all: one for each setter and one here.
    Touch();
}

// An empty path returns this transform. At each level the first child with a matching name is
// taken, with no return to a later namesake: if the first "Arm" has no "Hand", "Arm/Hand" is null
// even when a second "Arm" has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->Owner().name == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        // A trailing slash leaves an empty rest, so "Arm/" finds the same child as "Arm".
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

}  // namespace eng
