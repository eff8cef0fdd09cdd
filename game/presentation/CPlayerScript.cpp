// The celebrating figure's run and reset.
#include "game/presentation/CPlayerScript.h"

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

// The figure is hidden until its first celebration, so its mark is taken at whichever of these
// comes first; it has not moved by then.
void CPlayerScript::TakeMark() {
    if (marked_) return;
    marked_ = true;
    InitialPosition = GetTransform().Position();
}

void CPlayerScript::OnCreated() { TakeMark(); }
void CPlayerScript::OnFirstFrame() { TakeMark(); }

void CPlayerScript::AnimatePlayer() {
    TakeMark();
    eng::Animation* anim = GetComponent<eng::Animation>();
    if (!anim) return;
    anim->Play(RunClip);
    anim->Queue(AfterClip);
    anim->Queue(AfterClip2);
}

void CPlayerScript::Reset() {
    TakeMark();
    if (eng::Animation* anim = GetComponent<eng::Animation>()) anim->Stop();
    GetTransform().SetPosition(InitialPosition);
}

void CPlayerScript::OnFrame() {
    eng::Animation* anim = GetComponent<eng::Animation>();
    if (!anim || !anim->IsPlaying(RunClip)) return;
    const eng::AnimationState* run = anim->State(RunClip);
    if (run && run->NormalizedTime() < RunUntil) GetTransform().Translate({0, 0, RunSpeed * eng::Time::DeltaTime()});
}

void CPlayerScript::Describe(eng::TypeBuilder<CPlayerScript> type) {
    type.Operation("AnimatePlayer", &CPlayerScript::AnimatePlayer).Operation("Reset", &CPlayerScript::Reset);
}

}  // namespace game
