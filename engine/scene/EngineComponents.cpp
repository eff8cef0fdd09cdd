// Scene names and fields of the engine's component types.
#include "engine/scene/EngineComponents.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Interface.h"

namespace eng {

namespace {

// Placement fields every retained interface element shares. They are members of UIElement, so
// the field type is spelled out for the pointer to convert to a member of the derived type.
template <class T>
TypeBuilder<T>& ElementFields(TypeBuilder<T>&& b) {
    return b.template Field<Vec2>("anchor", &T::anchor)
        .template Field<Vec2>("pivot", &T::pivot)
        .template Field<Vec2>("offset", &T::offset)
        .template Field<Vec2>("size", &T::size)
        .template Field<int>("layer", &T::layer);
}

// The same for the fields every collider shape shares.
template <class T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>&& b) {
    return b.template Field<bool>("enabled", &T::enabled)
        .template Field<bool>("isTrigger", &T::isTrigger)
        .template Field<Vec3>("center", &T::center);
}

}  // namespace

void RegisterEngineComponents() {
    ComponentRegistry::Register<Animation>("Animation")
        .Field("clipSet", &Animation::clipSet)
        .Field("startClip", &Animation::startClip)
        .Operation("Stop", &Animation::Stop);
    ComponentRegistry::Register<Animator>("Animator");

    ElementFields(ComponentRegistry::Register<UIImage>("UIImage"))
        .Field("sprite", &UIImage::sprite)
        .Field("color", &UIImage::color);
    ElementFields(ComponentRegistry::Register<UIText>("UIText"))
        .Field("text", &UIText::text)
        .Field("fontSize", &UIText::fontSize)
        .Field("bold", &UIText::bold)
        .Field("color", &UIText::color)
        .Enum("align", &UIText::align,
              {{"UpperLeft", TextAlign::UpperLeft},
               {"UpperCenter", TextAlign::UpperCenter},
               {"UpperRight", TextAlign::UpperRight},
               {"MiddleLeft", TextAlign::MiddleLeft},
               {"MiddleCenter", TextAlign::MiddleCenter},
               {"MiddleRight", TextAlign::MiddleRight},
               {"LowerLeft", TextAlign::LowerLeft},
               {"LowerCenter", TextAlign::LowerCenter},
               {"LowerRight", TextAlign::LowerRight}});
    ElementFields(ComponentRegistry::Register<UIButton>("UIButton"))
        .Field("interactable", &UIButton::interactable)
        .Field("onPress", &UIButton::onPress)
        .Field("onRelease", &UIButton::onRelease)
        .Field("keys", &UIButton::keys);
    ElementFields(ComponentRegistry::Register<UIModal>("UIModal")).Field("onBack", &UIModal::onBack);

    ComponentRegistry::Register<OverlayText>("OverlayText")
        .Field("text", &OverlayText::text)
        .Field("fontSize", &OverlayText::fontSize)
        .Field("color", &OverlayText::color)
        .Field("enabled", &OverlayText::enabled);
    ComponentRegistry::Register<OverlayTexture>("OverlayTexture")
        .Field("texture", &OverlayTexture::texture)
        .Field("size", &OverlayTexture::size)
        .Field("color", &OverlayTexture::color)
        .Field("enabled", &OverlayTexture::enabled);

    ComponentRegistry::Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("bounciness", &Rigidbody::bounciness)
        .Operation("Sleep", &Rigidbody::Sleep)
        .Operation("WakeUp", &Rigidbody::WakeUp);
    ColliderFields(ComponentRegistry::Register<BoxCollider>("BoxCollider")).Field("size", &BoxCollider::size);
    ColliderFields(ComponentRegistry::Register<SphereCollider>("SphereCollider")).Field("radius", &SphereCollider::radius);
    ColliderFields(ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider"))
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    ColliderFields(ComponentRegistry::Register<MeshCollider>("MeshCollider"))
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles);

    AudioSource::RegisterType();
}

}  // namespace eng
