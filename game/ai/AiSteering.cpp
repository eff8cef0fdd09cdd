// The arithmetic that the computer's strikers, midfielders and defenders share.
#include "game/ai/AiSteering.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"

namespace game {

using eng::Quat;
using eng::Vec3;

// Stateless arithmetic: callers pass positions, team lists and the ball, and get back a rotation,
// a z or a player, or have a transform changed in place. Only the restart test reads the shared
// match state. A strike needs the ball freed first, because the frame code of a held ball stops
// its body again.
Quat Heading(const Vec3& from, const Vec3& to) {
    Vec3 flat{to.x - from.x, 0, to.z - from.z};
    return Quat::LookRotation(flat);
}

Quat LookOr(const Vec3& from, const Vec3& to, const Quat& fallback) {
    Vec3 d = to - from;
    if (d.Length() < TinyDirection) return fallback;
    return Quat::LookRotation(d);
}

void TurnStep(eng::Transform& t, const Quat& goal) {
    // The cap keeps a long frame from overshooting: 4 ms turns 0.4 of the remaining way, while 50
    // ms would give 5 and is cut to 1.
    t.SetRotation(Quat::Slerp(t.Rotation(), goal, std::min(1.0f, eng::Time::DeltaTime() * 100.0f)));
}

void RunForward(eng::Transform& t, float factor, int moveSpeed) {
    t.Translate(Vec3::Forward() * (factor * static_cast<float>(moveSpeed) * eng::Time::DeltaTime()));
}

float SupportZ(float ballZ, int zOffset) {
    float z = ballZ + static_cast<float>(zOffset);
    // Both limits are strict: a ball at 30 with offset 7 reaches 37, so the offset is dropped and
    // 30 comes back.
    return (z > -SideLimit && z < SideLimit) ? z : ballZ;
}

eng::GameObject* Controllable(eng::GameObject& self, const std::vector<eng::Ref<eng::GameObject>>& team,
                              const Vec3& ball, bool selfHasBall) {
    if (selfHasBall) return &self;
    eng::GameObject* candidate = &self;
    float candidateDistance = eng::Distance(self.transform.Position(), ball);
    for (const auto& ref : team) {
        eng::GameObject* mate = ref.Get();
        if (!mate) continue;
        float d = eng::Distance(mate->transform.Position(), ball);
        // Less than 1 farther is close enough: near-ties go to the later player in the list.
        if (d - candidateDistance < 1.0f) {
            candidate = mate;
            // The distance moves with the candidate, so list order matters: from 10, mates at 10.9
            // and then 11.8 each pass by 0.9, and the last one is returned.
            candidateDistance = d;
        }
    }
    return candidate;
}

eng::GameObject* FarthestAhead(const eng::GameObject& self, const std::vector<eng::Ref<eng::GameObject>>& team,
                               float& best, eng::GameObject* current) {
    const Vec3 at = self.transform.Position();
    const Vec3 facing = self.transform.Forward();
    for (const auto& ref : team) {
        eng::GameObject* mate = ref.Get();
        if (!mate || mate == &self) continue;
        float projection = eng::Dot(mate->transform.Position() - at, facing);
        // Only the distance along the facing counts: a mate 3 ahead and 4 aside scores 3. When
        // nobody beats `best`, the caller's `current` comes back unchanged, which lets a second
        // list continue the search.
        if (projection > best) {
            best = projection;
            current = mate;
        }
    }
    return current;
}

std::vector<eng::Ref<eng::GameObject>> FindTeam(eng::World& world, std::string_view tag) {
    std::vector<eng::Ref<eng::GameObject>> out;
    for (eng::GameObject* o : world.FindAllWithTag(tag)) out.emplace_back(o);
    return out;
}

bool AnyWithin(const Vec3& self, const std::vector<eng::Ref<eng::GameObject>>& others, float distance) {
    return std::any_of(others.begin(), others.end(), [&](const eng::Ref<eng::GameObject>& o) {
        // Empty references are skipped, and the limit is strict: at distance 2, an object exactly
        // 2 away does not count.
        return o && eng::Distance(o->transform.Position(), self) < distance;
    });
}

bool RestartPending() {
    const GameManager& m = GameManager::SharedObject();
    return m.OpponentMadeFoul || m.PlayerMadeFoul || m.PlayerGotCornerKick || m.OpponentGotCornerKick;
}

void StandForRestart(eng::Transform& t, const Vec3& ball, eng::Animation* anim) {
    // Passing the current rotation as the fallback leaves the player's facing alone when the ball
    // sits on it.
    t.SetRotation(LookOr(t.Position(), ball, t.Rotation()));
    Play(anim, clips::Idle);
}

void StrikeBall(eng::GameObject& ball, const eng::Transform& kicker, float liftDegrees, float impulse) {
    Vec3 e = kicker.EulerAngles();
    // A pitch of 5 with a lift of 20 becomes -15. This must come before the impulse, which reads
    // the ball's new forward axis.
    ball.transform.SetEulerAngles({e.x - liftDegrees, e.y, e.z});
    if (eng::Rigidbody* body = ball.GetComponent<eng::Rigidbody>())
        body->AddForce(ball.transform.Forward() * impulse, eng::ForceMode::Impulse);
}

bool Holds(const BallScript* ball, const eng::GameObject& self) { return ball && ball->ownerPlayer == &self; }

bool HolderSharesName(const BallScript* ball, const eng::GameObject& self) {
    if (!ball) return false;
    const eng::GameObject* holder = ball->ownerPlayer.Get();
    // Names are compared, not objects, so a holder other than `self` counts when it has the same
    // name; a free ball gives false.
    return holder && holder->name == self.name;
}

}  // namespace game
