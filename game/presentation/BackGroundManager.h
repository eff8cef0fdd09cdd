// A scrolling background: slides its material's picture sideways with the time of play.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class BackGroundManager : public eng::Behaviour {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<BackGroundManager> type);
    // Picture widths per second.
    float scrollSpeed = 0.5f;
    // The material that scrolls.
    std::string rend;
    // The background is an interface image: its picture's material scrolls.
    bool isUiImage = false;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace game
