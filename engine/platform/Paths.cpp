// The config folder per the XDG base-directory rules, and the asset folder lookup.
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
constexpr const char* kAppFolder = "kickabout";

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Started without HOME (a service, a bare env -i): the password database still knows.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return {};
}
}  // namespace

std::string Paths::ConfigDir() {
    // The XDG rules say a relative XDG_CONFIG_HOME is invalid and must be ignored.
    std::string base = Env("XDG_CONFIG_HOME");
    fs::path dir;
    if (!base.empty() && fs::path(base).is_absolute()) {
        dir = fs::path(base) / kAppFolder;
    } else {
        std::string home = HomeDir();
        // No home at all: fall back to the working folder rather than the filesystem root.
        dir = (home.empty() ? fs::path(".config") : fs::path(home) / ".config") / kAppFolder;
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("Could not create the settings folder " + dir.string() + ": " + ec.message());
    return dir.string();
}

std::string Paths::PrefsFile() { return (fs::path(ConfigDir()) / "prefs.json").string(); }

std::string Paths::ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

std::string Paths::AssetDir() {
    std::string fromEnv = Env("KICKABOUT_ASSETS");
    if (!fromEnv.empty()) return fromEnv;
    std::error_code ec;
    if (std::string exeDir = ExecutableDir(); !exeDir.empty()) {
        fs::path beside = fs::path(exeDir).parent_path() / "assets";
        if (fs::is_directory(beside, ec)) return beside.lexically_normal().string();
    }
    return (fs::path(KICKABOUT_SOURCE_DIR) / "assets").string();
}

}  // namespace eng
