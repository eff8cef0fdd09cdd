// Where settings and assets are looked for, from the environment.
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "tests/engine/platform/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Sets (or, with nullopt, removes) one variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* variable, std::optional<std::string> value) : name(variable) {
        // The old value is copied into a string before anything changes, because the pointer from
        // getenv may stop being valid once setenv or unsetenv runs. A variable that was absent
        // leaves `previous` empty, which tells the destructor to remove it again.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

TEST(PathsTest, ConfigFolderFollowsXdgAndIsCreated) {
    test::TempDir dir;
    const std::string home = dir / "home";
    const std::string xdg = dir / "xdg";
    struct Case {
        const char* name;
        std::optional<std::string> xdgValue;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"XDG_CONFIG_HOME set", xdg, xdg + "/kickabout"},
        {"XDG_CONFIG_HOME unset", std::nullopt, home + "/.config/kickabout"},
        {"XDG_CONFIG_HOME empty", std::string(), home + "/.config/kickabout"},
        {"XDG_CONFIG_HOME relative is ignored", std::string("relative/config"), home + "/.config/kickabout"},
    };
    // HOME points into the temporary folder for the whole test, so the fallback cases create their
    // folders there and not in the real home.
    ScopedEnv homeEnv("HOME", home);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv xdgEnv("XDG_CONFIG_HOME", c.xdgValue);
        EXPECT_EQ(Paths::ConfigDir(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
        EXPECT_EQ(Paths::PrefsFile(), c.expected + "/prefs.json");
    }
    // Checked against the working directory, where "relative/config" would have appeared had the
    // value been used.
    EXPECT_FALSE(fs::exists("relative"));
}

TEST(PathsTest, AssetFolderComesFromTheEnvironmentElseAnExistingFolder) {
    {
        ScopedEnv assets("KICKABOUT_ASSETS", std::string("/somewhere/assets"));
        EXPECT_EQ(Paths::AssetDir(), "/somewhere/assets");
    }
    // The block above has already restored the variable, so this removal starts from the original
    // environment and puts that back at the end.
    ScopedEnv assets("KICKABOUT_ASSETS", std::nullopt);
    const fs::path found = Paths::AssetDir();
    EXPECT_EQ(found.filename(), "assets");
    EXPECT_TRUE(fs::is_directory(found)) << found;
}

}  // namespace
}  // namespace eng
