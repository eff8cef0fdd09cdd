// The restarts' shared moves, roles and pass button.
#include "game/restarts/RestartLineup.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Interface.h"
#include "game/core/GameManager.h"
#include "game/presentation/ButtonArt.h"

namespace game {

using eng::Vec3;

// Gives the throw-in and corner handlers their common pieces: the pending flags read from
// GameManager, the roles, the lining-up moves and the pass button. A role is an index into the
// Roles array, and ThrowInLineUp uses it to place a supporter, leave a player standing by, or tell
// the caller that it is the thrower. The only state kept here is the last ball and time in
// ClaimLineCall. The button's rectangle and pressed flag belong to the caller, which runs
// SetUpPassButton before it reads touches or draws.
bool ThrowInPending() {
    const GameManager& m = GameManager::SharedObject();
    return m.OpponentMadeFoul || m.PlayerMadeFoul;
}

bool CornerPending() {
    const GameManager& m = GameManager::SharedObject();
    return m.PlayerGotCornerKick || m.OpponentGotCornerKick;
}

namespace {
// The ball a line volume last took, and the game time of that physics step; process-wide, kept
// until the next call. Until a first call the ball is absent, so no step matches.
eng::Ref<eng::GameObject> lastCalledBall;
eng::Instant lastLineCall;
}  // namespace

bool ClaimLineCall(const eng::GameObject& ball) {
    const eng::Instant now = eng::Time::Stamp();
    // Both must match to refuse the call: another ball in the same step, or the same ball in a
    // later step, is a fresh call and replaces the record.
    if (now == lastLineCall && lastCalledBall.Get() == &ball) return false;
    lastLineCall = now;
    lastCalledBall = &ball;
    return true;
}

// The sign of z tells the touchline: with by = 6, z = 37.5 gives 31.5 and z = -37.5 gives -31.5. A
// z of exactly 0 counts as the positive side.
float Infield(float z, float by) { return z < 0 ? z + by : z - by; }

// A throw at x = 50 with an offset of 8 along the line would give 58, which is cut to 53.
Vec3 Spot(float x, float z) { return {eng::math::Clamp(x, -SpotLimitX, SpotLimitX), 0, z}; }

Roles FirstFour(const std::vector<eng::Ref<eng::GameObject>>& players) {
    Roles roles{};
    for (size_t i = 0; i < roles.size() && i < players.size(); ++i) roles[i] = players[i];
    return roles;
}

int RoleOf(const eng::GameObject& self, const Roles& roles) {
    for (size_t i = 0; i < roles.size(); ++i)
        if (roles[i].Get() == &self) return static_cast<int>(i);
    return -1;
}

eng::Ref<eng::GameObject> AnySupporter(const Roles& roles) {
    // The 1 keeps player1, who takes the restart, out of the draw. With fewer than four players
    // the chosen role may be an empty reference.
    return roles[static_cast<size_t>(1 + eng::Random::Range(0, 3))];
}

// The height difference is dropped so the player turns without leaning. The limit is a squared
// length, so it means closer than 0.0001 units, where there is no direction to look in.
void FaceFlat(eng::Transform& t, const Vec3& target) {
    Vec3 d = target - t.Position();
    d.y = 0;
    // Standing on the spot itself: keep the heading it has.
    if (d.SqrLength() < 1e-8f) return;
    t.SetRotation(eng::Quat::LookRotation(d));
}

void LineUp(eng::GameObject& player, const Vec3& spot, const Vec3& restartAt) {
    player.transform.SetPosition(spot);
    StandBy(player, restartAt);
}

void StandBy(eng::GameObject& player, const Vec3& restartAt) {
    FaceFlat(player.transform, restartAt);
    Play(player, Idle);
}

bool ThrowInLineUp(eng::GameObject& self, const Roles& roles, const Vec3& throwAt, bool ourThrow,
                   const ThrowInSpots& spots) {
    const int role = RoleOf(self, roles);
    if (role == 0 && ourThrow) return true;
    // Catches a fifth or later player (-1) and player1 when the other side throws (0), so role - 1
    // below stays within the three offsets.
    if (role < 1) {
        StandBy(self, throwAt);
        return false;
    }
    // For the user's throw at (20, 0, 37.5), player3 has role 2 and takes throwing[1] = {8, 8},
    // which puts it at (28, 0, 29.5).
    const ThrowInSpots::Offset& o = (ourThrow ? spots.throwing : spots.defending)[role - 1];
    LineUp(self, Spot(throwAt.x + o.along, Infield(throwAt.z, o.infield)), throwAt);
    return false;
}

// Lining up calls this frame after frame; starting a running clip again each time would hold it at
// its beginning.
void Play(eng::GameObject& o, std::string_view clip) {
    if (eng::Animation* a = o.GetComponent<eng::Animation>())
        if (!a->IsPlaying(clip)) a->Play(clip);
}

bool Playing(const eng::GameObject& o, std::string_view clip) {
    const eng::Animation* a = o.GetComponent<eng::Animation>();
    return a && a->IsPlaying(clip);
}

void SetBehaviourEnabled(eng::GameObject& o, std::string_view type, bool enabled) {
    // The cast gives null both for a missing component and for one that is not a Behaviour, and
    // then nothing is switched.
    if (auto* b = dynamic_cast<eng::Behaviour*>(o.GetComponentByName(type))) b->SetEnabled(enabled);
}

bool BehaviourEnabled(const eng::GameObject& o, std::string_view type) {
    const auto* b = dynamic_cast<const eng::Behaviour*>(o.GetComponentByName(type));
    return b && b->Enabled();
}

eng::GameObject* FindAnyByName(eng::World& world, std::string_view name) {
    for (const auto& o : world.Objects())
        if (o->IsAlive() && o->name == name) return o.get();
    return nullptr;
}

eng::Rect PassButtonRect(int w, int h) {
    const float W = static_cast<float>(w), H = static_cast<float>(h);
    // The layout is measured on a screen 640 high and scales with height alone, so the button
    // stays square at any width. On 1280 x 720, u is 1.125 and the rectangle starts at (1111.25,
    // 405) with sides of 123.75.
    const float u = H / 640.0f;
    return {W - 150 * u, H - 150 * u - 130 * u, 110 * u, 110 * u};
}

void RegisterPassButtonArt() {
    // The normal texture stands for the pair, since both are added together; later handlers stop
    // here instead of painting again.
    if (eng::TextureLibrary::Find(PassButtonTexture)) return;
    // The match's own Pass button, with its label painted in: nothing writes over this one.
    eng::TextureLibrary::Add(PassButtonTexture, PaintActionButton(ButtonIcon::Pass, "PASS"));
    eng::TextureLibrary::Add(PassButtonPressedTexture, PaintActionButton(ButtonIcon::Pass, "PASS", true));
}

void SetUpPassButton(eng::Rect& rect, std::string& normal, std::string& held) {
    rect = PassButtonRect(eng::Screen::Width(), eng::Screen::Height());
    if (normal.empty()) normal = PassButtonTexture;
    if (held.empty()) held = PassButtonPressedTexture;
    RegisterPassButtonArt();
}

bool PassButtonReleased(const eng::Rect& rect, bool& pressed, bool canRelease) {
    const float h = static_cast<float>(eng::Screen::Height());
    for (int i = 0; i < eng::Input::TouchCount(); ++i) {
        const eng::Touch touch = eng::Input::GetTouch(i);
        if (touch.phase == eng::TouchPhase::Cancelled) continue;
        const bool ended = touch.phase == eng::TouchPhase::Ended;
        // Touches count y from the bottom and the rectangle from the top, hence the flip. A finger
        // that slides in from outside presses the button as well.
        if (rect.Contains({touch.position.x, h - touch.position.y}) && !ended) {
            pressed = true;
        } else if (ended && pressed && canRelease) {
            pressed = false;
            return true;
        }
    }
    return false;
}

void DrawPassButton(const eng::Rect& rect, bool pressed, const std::string& normal, const std::string& held) {
    eng::Gui::DrawTexture(rect, pressed ? held : normal);
}

}  // namespace game
