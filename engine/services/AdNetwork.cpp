// The ads network's value types: text forms, sizes, request extras.
#include "engine/services/AdNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/EngineContext.h"

namespace eng {

std::string AdError::ToString() const { return "{ Code: " + std::to_string(code) + ", Message: \"" + message + "\" }"; }

std::string AdResponse::ToString() const {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", loadSeconds);
    return "{ ResponseId: " + responseId + ", Adapter: " + adapter + ", LoadTime: " + seconds + " s }";
}

AdRequest& AdRequest::AddExtra(std::string key, std::string value) {
    for (auto& [k, v] : extras) {
        if (k == key) {
            v = std::move(value);
            return *this;
        }
    }
    extras.emplace_back(std::move(key), std::move(value));
    return *this;
}

const std::string* AdRequest::Extra(std::string_view key) const {
    for (const auto& [k, v] : extras)
        if (k == key) return &v;
    return nullptr;
}

const char* AdapterStateName(AdapterState state) { return state == AdapterState::Ready ? "Ready" : "NotReady"; }

std::string AdInitializationStatus::ToString() const {
    std::string text = "{ ";
    for (size_t i = 0; i < adapters.size(); ++i) {
        const auto& [name, status] = adapters[i];
        if (i) text += "; ";
        text += name + ": " + AdapterStateName(status.state);
        if (!status.description.empty()) text += " (" + status.description + ")";
        text += ", " + std::to_string(status.latencyMillis) + " ms";
    }
    return text + " }";
}

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::RewardedVideo: return "Rewarded video";
        case AdFormat::RewardedInterstitial: return "Rewarded interstitial";
        case AdFormat::AppOpen: return "App-open ad";
        case AdFormat::Banner: return "Banner";
    }
    return "Ad";
}

AdSize AdSize::Banner() { return {320, 50}; }
AdSize AdSize::MediumRectangle() { return {300, 250}; }

AdSize AdSize::AnchoredAdaptive(ScreenOrientation orientation, int width) {
    // The screen's short side is 480 density-independent pixels; held upright, its height is the
    // long side.
    const float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    const float shortSide = 480.0f;
    const float longSide = shortSide * std::max(w, h) / std::max(1.0f, std::min(w, h));
    const float heightDp = orientation == ScreenOrientation::Landscape ? shortSide : longSide;
    const int height = std::clamp(static_cast<int>(std::lround(heightDp * 0.15f)), 50, 90);
    return {width, height};
}

}  // namespace eng
