// What the simulated ads network draws over the game: the full-screen "Advertisement" screen
// with its countdown and close button, and each banner view as a framed, marked rectangle at
// its place on the screen. Laid out again every frame, so a resized window keeps them in place.
#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.h"
#include "engine/core/World.h"
#include "engine/services/AdSimulationState.h"
#include "engine/services/Services.h"

namespace eng {
namespace adsim {

services::Place BannerPlace(AdSize size, AdPosition position, bool expanded, int w, int h) {
    services::Place p;
    switch (position) {
        case AdPosition::Top: p.anchor = p.pivot = {0.5f, 0}; break;
        case AdPosition::Bottom: p.anchor = p.pivot = {0.5f, 1}; break;
        case AdPosition::TopLeft: p.anchor = p.pivot = {0, 0}; break;
        case AdPosition::TopRight: p.anchor = p.pivot = {1, 0}; break;
        case AdPosition::BottomLeft: p.anchor = p.pivot = {0, 1}; break;
        case AdPosition::BottomRight: p.anchor = p.pivot = {1, 1}; break;
        case AdPosition::Center: p.anchor = p.pivot = {0.5f, 0.5f}; break;
    }
    const Interface* ui = Interface::Active();
    const float scale = ui ? ui->Scale(w, h) : 1.0f;
    const float width = size.width == AdSize::FullWidth ? static_cast<float>(w) / scale
                                                        : static_cast<float>(size.width) * kReferencePerDp;
    // Expanded, a collapsible banner is as tall as a medium rectangle.
    const int heightDp = expanded ? std::max(size.height, 250) : size.height;
    p.size = {width, static_cast<float>(heightDp) * kReferencePerDp};
    return p;
}

services::Place BannerPlace(const AdRecord& r) {
    return BannerPlace(r.size, r.position, r.expanded, Screen::Width(), Screen::Height());
}

// Reference pixels of a banner's frame.
constexpr float kFrame = 3;

services::Place Inset(services::Place p, float by) {
    // The pivot stays where it is, so an inset keeps the same centre.
    p.offset.x += (0.5f - p.pivot.x) * 2 * by;
    p.offset.y += (0.5f - p.pivot.y) * 2 * by;
    p.size = {std::max(0.0f, p.size.x - 2 * by), std::max(0.0f, p.size.y - 2 * by)};
    return p;
}

Rect ScreenRectOf(const services::Place& p, int w, int h) {
    return LayoutRect(p.anchor, p.pivot, p.offset, p.size, w, h);
}

Rect ScreenRectOf(const services::Place& p) { return ScreenRectOf(p, Screen::Width(), Screen::Height()); }

void PlaceElement(UIElement& e, const services::Place& p) {
    e.anchor = p.anchor;
    e.pivot = p.pivot;
    e.offset = p.offset;
    e.size = p.size;
}

// Where a banner is in the list now (the list changes as views are destroyed); past the end if gone.
size_t IndexOfSerial(int serial) {
    Sim& s = S();
    std::lock_guard lock(s.mutex);
    size_t index = 0;
    for (; index < s.banners.size(); ++index)
        if (s.banners[index].record->serial == serial) break;
    return index;
}

bool AtBottom(AdPosition p) {
    return p == AdPosition::Bottom || p == AdPosition::BottomLeft || p == AdPosition::BottomRight;
}

std::string BannerCaption(const AdRecord& r) {
    std::string size = r.size.width == AdSize::FullWidth
                           ? "adaptive"
                           : std::to_string(r.size.width) + " x " + std::to_string(r.size.height);
    return std::string("Advertisement  ") + size + (r.testAd ? "  (test ad)" : "");
}

void BuildBanner(Banner& b) {
    const AdRecord& r = *b.record;
    GameObject* root = services::MakeRoot("AdBanner");
    if (!root) return;
    const services::Place place = BannerPlace(r);
    const int layer = services::BannerLayer;
    BannerDrawing& d = b.drawing;
    d.root = root;
    // A dark frame round the face, so that banners side by side (or on top of each other) still
    // read as separate ads.
    d.frame = &services::AddPanel(*root, "Frame", place, {0.35f, 0.25f, 0.0f, 1}, layer);
    d.panel = &services::AddPanel(*root, "Panel", Inset(place, kFrame), {1.0f, 0.85f, 0.3f, 1}, layer + 1);
    d.label = &services::AddLabel(*root, "Label", place, BannerCaption(r), std::min(24.0f, place.size.y * 0.34f),
                                  layer + 2, true, {0.15f, 0.1f, 0.0f, 1});
    UIButton& target = root->AddComponent<UIButton>();
    PlaceElement(target, place);
    target.layer = layer + 3;
    const int serial = r.serial;
    target.onPress.AddListener([serial] { AdSimulation::PressBanner(IndexOfSerial(serial)); });
    d.target = &target;
    d.expandedAtBuild = r.expanded;
    if (r.expanded) {
        services::Place c = place;
        c.size = {200, 48};
        c.pivot = {0.5f, AtBottom(r.position) ? 1.0f : 0.0f};
        c.anchor = {place.anchor.x, place.anchor.y};
        c.offset = {(0.5f - place.pivot.x) * place.size.x, AtBottom(r.position) ? -place.size.y : place.size.y};
        services::Button button =
            services::AddButton(*root, "Collapse", c, "Collapse", {1, 1, 1, 1}, layer + 4,
                                [serial] { AdSimulation::CollapseBanner(IndexOfSerial(serial)); });
        d.collapse = &button.panel->Owner();
    }
}

void BuildAdScreen(OnScreen& on) {
    GameObject* root = services::MakeRoot("AdScreen");
    if (!root) return;
    const AdRecord& r = *on.record;
    const int layer = services::AdScreenLayer;
    const Color dark{0.1f, 0.1f, 0.14f, 1};
    services::AddBlocker(*root, layer, {0.02f, 0.02f, 0.05f, 0.92f});
    UIModal& modal = root->AddComponent<UIModal>();
    modal.layer = layer;
    modal.onBack.AddListener([] { AdSimulation::PressBack(); });
    services::AddPanel(*root, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1040, 600}}, {0.96f, 0.96f, 0.98f, 1},
                       layer + 1);
    const services::Place bar{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -250}, {1040, 100}};
    services::AddPanel(*root, "Bar", bar, {1.0f, 0.78f, 0.1f, 1}, layer + 2);
    services::AddLabel(*root, "Title", bar, "Advertisement", 52, layer + 3, true, dark);
    services::AddLabel(*root, "Format", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -160}, {1000, 50}},
                       std::string(AdFormatName(r.format)) + (r.testAd ? "  (test ad)" : ""), 30, layer + 3, false,
                       {0.35f, 0.35f, 0.4f, 1});
    services::AddButton(*root, "Body", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {760, 250}},
                        "Kickabout Pro boots: tap to learn more", {0.35f, 0.65f, 0.95f, 1}, layer + 3,
                        [] { AdSimulation::PressAd(); });
    on.screen.root = root;
    on.screen.countdown = &services::AddLabel(*root, "Countdown", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 210}, {1000, 50}},
                                              "", 34, layer + 3, true, dark);
    services::Button close = services::AddButton(*root, "Close", {{0.5f, 0.5f}, {0.5f, 0.5f}, {370, -250}, {280, 70}},
                                                 "Close", {1, 1, 1, 1}, layer + 6, [] { AdSimulation::PressClose(); });
    on.screen.close = &close.panel->Owner();
    on.screen.closeCaption = close.caption;
    close.panel->Owner().SetActive(false);
}

int CeilSeconds(double seconds) { return std::max(0, static_cast<int>(std::ceil(seconds - 1e-9))); }

void UpdateAdScreen(Sim& s, OnScreen& on) {
    const AdProfile p = ProfileLocked(s);
    const double elapsed = Services::Now() - on.openedAt;
    const bool offered = elapsed >= CloseOfferedAfter(p);
    std::string countdown;
    std::string closeText = "Close";
    if (IsRewarded(on.record->format)) {
        if (on.rewardGranted) {
            countdown = "Reward earned";
        } else {
            countdown = "Reward in " + std::to_string(CeilSeconds(p.videoLength - elapsed)) + " s";
            closeText = "Skip (no reward)";
        }
    } else if (!offered) {
        countdown = "You can close this ad in " + std::to_string(CeilSeconds(CloseOfferedAfter(p) - elapsed)) + " s";
    }
    if (UIText* t = on.screen.countdown.Get()) t->text = countdown;
    if (UIText* t = on.screen.closeCaption.Get()) t->text = closeText;
    if (GameObject* c = on.screen.close.Get()) c->SetActive(offered);
}

}  // namespace adsim

namespace services {

using namespace adsim;

void AdsLayout() {
    Sim& s = S();
    std::vector<Ref<GameObject>> retired;
    {
        std::lock_guard lock(s.mutex);
        retired.swap(s.retired);
        if (s.showing && EngineContext::CurrentOrNull()) {
            OnScreen& on = *s.showing;
            if (!on.screen.root) BuildAdScreen(on);
            if (!on.modal) {
                services::BeginModal();
                on.modal = true;
            }
            UpdateAdScreen(s, on);
        }
        if (EngineContext::CurrentOrNull()) {
            for (Banner& b : s.banners) {
                const AdRecord& r = *b.record;
                const bool visible = r.hasAd && !r.hidden;
                if (b.drawing.root && b.drawing.expandedAtBuild != r.expanded) {
                    retired.push_back(b.drawing.root);
                    b.drawing = {};
                }
                if (visible && !b.drawing.root) BuildBanner(b);
                GameObject* root = b.drawing.root.Get();
                if (!root) continue;
                root->SetActive(visible);
                // The screen may have changed size: lay the view out again.
                const services::Place place = BannerPlace(r);
                if (UIImage* frame = b.drawing.frame.Get()) PlaceElement(*frame, place);
                if (UIImage* panel = b.drawing.panel.Get()) PlaceElement(*panel, Inset(place, kFrame));
                if (UIText* label = b.drawing.label.Get()) PlaceElement(*label, place);
                if (UIButton* target = b.drawing.target.Get()) PlaceElement(*target, place);
            }
        }
    }
    for (Ref<GameObject>& r : retired) services::Destroy(r.Get());
}

}  // namespace services
}  // namespace eng
