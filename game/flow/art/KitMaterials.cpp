// Writing kit textures into the shared materials.
#include "game/flow/art/KitMaterials.h"

#include "engine/render/Material.h"

namespace game {

void SetMainTexture(const std::string& material, const eng::TextureRef& texture) {
    if (material.empty() || !texture) return;
    eng::MaterialLibrary::Get(material).texture = texture.name;
}

}  // namespace game
