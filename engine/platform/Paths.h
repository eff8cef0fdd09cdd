// Where the game keeps the user's settings and finds its assets.
#pragma once

#include <string>

namespace eng {

// Each call reads the environment afresh, so a test (or a launcher) that changes it is seen at once.
class Paths {
public:
    // $XDG_CONFIG_HOME/kickabout, else $HOME/.config/kickabout. Made on demand; if it cannot be
    // made, one log line says why and the path is still returned (the first save will then fail
    // and say so too).
    static std::string ConfigDir();
    // The preference file inside ConfigDir().
    static std::string PrefsFile();
    // $KICKABOUT_ASSETS, else the assets folder beside the executable's folder, else the source
    // tree's assets folder (a build run from its build folder).
    static std::string AssetDir();
    // The folder holding the running executable; empty if the system cannot tell.
    static std::string ExecutableDir();
};

}  // namespace eng
