// Movement, turning, clip and team-list helpers that the computer's three roles share; each role
// keeps its own decisions and numbers, these only do the arithmetic the same way for all of them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quat.h"

namespace game {

class BallScript;

// A direction shorter than this counts as none: the target sits on the player.
inline constexpr float TinyDirection = 0.00001f;
// A free ball is picked up, and a held one tackled, from closer than this.
inline constexpr float TouchDistance = 0.5f;
// A user player closer than this makes the holder look for a pass.
inline constexpr float OpponentNearDistance = 2.0f;
// At most one turn toward a movement target in this many seconds.
inline constexpr eng::Duration TurnInterval{0.3};
// The wind-up of every pass and shot, before the ball is struck.
inline constexpr float WindUp = 0.3f;
// A striker or midfielder that wins the ball by a tackle keeps it at least this long.
inline constexpr eng::Duration TackleHold{5.0};
// WaitForPass keeps a player from its support run, and from chasing a far ball, this long.
inline constexpr eng::Duration PassWait{1.0};
// Support offsets are dropped when the ball's z plus the offset would reach a touchline band.
inline constexpr float SideLimit = 37.0f;

// The clips of an outfield player.
namespace clips {
inline constexpr std::string_view Idle = "reposo";
inline constexpr std::string_view Run = "corriendo";
inline constexpr std::string_view Shot = "tiro";
inline constexpr std::string_view Pass = "pase";
inline constexpr std::string_view Tackle = "entrada";
inline constexpr std::string_view Backwards = "pasos_atras";
}  // namespace clips

// A missing animation component plays nothing and reports nothing playing.
inline bool Playing(const eng::Animation* anim, std::string_view clip) { return anim && anim->IsPlaying(clip); }
// Starting a clip that already plays leaves it running; any other clip of the object stops.
inline void Play(eng::Animation* anim, std::string_view clip) {
    if (anim) anim->Play(clip);
}

// Rotation about the vertical axis only, facing `to` from `from`; the identity when they share x
// and z.
eng::Quat Heading(const eng::Vec3& from, const eng::Vec3& to);
// Full three-dimensional look from `from` toward `to`; `fallback` when they coincide.
eng::Quat LookOr(const eng::Vec3& from, const eng::Vec3& to, const eng::Quat& fallback);
// One turn step: the spherical interpolation toward `goal` by the frame time × 100, so at frame
// times of 10 ms or more the turn completes at once.
void TurnStep(eng::Transform& t, const eng::Quat& goal);
// Runs along the player's own forward direction at factor × moveSpeed units per second.
void RunForward(eng::Transform& t, float factor, int moveSpeed);

// The support z: the ball's z plus the offset while that stays strictly inside the touchline band,
// else the ball's own z.
float SupportZ(float ballZ, int zOffset);

// The team-mate that takes the ball on, as `self` sees it: itself while it holds the ball, else
// the last in `team` whose distance to the ball is less than 1 more than the running candidate's.
eng::GameObject* Controllable(eng::GameObject& self, const std::vector<eng::Ref<eng::GameObject>>& team,
                              const eng::Vec3& ball, bool selfHasBall);

// A "who takes the ball on" answer, asked several times a frame by every player, kept within one
// frame hook of its owner (while the owner's team list cannot change) for as long as nothing
// else it reads can have changed: no transform written anywhere, nothing destroyed, and the same
// holder of the ball. Outside such a hook every question is worked out afresh.
class ControllableMemo {
public:
    class Scope {
    public:
        explicit Scope(const ControllableMemo& memo) : memo_(memo) {
            memo_.open_ = true;
            memo_.valid_ = false;
        }
        ~Scope() { memo_.open_ = false; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const ControllableMemo& memo_;
    };
    // Keeps answers until the scope ends.
    [[nodiscard]] Scope Keep() const { return Scope(*this); }

    template <class Compute>
    eng::GameObject* Get(const eng::GameObject* holder, Compute&& compute) const {
        if (!open_) return compute();
        const Key key{eng::Transform::AnyChangeCount(), eng::Object::DestroyCount(), holder};
        if (!valid_ || !(key == key_)) {
            answer_ = compute();
            key_ = key;
            valid_ = true;
        }
        return answer_;
    }

private:
    struct Key {
        uint64_t transforms = 0;
        uint64_t destroys = 0;
        const eng::GameObject* holder = nullptr;
        bool operator==(const Key&) const = default;
    };
    mutable Key key_;
    mutable eng::GameObject* answer_ = nullptr;
    mutable bool valid_ = false;
    mutable bool open_ = false;
};

// The pass receiver: the member of `team` (other than `self`) farthest ahead along `self`'s
// facing, with a projection above the running `best`, which the caller starts at -1 and may carry
// from one list into the next. Equal projections keep the earlier candidate.
eng::GameObject* FarthestAhead(const eng::GameObject& self, const std::vector<eng::Ref<eng::GameObject>>& team,
                               float& best, eng::GameObject* current);

// Every active object with `tag`, in the scene's order.
std::vector<eng::Ref<eng::GameObject>> FindTeam(eng::World& world, std::string_view tag);
// Some object of `others` is closer than OpponentNearDistance to `self`.
bool AnyWithin(const eng::Vec3& self, const std::vector<eng::Ref<eng::GameObject>>& others, float distance);

// `self` holds the ball.
bool Holds(const BallScript* ball, const eng::GameObject& self);
// The holder carries `self`'s name: the rules' test of "this team has the ball".
bool HolderSharesName(const BallScript* ball, const eng::GameObject& self);

// Any of the four restart flags (throw-ins and corners) is set.
bool RestartPending();
// Faces the ball with a full look and idles: what strikers and defenders do during a restart.
void StandForRestart(eng::Transform& t, const eng::Vec3& ball, eng::Animation* anim);

// Strikes the ball: it takes the kicker's rotation with its pitch reduced by `liftDegrees`
// (a positive lift points it further up), then gets `impulse` along its forward axis.
void StrikeBall(eng::GameObject& ball, const eng::Transform& kicker, float liftDegrees, float impulse);

}  // namespace game
