// Picking the crowd's next clip.
#include "game/presentation/AudienceScript.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/presentation/art/CrowdStand.h"

namespace game {

void AudienceScript::OnFrame() {
    eng::Animation* anim = GetComponent<eng::Animation>();
    if (anim && anim->IsPlaying(currentAnimation)) return;
    // A crowd clip started from elsewhere (a goal, say) is the crowd's clip now; the next pick
    // comes when it has run out.
    if (const eng::AnimationState* playing = anim ? anim->Current() : nullptr)
        if (std::find(Clips.begin(), Clips.end(), playing->name) != Clips.end()) {
            currentAnimation = playing->name;
            return;
        }
    currentAnimation = Clips[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(Clips.size())))];
    if (anim) anim->Play(currentAnimation);
    // The stand's figures move in the style of the clip.
    if (CrowdStand* stand = GetComponent<CrowdStand>()) stand->SetClip(currentAnimation);
}

void AudienceScript::Describe(eng::TypeBuilder<AudienceScript> type) {
    type.Field("currentAnimation", &AudienceScript::currentAnimation);
}

}  // namespace game
