// Choosing a steady frame interval from the recent frames' costs.
#include "engine/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace eng {

FramePacer::FramePacer(double displayFrameSeconds, bool wholeFrames)
    : displayFrame_(displayFrameSeconds), wholeFrames_(wholeFrames), interval_(displayFrameSeconds) {
    costs_.reserve(kWindowFrames);
}

double FramePacer::TypicalCost() const {
    sorted_ = costs_;
    const auto k = static_cast<size_t>(std::ceil(kFitShare * static_cast<double>(sorted_.size()))) - 1;
    std::nth_element(sorted_.begin(), sorted_.begin() + static_cast<std::ptrdiff_t>(k), sorted_.end());
    return sorted_[k];
}

void FramePacer::Record(double frameSeconds) {
    if (costs_.size() < kWindowFrames) costs_.push_back(frameSeconds);
    else costs_[next_] = frameSeconds;
    next_ = (next_ + 1) % kWindowFrames;
    ++sinceChange_;
    // Until a window's worth of frames has been seen at this rate nothing is decided, so a slow
    // first frame (loading) or a single hitch changes nothing.
    if (sinceChange_ < kWindowFrames) return;
    const double cost = TypicalCost();
    const double longest = displayFrame_ * kMaxMultiple;
    double wanted = interval_;
    if (wholeFrames_) {
        int multiple = Multiple();
        if (cost > interval_) multiple = std::min(kMaxMultiple, static_cast<int>(std::ceil(cost / displayFrame_)));
        else
            while (multiple > 1 && cost <= displayFrame_ * (multiple - 1) * kStepDownMargin) --multiple;
        wanted = displayFrame_ * multiple;
    } else if (cost > interval_ || (interval_ > displayFrame_ && cost * kHeadroom <= interval_ * kStepDownMargin)) {
        wanted = std::clamp(cost * kHeadroom, displayFrame_, longest);
    }
    if (wanted != interval_) {
        interval_ = wanted;
        sinceChange_ = 0;
    }
}

}  // namespace eng
