// The computer's throw-in: its line-up spots, the thrower on the spot, and the pick of a target.
#include "game/restarts/OpponentFoulHandler.h"

#include "game/ai/AI_MidfielderScript.h"
#include "game/core/GameManager.h"
#include "game/core/Tags.h"

namespace game {

using eng::Vec3;
namespace {

// The computer's players 2 to 4: at its own throw level with the thrower and 6 either side, 6 and
// 4 into the pitch; at the user's, 3 behind and 5 either side, 4 in.
constexpr ThrowInSpots Spots{{{{0, 6}, {6, 4}, {-6, 4}}}, {{{-3, 4}, {5, 4}, {-5, 4}}}};

}  // namespace

OpponentFoulHandler::OpponentFoulHandler()
    : ThrowInHandler(Rules{tags::AIMidfielder, &GameManager::PlayerMadeFoul, false, Spots}) {}

void OpponentFoulHandler::OnFirstFrame() {
    playerScript = GetComponent<AI_MidfielderScript>();
    ThrowInHandler::OnFirstFrame();
}

eng::Behaviour* OpponentFoulHandler::SidePlayer() const { return playerScript.Get(); }

void OpponentFoulHandler::Holding() {
    eng::Transform& t = GetTransform();
    const Vec3 at = GameManager::SharedObject().foulPosition;
    if (eng::Distance(t.Position(), at) > OnTheSpot) t.SetPosition(at);
    StartSequence(ThrowTheBall());
}

eng::Ref<eng::GameObject> OpponentFoulHandler::ThrowTarget() {
    return AnySupporter({player1, player2, player3, player4});
}

}  // namespace game
