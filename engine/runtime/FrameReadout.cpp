// The on-screen frame time.
#include "engine/runtime/FrameReadout.h"

#include <fmt/core.h>

#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameStats.h"
#include "engine/ui/Interface.h"

namespace eng {

namespace {

// Over everything, the services' own screens included: it is for the developer.
constexpr int ReadoutLayer = 10000;
// Long enough to read, short enough to follow a change.
constexpr double RefreshSeconds = 0.5;
constexpr float ReadoutFontSize = 18;
constexpr Vec2 ReadoutSize{420, 24};
constexpr Vec2 ReadoutMargin{8, 6};

}  // namespace

// The after-frame hook captures `this`, so the readout has to stay at one address for as long as
// the engine runs frames. The object is marked persistent because its text must outlast the scene
// that is loaded when it is made.
FrameReadout::FrameReadout(Engine& engine, const FrameStats& stats) : stats_(stats) {
    World& world = engine.GetWorld();
    GameObject& object = world.CreateObject("Frame Time Readout");
    world.MarkPersistent(object);
    UIText& text = object.AddComponent<UIText>();
    // Anchor and pivot are the same corner, so the offset below is simply the gap between that
    // corner and the text's own.
    text.anchor = text.pivot = {0, 0};
    text.offset = ReadoutMargin;
    text.size = ReadoutSize;
    text.fontSize = ReadoutFontSize;
    text.align = TextAlign::UpperLeft;
    text.color = {1, 1, 0.4f, 1};
    text.layer = ReadoutLayer;
    text_ = &text;
    engine.AddAfterFrame([this] { AfterFrame(); });
}

void FrameReadout::AfterFrame() {
    frameSeconds_ += stats_.LastFrameSeconds();
    workSeconds_ += stats_.LastWorkSeconds();
    ++frames_;
    if (frameSeconds_ < RefreshSeconds && frames_ > 1) return;
    if (UIText* text = text_.Get()) {
        const double n = frames_;
        // The sums are in seconds: 0.0167 s over 1 frame reads "16.70 ms a frame".
        text->text = fmt::format("{:.2f} ms a frame, {:.2f} ms in the engine", 1000 * frameSeconds_ / n,
                                 1000 * workSeconds_ / n);
    }
    // The sums start again even when the text object was not there to write to.
    frameSeconds_ = workSeconds_ = 0;
    frames_ = 0;
}

}  // namespace eng
