// Scrolling the background's material.
#include "game/presentation/BackGroundManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/Interface.h"

namespace game {

void BackGroundManager::OnFirstFrame() {
    // An interface image draws its picture through the material of the same name.
    if (isUiImage)
        if (const eng::UIImage* image = GetComponent<eng::UIImage>()) rend = image->sprite;
}

void BackGroundManager::OnFrame() {
    if (rend.empty()) return;
    eng::MaterialLibrary::Get(rend).textureOffset = {eng::Time::Now() * scrollSpeed, 0};
}

void BackGroundManager::Describe(eng::TypeBuilder<BackGroundManager> type) {
    type.Field("scrollSpeed", &BackGroundManager::scrollSpeed)
        .Field("rend", &BackGroundManager::rend)
        .Field("isUiImage", &BackGroundManager::isUiImage);
}

}  // namespace game
