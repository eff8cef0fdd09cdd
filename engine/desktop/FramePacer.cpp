// Choosing a steady frame interval from the recent frames' costs.
#include "engine/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace eng {

FramePacer::FramePacer(double displayFrameSeconds) : displayFrame_(displayFrameSeconds) {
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
    int wanted = multiple_;
    if (cost > displayFrame_ * multiple_) {
        wanted = std::min(kMaxMultiple, static_cast<int>(std::ceil(cost / displayFrame_)));
    } else {
        while (wanted > 1 && cost <= displayFrame_ * (wanted - 1) * kStepDownMargin) --wanted;
    }
    if (wanted != multiple_) {
        multiple_ = wanted;
        sinceChange_ = 0;
    }
}

}  // namespace eng
