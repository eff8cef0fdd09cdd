// Preference files of any bytes, through the store's public way in: Open reads the file, or says
// in one log line why not and starts empty (the file moved aside). A store that did read its file
// writes it back and reads the same values again.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::fs::path dir = [] {
        eng::Log::SetQuiet(true);
        return fuzz::ScratchDir() / "prefs";
    }();
    // A fresh folder each time: a refused file is moved aside and would pile up.
    std::error_code ec;
    fuzz::fs::remove_all(dir, ec);
    fuzz::fs::create_directories(dir);
    const std::string file = (dir / "prefs.json").string();
    fuzz::WriteFile(file, data, size);

    eng::Log::ClearCaptured();
    eng::Log::BeginCapture();
    eng::PrefStore store;
    const bool read = store.Open(file);
    eng::Log::EndCapture();
    if (!read) {
        if (eng::Log::CapturedErrors().size() != 1) std::abort();
        fuzz::CheckRefusal(eng::Log::CapturedErrors().front(), file);
        if (!store.Keys().empty()) std::abort();
        return 0;
    }
    for (const std::string& key : store.Keys()) {
        (void)store.GetInt(key);
        (void)store.GetString(key);
    }
    if (!store.Flush()) std::abort();
    eng::PrefStore again;
    if (!again.Open(file) || !(again == store)) std::abort();
    return 0;
}
