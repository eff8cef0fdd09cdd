// What the fuzz targets share: a scratch folder for the process, writing an input into a file,
// and the checks every refusal must pass.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

namespace fs = std::filesystem;

// A folder of this process's own ($TMPDIR, else /tmp), removed when the process ends normally.
// A crash leaves it behind for a look at what the target last wrote.
inline const fs::path& ScratchDir() {
    static const fs::path* dir = [] {
        std::string pattern = (fs::temp_directory_path() / "kickabout-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("kickabout fuzz: cannot make a scratch folder");
            std::abort();
        }
        // Leaked on purpose: the exit handler below still needs it after statics are gone.
        auto* made = new fs::path(pattern);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(*dir, ec);
        });
        return made;
    }();
    return *dir;
}

inline void WriteFile(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) {
        std::fprintf(stderr, "kickabout fuzz: cannot write %s\n", path.c_str());
        std::abort();
    }
}

// A refused file must say why in one line that names the file it is about (or its folder).
inline void CheckRefusal(std::string_view message, std::string_view fileMentioned) {
    if (message.empty() || message.find('\n') != std::string_view::npos ||
        message.find(fileMentioned) == std::string_view::npos) {
        std::fprintf(stderr, "kickabout fuzz: refused without one clear line naming %.*s: \"%.*s\"\n",
                     static_cast<int>(fileMentioned.size()), fileMentioned.data(), static_cast<int>(message.size()),
                     message.data());
        std::abort();
    }
}

}  // namespace fuzz
