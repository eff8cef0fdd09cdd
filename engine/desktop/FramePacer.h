// The windowed loop's pace: the interval between the starts of two frames, a whole number of
// display frames chosen from what the recent frames cost, so a machine that cannot hold the
// display's rate settles on a half or a third of it instead of flipping between two rates.
#pragma once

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

    explicit FramePacer(double displayFrameSeconds);

    // The cost of the frame just finished: its work up to the GPU having drawn it.
    void Record(double frameSeconds);
    // The display frames each frame now takes (1 is the display's own rate).
    int Multiple() const { return multiple_; }
    double IntervalSeconds() const { return displayFrame_ * multiple_; }

private:
    // The cost that kFitShare of the window's frames stay within.
    double TypicalCost() const;

    double displayFrame_;
    int multiple_ = 1;
    std::vector<double> costs_;
    size_t next_ = 0;
    // Frames recorded since the multiple last changed: a new rate is judged on its own frames.
    size_t sinceChange_ = 0;
    mutable std::vector<double> sorted_;
};

}  // namespace eng
