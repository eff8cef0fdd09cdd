// The ad manager's five banners: standard (top centre), medium rectangle (bottom left),
// top-right, adaptive (top centre, full width) and collapsible (bottom centre). A view, once
// made, belongs to the manager rather than to a scene, so it stays up across scene loads until
// something hides or destroys it. The first show request makes and loads a view; later ones
// show it again without a new load.
#include "game/services/AdmobManager.h"

#include "engine/core/Log.h"
#include "game/services/AdController.h"

namespace game {

using eng::Log;

namespace {
std::string ResponseText(const std::optional<eng::AdResponse>& response) {
    return response ? response->ToString() : "";
}
std::string PaidText(const eng::AdPayment& paid) { return std::to_string(paid.value) + " " + paid.currencyCode; }
}  // namespace

// --- Standard banner ----------------------------------------------------------------------------

void AdmobManager::CreateBannerView() {
    // Makes the view without loading anything into it; LoadBannerAd does that. An existing view is
    // destroyed first, because overwriting the pointer would drop the manager's handle on a view
    // that had not been taken down.
    const std::string id = PickId(&AdController::adMobBannerId, &AdController::adMobBannerTestId);
    Log::Write("Creating banner view.");
    if (_bannerView) DestroyBannerAd();
    _bannerView = eng::BannerView::Create(id, eng::AdSize::Banner(), eng::AdPosition::Top);
    // Must follow the assignment to _bannerView: the listener builds its weak pointer from that
    // field, not from its argument. Called earlier, it would hold an empty pointer and the loaded
    // message would lack its response text.
    ListenToBannerEvents(*_bannerView);
    Log::Write("Banner view created.");
}

void AdmobManager::LoadBannerAd() {
    // Creating on demand guarantees a view for the LoadAd below. If a view already exists, the new
    // request goes into that same view, and its handlers are not subscribed twice.
    if (!_bannerView) CreateBannerView();
    Log::Write("Loading banner ad.");
    _bannerView->LoadAd(eng::AdRequest{});
}

void AdmobManager::ShowBanner() {
    // The choice between loading and showing is made inside the posted step, so it goes by the
    // view as it is then, not at the call. With two calls in one frame, the first step creates and
    // loads the view and the second finds it and calls Show. Hide and destroy, by contrast, act at
    // once.
    Post([this] {
        if (!_bannerView) {
            // The new view becomes visible when its ad has loaded.
            LoadBannerAd();
            return;
        }
        Log::Write("Showing banner view.");
        _bannerView->Show();
    });
}

// Unlike ShowBanner this acts immediately and does not create a view: with none made yet it has no
// effect on screen.
void AdmobManager::ShowBannerAd() {
    Log::Write("Showing banner view.");
    if (!_bannerView) return;
    Log::Write("Showing banner view.");
    _bannerView->Show();
}

// The view is kept, together with what it has loaded, so ShowBanner can bring it back through Show
// alone.
void AdmobManager::HideBannerAd() {
    if (!_bannerView) return;
    Log::Write("Hiding banner view.");
    _bannerView->Hide();
}

void AdmobManager::DestroyBannerAd() {
    if (!_bannerView) return;
    Log::Write("Destroying banner view.");
    // Destroy comes before the reset because it needs the pointer. With the field empty, the next
    // ShowBanner builds a fresh view and loads again, whereas after a hide it only shows.
    _bannerView->Destroy();
    _bannerView.reset();
}

void AdmobManager::LogBannerResponseInfo() {
    if (!_bannerView) return;
    // Writes nothing at all when the view has no response yet, rather than an empty line.
    if (auto response = _bannerView->GetResponseInfo()) Log::Write(response->ToString());
}

void AdmobManager::ListenToBannerEvents(eng::BannerView& view) {
    const eng::Ref<AdmobManager> self(this);
    // The handler is stored inside the view itself, so a shared pointer captured here would make
    // the view own itself and it would never be freed. A weak pointer avoids that cycle.
    const std::weak_ptr<eng::BannerView> weakView = _bannerView;
    view.AdLoaded.Subscribe([self, weakView] {
        PostTo(self, [weakView](AdmobManager&) {
            // The view may have been destroyed between the event and this posted step. The lock
            // then gives null and the message is logged without response text.
            const auto v = weakView.lock();
            Log::Write("Banner view loaded an ad with response : " +
                       (v ? ResponseText(v->GetResponseInfo()) : std::string()));
        });
    });
    view.AdFailedToLoad.Subscribe([self](eng::AdError error) {
        // The error is turned into text while the event is being raised, so the posted step
        // carries its own string and does not depend on the error object.
        PostTo(self, [text = error.ToString()](AdmobManager&) {
            Log::Error("Banner view failed to load an ad with error : " + text);
        });
    });
    view.Paid.Subscribe([self](eng::AdPayment paid) {
        // The payment is captured by value because the step runs after this handler has returned.
        PostTo(self, [paid](AdmobManager&) { Log::Write("Banner view paid " + PaidText(paid) + "."); });
    });
    view.ImpressionRecorded.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("Banner view recorded an impression."); }); });
    view.Clicked.Subscribe([self] { PostTo(self, [](AdmobManager&) { Log::Write("Banner view was clicked."); }); });
    view.FullScreenContentOpened.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("Banner view full screen content opened."); }); });
    view.FullScreenContentClosed.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("Banner view full screen content closed."); }); });
}

// --- Medium banner ------------------------------------------------------------------------------

void AdmobManager::CreateMediumBannerView() {
    // Same life cycle as the standard banner but with its own field and ids, so the two can be on
    // screen together and destroying one leaves the other alone.
    const std::string id = PickId(&AdController::adMobMediumBannerId, &AdController::adMobMediumBannerTestId);
    Log::Write("Creating banner view.");
    if (_mediumBannerView) DestroyMediumBannerAd();
    _mediumBannerView = eng::BannerView::Create(id, eng::AdSize::MediumRectangle(), eng::AdPosition::BottomLeft);
    // Needs _mediumBannerView to be assigned already, since the weak pointer in the listener is
    // taken from that field.
    ListenToMediumBannerEvents(*_mediumBannerView);
    Log::Write("Banner view created.");
}

void AdmobManager::LoadMediumBannerAd() {
    // After this line the field is set, which both this method's LoadAd and the posted step in
    // ShowMediumBanner rely on.
    if (!_mediumBannerView) CreateMediumBannerView();
    Log::Write("Loading medium banner ad.");
    _mediumBannerView->LoadAd(eng::AdRequest{});
}

void AdmobManager::ShowMediumBanner() {
    // The first request takes the loading branch; later ones reach Show until
    // DestroyMediumBannerAd empties the field and the cycle starts over.
    Post([this] {
        if (!_mediumBannerView) {
            LoadMediumBannerAd();
            return;
        }
        Log::Write("Showing medium banner view.");
        _mediumBannerView->Show();
    });
}

// The immediate form, for a view that already exists; ShowMediumBanner is the one that can create
// it.
void AdmobManager::ShowMediumBannerAd() {
    if (!_mediumBannerView) return;
    Log::Write("Showing Medium banner view.");
    _mediumBannerView->Show();
}

void AdmobManager::HideMediumBannerAd() {
    if (!_mediumBannerView) return;
    Log::Write("Hiding medium banner view.");
    _mediumBannerView->Hide();
}

void AdmobManager::DestroyMediumBannerAd() {
    if (!_mediumBannerView) return;
    Log::Write("Destroying banner view.");
    // Take the view down first, then let go of it; an empty field is what tells ShowMediumBanner
    // to create and load anew.
    _mediumBannerView->Destroy();
    _mediumBannerView.reset();
}

void AdmobManager::LogMediumBannerResponseInfo() {
    if (!_mediumBannerView) return;
    if (auto response = _mediumBannerView->GetResponseInfo()) Log::Write(response->ToString());
}

// The medium banner's handlers run where the network raises them (the main thread), unposted.
void AdmobManager::ListenToMediumBannerEvents(eng::BannerView& view) {
    // Weak for the same reason as in the standard banner: the view stores this handler and must
    // not own itself through it.
    const std::weak_ptr<eng::BannerView> weakView = _mediumBannerView;
    view.AdLoaded.Subscribe([weakView] {
        // Runs within the event rather than a frame later, yet the lock is still checked, so a
        // view that is already gone only costs the response text.
        const auto v = weakView.lock();
        Log::Write("Medium Banner view loaded an ad with response : " +
                   (v ? ResponseText(v->GetResponseInfo()) : std::string()));
    });
    view.AdFailedToLoad.Subscribe([](eng::AdError error) {
        Log::Error("Medium Banner view failed to load an ad with error : " + error.ToString());
    });
    view.Paid.Subscribe([](eng::AdPayment paid) { Log::Write("Medium Banner view paid " + PaidText(paid) + "."); });
    view.ImpressionRecorded.Subscribe([] { Log::Write("Medium Banner view recorded an impression."); });
    view.Clicked.Subscribe([] { Log::Write("Medium Banner view was clicked."); });
    view.FullScreenContentOpened.Subscribe([] { Log::Write("Medium Banner view full screen content opened."); });
    view.FullScreenContentClosed.Subscribe([] { Log::Write("Medium Banner view full screen content closed."); });
}

// --- Top-right banner ---------------------------------------------------------------------------

void AdmobManager::CreateTopRightBannerView() {
    // Uses the same banner size as the standard one; its position, ids and field are what set it
    // apart. A call with a view in place replaces that view and discards what it had loaded.
    const std::string id = PickId(&AdController::adMobTopRightBannerId, &AdController::adMobTopRightBannerTestId);
    Log::Write("Creating banner view.");
    if (_topRightBannerView) DestroyTopRightBannerAd();
    _topRightBannerView = eng::BannerView::Create(id, eng::AdSize::Banner(), eng::AdPosition::TopRight);
    // Comes after the assignment because the listener reads _topRightBannerView to make its weak
    // pointer.
    ListenToTopRightBannerEvents(*_topRightBannerView);
    Log::Write("top right Banner view created.");
}

void AdmobManager::LoadTopRightBannerAd() {
    // A missing view is created with its handlers already attached, so the result of the load
    // below is logged.
    if (!_topRightBannerView) CreateTopRightBannerView();
    Log::Write("Loading top right banner ad.");
    _topRightBannerView->LoadAd(eng::AdRequest{});
}

void AdmobManager::ShowTopRightBanner() {
    // Decides in the posted step, like the other two posted shows, so a view destroyed after the
    // call but before the step is built again instead of being dereferenced as null.
    Post([this] {
        if (!_topRightBannerView) {
            LoadTopRightBannerAd();
            return;
        }
        Log::Write("Showing topRight banner view.");
        _topRightBannerView->Show();
    });
}

// Does nothing before the first ShowTopRightBanner or LoadTopRightBannerAd has made a view.
void AdmobManager::ShowTopRightBannerAd() {
    if (!_topRightBannerView) return;
    Log::Write("Showing top right banner view.");
    _topRightBannerView->Show();
}

void AdmobManager::HideTopRightBannerAd() {
    if (!_topRightBannerView) return;
    Log::Write("Hiding top right banner view.");
    _topRightBannerView->Hide();
}

void AdmobManager::DestroyTopRightBannerAd() {
    if (!_topRightBannerView) return;
    Log::Write("Destroying top right view.");
    // Resetting after Destroy keeps the rule the other methods here test for: a non-null field
    // means a view that has not been destroyed.
    _topRightBannerView->Destroy();
    _topRightBannerView.reset();
}

void AdmobManager::LogTopRightBannerResponseInfo() {
    if (!_topRightBannerView) return;
    if (auto response = _topRightBannerView->GetResponseInfo()) Log::Write(response->ToString());
}

void AdmobManager::ListenToTopRightBannerEvents(eng::BannerView& view) {
    // The handlers capture this reference instead of the raw pointer, since the view can raise an
    // event after the manager has gone; PostTo takes the reference for that case.
    const eng::Ref<AdmobManager> self(this);
    const std::weak_ptr<eng::BannerView> weakView = _topRightBannerView;
    view.AdLoaded.Subscribe([self, weakView] {
        PostTo(self, [weakView](AdmobManager&) {
            // Locks the view that raised the event, not whatever the field holds by now, so a
            // replacement made in between is not reported by mistake.
            const auto v = weakView.lock();
            Log::Write("top right Banner view loaded an ad with response : " +
                       (v ? ResponseText(v->GetResponseInfo()) : std::string()));
        });
    });
    view.AdFailedToLoad.Subscribe([self](eng::AdError error) {
        PostTo(self, [text = error.ToString()](AdmobManager&) {
            Log::Error("top right Banner view failed to load an ad with error : " + text);
        });
    });
    view.Paid.Subscribe([self](eng::AdPayment paid) {
        PostTo(self, [paid](AdmobManager&) { Log::Write("top right view paid " + PaidText(paid) + "."); });
    });
    view.ImpressionRecorded.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("top right view recorded an impression."); }); });
    view.Clicked.Subscribe([self] { PostTo(self, [](AdmobManager&) { Log::Write("top right view was clicked."); }); });
    view.FullScreenContentOpened.Subscribe(
        [self] { PostTo(self, [](AdmobManager&) { Log::Write("top right view full screen content opened."); }); });
    view.FullScreenContentClosed.Subscribe([self] {
        PostTo(self, [](AdmobManager&) { Log::Write("top right Banner view full screen content closed."); });
    });
}

// --- Adaptive banner ----------------------------------------------------------------------------

void AdmobManager::RequestAdaptiveBanner() {
    // Each request replaces the view and loads again, and there is no separate show method: after
    // HideAdaptiveBanner, another call here is the way to bring the banner back. It works at once,
    // without Post.
    const std::string id = PickId(&AdController::adMobAdaptiveBannerId, &AdController::adMobAdaptiveBannerTestId);
    if (_adaptiveBannerView) {
        _adaptiveBannerView->Destroy();
        _adaptiveBannerView.reset();
    }
    // An adaptive size takes its height from the width and the device, so it is worked out anew
    // for each view rather than fixed like the other banners' sizes.
    const eng::AdSize size = eng::AdSize::AnchoredAdaptive(eng::ScreenOrientation::Landscape, eng::AdSize::FullWidth);
    _adaptiveBannerView = eng::BannerView::Create(id, size, eng::AdPosition::Top);
    // Both handlers are attached before LoadAd so that no result can arrive unheard. Guarded drops
    // the event once the manager has gone.
    _adaptiveBannerView->AdLoaded.Subscribe(Guarded(&AdmobManager::OnAdaptiveBannerAdLoaded));
    _adaptiveBannerView->AdFailedToLoad.Subscribe(Guarded(&AdmobManager::OnAdaptiveBannerAdLoadFailed));
    _adaptiveBannerView->LoadAd(eng::AdRequest{});
}

// Reads the field instead of a captured pointer, hence the null check: the view may have been
// destroyed by the time the event arrives.
void AdmobManager::OnAdaptiveBannerAdLoaded() {
    Log::Write("adaptive Banner view loaded an ad with response : " +
               (_adaptiveBannerView ? ResponseText(_adaptiveBannerView->GetResponseInfo()) : std::string()));
}

// A failed load leaves the view in the field; the next RequestAdaptiveBanner destroys it and
// starts over.
void AdmobManager::OnAdaptiveBannerAdLoadFailed(const eng::AdError& error) {
    Log::Error("Banner view failed to load an ad with error : " + error.ToString());
}

void AdmobManager::HideAdaptiveBanner() {
    if (!_adaptiveBannerView) return;
    Log::Write("Hiding adaptive banner view.");
    _adaptiveBannerView->Hide();
}

void AdmobManager::DestroyAdaptiveBanner() {
    if (!_adaptiveBannerView) return;
    Log::Write(" Destroying adaptive banner view.");
    // The same two steps open RequestAdaptiveBanner, so calling this before a new request is not
    // required.
    _adaptiveBannerView->Destroy();
    _adaptiveBannerView.reset();
}

// --- Collapsible banner -------------------------------------------------------------------------

void AdmobManager::LoadCollapsiveBannerAd() {
    // Builds a new view each time without looking for an existing one: three calls leave three
    // views in the list. No handlers are subscribed, so neither a load nor a failure is logged.
    const std::string id = PickId(&AdController::adMobCollapsibleBannerId, &AdController::adMobCollapsibleBannerTestId);
    std::shared_ptr<eng::BannerView> view = eng::BannerView::Create(id, eng::AdSize::Banner(), eng::AdPosition::Bottom);
    eng::AdRequest request;
    // This extra is what asks the network for a collapsible ad, and its "bottom" matches the
    // view's position. It has to be in the request before LoadAd takes it; without it the view
    // would ask for an ordinary banner.
    request.AddExtra("collapsible", "bottom");
    view->LoadAd(request);
    // The move empties the local pointer, so it has to come after LoadAd. The list then holds the
    // manager's pointer to the view.
    collapsibleBannerViews.push_back(std::move(view));
}

void AdmobManager::DestroyCollapsibleBannerAds() {
    // Every view is destroyed through the network before the list is cleared, because clearing
    // alone only gives up the pointers. An empty list makes the call harmless, and a second call
    // finds nothing left to destroy.
    for (const auto& view : collapsibleBannerViews) view->Destroy();
    collapsibleBannerViews.clear();
}

}  // namespace game
