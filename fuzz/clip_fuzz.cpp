// Clip-set files of any bytes: every set defined, or one line naming the file.
#include <string>

#include "FuzzSupport.h"
#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An asset folder holding only this file, so that no set is already defined elsewhere.
    static const fuzz::fs::path assets = [] {
        eng::Log::SetQuiet(true);
        const fuzz::fs::path dir = fuzz::ScratchDir() / "clips";
        fuzz::fs::create_directories(dir / "animation");
        return dir;
    }();
    const fuzz::fs::path file = assets / "animation" / "fuzz.json";
    fuzz::WriteFile(file, data, size);

    std::string error;
    if (eng::LoadClipSets(assets.string(), error)) {
        if (!error.empty()) std::abort();
    } else {
        fuzz::CheckRefusal(error, file.string());
    }
    eng::ClipLibrary::Clear();
    return 0;
}
