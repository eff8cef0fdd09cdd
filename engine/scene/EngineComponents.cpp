// The engine area's list of component types; each type describes itself.
#include "engine/scene/EngineComponents.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Interface.h"

namespace eng {

// The string is the name a scene file writes as a component's "type", and the loader refuses a
// file with a type that is not registered. Changing a string here therefore means changing each
// file that uses it, while a renamed C++ class can keep its string.
void RegisterEngineComponents() {
    Register<Animation>("Animation");
    Register<Animator>("Animator");

    Register<UIImage>("UIImage");
    Register<UIText>("UIText");
    Register<UIButton>("UIButton");
    Register<UIModal>("UIModal");
    Register<OverlayText>("OverlayText");
    Register<OverlayTexture>("OverlayTexture");

    Register<Rigidbody>("Rigidbody");
    Register<BoxCollider>("BoxCollider");
    Register<SphereCollider>("SphereCollider");
    Register<CapsuleCollider>("CapsuleCollider");
    Register<MeshCollider>("MeshCollider");

    Register<AudioSource>("AudioSource");
}

}  // namespace eng
