// The windowed loop's pace: the interval between the starts of two frames, chosen from what the
// recent frames cost, so a machine that cannot hold the display's rate settles on one slower
// rate instead of flipping between two. Where the swap waits for the display, the interval is a
// whole number of display frames (a half or a third of its rate); where it does not (a virtual
// display), any rate the machine sustains.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace eng {

class FramePacer {
public:
    // Frames whose costs decide the rate: about a second at the display's rate.
    static constexpr size_t kWindowFrames = 60;
    // The share of the window's frames that must fit the interval.
    static constexpr double kFitShare = 0.9;
    // A longer interval is left for a shorter one only when the frames would fit it with this
    // much to spare, so a cost near the boundary does not swap the rate back and forth.
    static constexpr double kStepDownMargin = 0.85;
    // Slower than this many display frames the loop simply runs as fast as it can.
    static constexpr int kMaxMultiple = 4;
    // A free interval leaves this much over the typical cost, for the frames just above it.
    static constexpr double kHeadroom = 1.05;

    // `wholeFrames`: the swap waits for the display, so only whole display frames make a steady rate.
    FramePacer(double displayFrameSeconds, bool wholeFrames);

    // The cost of the frame just finished: its work up to the GPU having drawn it.
    void Record(double frameSeconds);
    // The display frames each frame now takes (1 is the display's own rate), rounded up.
    int Multiple() const { return static_cast<int>(std::ceil(interval_ / displayFrame_ - 1e-9)); }
    double IntervalSeconds() const { return interval_; }

private:
    // The cost that kFitShare of the window's frames stay within.
    double TypicalCost() const;

    double displayFrame_;
    bool wholeFrames_;
    double interval_;
    std::vector<double> costs_;
    size_t next_ = 0;
    // Frames recorded since the multiple last changed: a new rate is judged on its own frames.
    size_t sinceChange_ = 0;
    mutable std::vector<double> sorted_;
};

}  // namespace eng
