// What the throw-in and corner components share: the pitch's lines, the restart flags, the four
// roles a side's players take, the lining-up moves, and the on-screen pass button that releases
// the user's throw or corner.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "game/ai/AiSteering.h"

namespace eng {
class World;
}

namespace game {

// The field of play: goal lines at x = +-GoalLineX, touchlines at z = +-TouchlineZ. A corner is
// taken from (+-GoalLineX, 0, +-CornerSpotZ), the kicker standing at z = +-CornerKickerZ.
inline constexpr float GoalLineX = 55.0f;
inline constexpr float TouchlineZ = 37.5f;
inline constexpr float CornerSpotZ = 37.3f;
inline constexpr float CornerKickerZ = 39.0f;
// Lining-up spots never go further out than this along the pitch, so a throw-in taken next to a
// corner flag leaves nobody standing beyond the goal line.
inline constexpr float SpotLimitX = 53.0f;

// The clip names the restarts play.
inline constexpr const char* Idle = "reposo";
inline constexpr const char* ThrowClip = "saque_banda";
inline constexpr const char* KickClip = "saque_esquina";

bool ThrowInPending();
bool CornerPending();

// The touchline and corner volumes meet, at the corner flags: a ball that goes out across both
// in one physics step is dealt with by the first volume that sees it, and this tells the second
// to leave it. True for the first call for that ball in a step.
bool ClaimLineCall(const eng::GameObject& ball);

// z moved `by` units toward the middle of the pitch from the touchline that z lies on.
float Infield(float z, float by);
// A lining-up spot on the ground, kept inside the goal lines.
eng::Vec3 Spot(float x, float z);

// The first four objects of a side, in the engine's order: player1 (the one who takes the
// restart) to player4. Fewer than four leaves the rest empty.
using Roles = std::array<eng::Ref<eng::GameObject>, 4>;
Roles FirstFour(const std::vector<eng::Ref<eng::GameObject>>& players);
// 0 for player1 ... 3 for player4; -1 for a fifth or later player.
int RoleOf(const eng::GameObject& self, const Roles& roles);
// One of player2 to player4, alike: whom the computer's throw or corner goes to.
eng::Ref<eng::GameObject> AnySupporter(const Roles& roles);

// Turns about the vertical axis only, to face `target`.
void FaceFlat(eng::Transform& t, const eng::Vec3& target);
// A supporting player's frame while a restart is pending: onto its spot, facing the restart, idle.
void LineUp(eng::GameObject& player, const eng::Vec3& spot, const eng::Vec3& restartAt);
// A player without a spot of its own: it only faces the restart and idles.
void StandBy(eng::GameObject& player, const eng::Vec3& restartAt);

// Where a side's player2 to player4 stand at a throw-in: so far along the touchline from the
// throw (toward +x) and so far into the pitch, when this side throws and when the other does.
struct ThrowInSpots {
    struct Offset {
        float along, infield;
    };
    std::array<Offset, 3> throwing, defending;
};
// One throw-in frame of `self`: player2 to player4 line up on their spots and the rest stand by.
// True when `self` is this side's thrower (player1 and this side throws): the caller throws.
bool ThrowInLineUp(eng::GameObject& self, const Roles& roles, const eng::Vec3& throwAt, bool ourThrow,
                   const ThrowInSpots& spots);
// Plays a clip unless it already plays; nothing without an Animation.
void Play(eng::GameObject& o, std::string_view clip);
bool Playing(const eng::GameObject& o, std::string_view clip);
// A sibling behaviour by its registered type name: switched, or read (false when absent).
void SetBehaviourEnabled(eng::GameObject& o, std::string_view type, bool enabled);
bool BehaviourEnabled(const eng::GameObject& o, std::string_view type);
// Any object of the world with this name, active or not (the corner camera waits switched off).
eng::GameObject* FindAnyByName(eng::World& world, std::string_view name);

// The pass button of the user's throw-in and corner: its place on a w x h screen (top-left
// origin), the textures it is drawn with, and the touch handling that reports a release.
eng::Rect PassButtonRect(int w, int h);
inline constexpr const char* PassButtonTexture = "restart_pass";
inline constexpr const char* PassButtonPressedTexture = "restart_pass_pressed";
// Paints the two pass-button textures into the texture library, once per run.
void RegisterPassButtonArt();
// A user's handler's button before its first frame: its place on the screen as it is now, the
// textures it is drawn with where the scene left them empty, and those textures painted.
void SetUpPassButton(eng::Rect& rect, std::string& normal, std::string& held);
// Goes through this frame's touches: a live touch inside the rectangle holds the button; a touch
// that ends anywhere while it is held lets it go, and then this returns true (once).
// While `canRelease` is false (the restart is already under way) a release leaves the button held.
bool PassButtonReleased(const eng::Rect& rect, bool& pressed, bool canRelease = true);
void DrawPassButton(const eng::Rect& rect, bool pressed, const std::string& normal, const std::string& held);

}  // namespace game
