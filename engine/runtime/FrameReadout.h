// The frame time on screen (the program's --debug): one small line at the top-left corner, over
// every screen, kept across scene loads. It shows the mean of the last half second of frames.
#pragma once

#include "engine/core/Object.h"

namespace eng {

class Engine;
class FrameStats;
class UIText;

class FrameReadout {
public:
    // Reads `stats` after each frame; both must live as long as the engine runs frames.
    FrameReadout(Engine& engine, const FrameStats& stats);

private:
    void AfterFrame();

    const FrameStats& stats_;
    Ref<UIText> text_;
    double frameSeconds_ = 0;
    double workSeconds_ = 0;
    int frames_ = 0;
};

}  // namespace eng
