// The ads network as the game sees it: start-up, the request configuration, and the ad formats
// (interstitial, rewarded video, rewarded interstitial, app-open ad, banner views) with their loads,
// shows and events. The network here is simulated (AdSimulation.h): it fills, fails and draws its
// ads over the game the way a phone's network would, so every path of the game's ad code runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// An error of the network, for a load, a show or a start-up. The game logs its text form.
struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const;
};

// What an ad earned: `value` in millionths of the currency unit, and the ISO currency code.
struct AdPayment {
    int64_t value = 0;
    std::string currencyCode;
};

// The reward of a rewarded format, as the network reports it.
struct AdReward {
    double amount = 0;
    std::string type;
};

// Where a delivered ad came from; the text form is what the game logs. It never carries the ad
// unit id.
struct AdResponse {
    std::string responseId;
    std::string adapter;
    double loadSeconds = 0;
    std::string ToString() const;
};

// One ad request: default, or with string extras (a collapsible banner asks with one).
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    AdRequest& AddExtra(std::string key, std::string value);
    // The extra's value, or null.
    const std::string* Extra(std::string_view key) const;
};

enum class AdapterState { NotReady, Ready };
// "NotReady" or "Ready".
const char* AdapterStateName(AdapterState state);

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

// What start-up reports: each mediation adapter by its class name, in a fixed order.
struct AdInitializationStatus {
    std::vector<std::pair<std::string, AdapterStatus>> adapters;
    std::string ToString() const;
};

struct AdRequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

enum class AdFormat { Interstitial, RewardedVideo, RewardedInterstitial, AppOpen, Banner };
const char* AdFormatName(AdFormat format);

enum class ScreenOrientation { Portrait, Landscape };

// Where a banner view sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner size in density-independent pixels (a phone held landscape is about 480 of them tall);
// the simulation scales them to the screen.
struct AdSize {
    static constexpr int FullWidth = -1;
    int width = 320;
    int height = 50;
    // The standard banner, 320 x 50.
    static AdSize Banner();
    // The medium rectangle, 300 x 250.
    static AdSize MediumRectangle();
    // The anchored adaptive size for `orientation` at `width` (FullWidth: the screen's width):
    // 15 % of the screen's height, at least 50 and at most 90.
    static AdSize AnchoredAdaptive(ScreenOrientation orientation, int width);
};

// An event of an ad: any number of handlers, run where the network raises it (the main thread or
// the network's background thread, see AdNetwork::SetRaiseEventsOnMainThread).
template <class... Args>
class AdEvent {
public:
    void Subscribe(std::function<void(Args...)> handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
    }
    void Raise(const Args&... args) const {
        std::vector<std::function<void(Args...)>> copy;
        {
            std::lock_guard lock(mutex_);
            copy = handlers_;
        }
        for (auto& h : copy) h(args...);
    }
    size_t HandlerCount() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void(Args...)>> handlers_;
};

namespace detail {
struct AdRecord;
}

class AdNetwork {
public:
    // Raise every event (load completions, ad events, consent answers) through the main-thread
    // executor, during the next frame. Off, they run on the network's background thread.
    static void SetRaiseEventsOnMainThread(bool onMainThread);
    static bool RaisesEventsOnMainThread();

    // Starts the network; `done` gets the adapters' status, or nullopt when start-up failed.
    // Loads work whether or not start-up was asked for or finished.
    using InitializeCallback = std::function<void(std::optional<AdInitializationStatus>)>;
    static void Initialize(InitializeCallback done);

    static void SetRequestConfiguration(AdRequestConfiguration configuration);
    static AdRequestConfiguration GetRequestConfiguration();

    // The hashed id this device is known by in test-device lists: 32 upper-case hexadecimal
    // digits. A device in the list is served ads marked as test ads.
    static std::string ThisDeviceHashedId();
};

// What the four full-screen formats share. The network keeps an ad until it has been shown or
// destroyed; the object is the game's handle to it.
class FullScreenAd {
public:
    explicit FullScreenAd(std::shared_ptr<detail::AdRecord> record);
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdEvent<AdPayment> Paid;
    AdEvent<> ImpressionRecorded;
    AdEvent<> Clicked;
    AdEvent<> FullScreenContentOpened;
    AdEvent<> FullScreenContentClosed;
    AdEvent<AdError> FailedToOpenFullScreenContent;

    // Loaded, not yet shown, not destroyed, and no other full-screen ad on screen.
    bool CanShowAd() const;
    // Releases the ad in the network; an ad on screen is taken off it without events.
    void Destroy();
    std::optional<AdResponse> GetResponseInfo() const;
    AdFormat Format() const;

protected:
    void ShowAd(std::function<void(AdReward)> onEarned);

private:
    friend struct detail::AdRecord;
    std::shared_ptr<detail::AdRecord> record_;
};

class InterstitialAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    void Show();
};

class RewardedVideoAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback = std::function<void(std::shared_ptr<RewardedVideoAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    // `onEarned` is called once the video has been watched to the end.
    void Show(std::function<void(AdReward)> onEarned);
};

class RewardedInterstitialAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback done);
    void Show(std::function<void(AdReward)> onEarned);
};

class AppOpenAd final : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;
    static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback done);
    void Show();
};

// A banner view: a rectangle the network draws over the game, at a fixed place, across every
// scene load, until it is destroyed. It becomes visible when its first ad loads, unless hidden.
// The network keeps the view whether or not the game keeps its handle.
class BannerView {
public:
    static std::shared_ptr<BannerView> Create(const std::string& adUnitId, AdSize size, AdPosition position);
    explicit BannerView(std::shared_ptr<detail::AdRecord> record);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    AdEvent<> AdLoaded;
    AdEvent<AdError> AdFailedToLoad;
    AdEvent<AdPayment> Paid;
    AdEvent<> ImpressionRecorded;
    AdEvent<> Clicked;
    AdEvent<> FullScreenContentOpened;
    AdEvent<> FullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    std::optional<AdResponse> GetResponseInfo() const;
    AdSize Size() const;
    AdPosition Position() const;

private:
    friend struct detail::AdRecord;
    std::shared_ptr<detail::AdRecord> record_;
};

}  // namespace eng
