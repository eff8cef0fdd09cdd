// The corner kicker, the corner camera and the kick.
#include "game/restarts/CornerKick.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraFollow.h"
#include "game/core/BallScript.h"
#include "game/core/GameManager.h"
#include "game/presentation/AudioManager.h"
#include "game/restarts/RestartLineup.h"

namespace game {

using eng::Vec3;

// Only the sign of the corner's z matters: the kicker stands at CornerKickerZ on that side, and a
// z of exactly 0 counts as the positive side.
Vec3 KickerSpot(const Vec3& cornerSpot) { return {cornerSpot.x, 0, cornerSpot.z < 0 ? -CornerKickerZ : CornerKickerZ}; }

Vec3 CornerSupportSpot(const Vec3& cornerSpot, float intoPitch, float z) {
    // Into the pitch means toward x = 0: with an offset of 10, a corner at x -50 gives -40 and one
    // at 50 gives 40. The z is used as passed, not mirrored for the corner's side.
    const float sign = cornerSpot.x < 0 ? 1.0f : -1.0f;
    return {cornerSpot.x + sign * intoPitch, 0, z};
}

void KickerFrame(eng::GameObject& kicker, eng::GameObject* mainCamera, eng::GameObject* cornerCamera,
                 const eng::GameObject* ball, bool kickStarted) {
    eng::Transform& t = kicker.transform;
    const Vec3 spot = KickerSpot(GameManager::SharedObject().foulPosition);
    if (eng::Distance(t.Position(), spot) > KickerLeash) t.SetPosition(spot);

    // Only the objects' active states switch the view, so doing it every frame costs nothing.
    if (mainCamera && mainCamera->ActiveSelf()) mainCamera->SetActive(false);
    if (cornerCamera && !cornerCamera->ActiveSelf()) {
        cornerCamera->SetActive(true);
        // The follow target is set only in the frame that switches the camera on; a corner camera
        // that is already active keeps the target it has.
        if (auto* follow = cornerCamera->GetComponent<eng::CameraFollow>()) follow->target = &kicker;
    }

    // Once the kick has started, Idle must not be played again, or it would replace the kick clip
    // during the wind-up.
    if (!Playing(kicker, Idle) && !kickStarted) Play(kicker, Idle);
    if (ball) t.LookAt(ball->transform.Position());
}

void MainCameraBack(eng::GameObject* mainCamera, eng::GameObject* cornerCamera) {
    if (mainCamera && !mainCamera->ActiveSelf()) mainCamera->SetActive(true);
    if (cornerCamera && cornerCamera->ActiveSelf()) {
        cornerCamera->SetActive(false);
        if (auto* follow = cornerCamera->GetComponent<eng::CameraFollow>()) follow->target = nullptr;
    }
}

void KickCorner(const eng::GameObject& kicker, BallScript* ball) {
    AudioManager::PlayKickSound();
    if (ball) {
        ball->SetFree();
        // The kicker touched it last, so a corner kicked straight out again is not the kicker's
        // side's corner once more.
        ball->lastOwnerTag = kicker.tag;
        eng::Transform& b = ball->GetTransform();
        const Vec3 e = kicker.transform.EulerAngles();
        // The ball is turned before Forward() is read, because the impulse follows the ball's own
        // facing. Less pitch means further up: a level kicker at 0 gives the ball -20.
        b.SetEulerAngles({e.x - CornerRiseDegrees, e.y, e.z});
        if (eng::Rigidbody* body = ball->GetComponent<eng::Rigidbody>())
            body->AddForce(b.Forward() * CornerImpulse, eng::ForceMode::Impulse);
    }
    GameManager& manager = GameManager::SharedObject();
    // The flags drop even when there is no ball to strike, so the restart still ends and the
    // handlers can hand back.
    manager.PlayerGotCornerKick = false;
    manager.OpponentGotCornerKick = false;
    manager.IsGameReady = true;
}

}  // namespace game
