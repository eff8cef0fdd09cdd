// The material library.
#include "engine/render/Material.h"

#include <map>

namespace eng {

namespace {
// Built on the first call, so other static initialisers can use it; std::less<> allows lookup by
// string_view without making a string.
std::map<std::string, Material, std::less<>>& Materials() {
    static std::map<std::string, Material, std::less<>> materials;
    return materials;
}
}  // namespace

Material& MaterialLibrary::Get(std::string_view name) {
    auto& all = Materials();
    auto it = all.find(name);
    // Map nodes never move, so adding a name leaves earlier references valid.
    if (it == all.end()) it = all.emplace(std::string(name), Material{}).first;
    return it->second;
}

// Never adds an entry; Reset leaves the returned pointer dangling.
const Material* MaterialLibrary::Find(std::string_view name) {
    auto it = Materials().find(name);
    return it == Materials().end() ? nullptr : &it->second;
}

void MaterialLibrary::Reset() { Materials().clear(); }

}  // namespace eng
