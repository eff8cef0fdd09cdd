// Layout, button hit tests, keys and focus on buttons, screens that take the input, the
// immediate-mode record and the notice line.
#include "engine/ui/Interface.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace eng {

namespace {
Interface*& ActiveSlot() {
    static Interface* active = nullptr;
    return active;
}

// Moving the focus, a button straight in the pressed direction beats a nearer one off to the
// side: sideways distance counts this many times over.
constexpr float kSidewaysWeight = 2.0f;
// A candidate's edges must lie at least this far (pixels) beyond the focus's.
constexpr float kAheadPixels = 1.0f;

Vec2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The gap between two intervals, 0 when they overlap.
float Gap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

struct Direction {
    const char* key;
    Vec2 along;  // screen pixels, y down
};
const Direction kDirections[] = {{"ui left", {-1, 0}}, {"ui right", {1, 0}}, {"ui up", {0, -1}}, {"ui down", {0, 1}}};
constexpr const char* kSubmitKey = "ui submit";
constexpr const char* kBackKey = "escape";

bool Taken(const std::vector<std::string>& consumed, const std::string& key) {
    return std::find(consumed.begin(), consumed.end(), key) != consumed.end();
}

bool IsDirection(const std::string& key) {
    return std::any_of(std::begin(kDirections), std::end(kDirections),
                       [&](const Direction& d) { return key == d.key; });
}

// A button that a direction key presses (a team screen's arrows, say).
bool Browses(const UIButton& b) { return std::any_of(b.keys.begin(), b.keys.end(), IsDirection); }

double RealNow() {
    EngineContext* e = EngineContext::CurrentOrNull();
    return e ? e->GetClock().RealSeconds() : 0.0;
}
}  // namespace

float Interface::Scale(int w, int h) const {
    return std::min(static_cast<float>(w) / referenceWidth, static_cast<float>(h) / referenceHeight);
}

Rect LayoutRect(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size, int w, int h) {
    Interface* ui = Interface::Active();
    float s = ui ? ui->Scale(w, h) : 1.0f;
    float sw = size.x * s, sh = size.y * s;
    float ax = anchor.x * static_cast<float>(w) + offset.x * s;
    float ay = anchor.y * static_cast<float>(h) + offset.y * s;
    return {ax - pivot.x * sw, ay - pivot.y * sh, sw, sh};
}

Rect UIElement::ScreenRect(int w, int h) const { return LayoutRect(anchor, pivot, offset, size, w, h); }

UIElement::UIElement() {
    if (Interface* ui = Interface::Active()) ui->Add(this);
}

UIElement::~UIElement() {
    if (Interface* ui = Interface::Active()) ui->Remove(this);
}

bool UIElement::Visible() const {
    if (!IsAlive() || !Owner().ActiveInHierarchy()) return false;
    return true;
}

Interface::Interface() : previous_(ActiveSlot()) { ActiveSlot() = this; }
Interface::~Interface() { ActiveSlot() = previous_; }
Interface* Interface::Active() { return ActiveSlot(); }

void Interface::Add(UIElement* e) {
    elements_.push_back(e);
    indexStale_ = true;
}
void Interface::Remove(UIElement* e) {
    elements_.erase(std::remove(elements_.begin(), elements_.end(), e), elements_.end());
    indexStale_ = true;
}

void Interface::Reindex() const {
    buttons_.clear();
    modals_.clear();
    for (UIElement* e : elements_) {
        if (auto* b = ComponentCast<UIButton>(e)) buttons_.push_back(b);
        if (auto* m = ComponentCast<UIModal>(e)) modals_.push_back(m);
    }
    indexStale_ = false;
}

const std::vector<UIButton*>& Interface::Buttons() const {
    if (indexStale_) Reindex();
    return buttons_;
}

const std::vector<UIModal*>& Interface::Modals() const {
    if (indexStale_) Reindex();
    return modals_;
}

const UIModal* Interface::TopModal() const {
    const UIModal* top = nullptr;
    for (const UIModal* m : Modals())
        if (m->Visible() && (!top || m->layer >= top->layer)) top = m;
    return top;
}

UIButton* Interface::HitAt(Vec2 p, int w, int h, int minLayer, bool skipHeld) const {
    // The topmost: the highest layer, and of equal layers the one made last (drawn last).
    UIButton* hit = nullptr;
    for (UIButton* b : Buttons()) {
        if (!b->interactable || b->layer < minLayer || !b->Visible() || (skipHeld && b->IsHeld())) continue;
        if (!b->ScreenRect(w, h).Contains(p)) continue;
        if (!hit || b->layer >= hit->layer) hit = b;
    }
    return hit;
}

bool Interface::Reachable(const UIButton& b, int w, int h, int minLayer) const {
    if (!b.Visible() || !b.interactable || !b.HasActions() || b.layer < minLayer) return false;
    return HitAt(Centre(b.ScreenRect(w, h)), w, h, minLayer, false) == &b;
}

std::vector<UIButton*> Interface::ReachableButtons(int w, int h, int minLayer) const {
    std::vector<UIButton*> out;
    for (UIButton* b : Buttons())
        if (Reachable(*b, w, h, minLayer)) out.push_back(b);
    return out;
}

void Interface::LetGo(UIButton& b, bool completed) {
    b.heldFinger_ = -1;
    b.heldKey_.clear();
    if (completed || !b.onPress.Empty()) b.onRelease.Invoke();
}

void Interface::ReleaseUnavailableButtons() {
    const UIModal* modal = TopModal();
    const int minLayer = modal ? modal->layer : INT_MIN;
    // Gathered first: a release may add or remove elements.
    std::vector<UIButton*> gone;
    for (UIButton* b : Buttons())
        if (b->IsHeld() && (!b->Visible() || !b->interactable || b->layer < minLayer)) gone.push_back(b);
    for (UIButton* b : gone) LetGo(*b, false);
}

void Interface::ProcessInput(InputState& input, int screenW, int screenH) {
    // Decided before anything is pressed: a screen that opens during this frame takes the input
    // from the next one, since the player pressed what they saw.
    const UIModal* modal = TopModal();
    const int minLayer = modal ? modal->layer : INT_MIN;
    ReleaseUnavailableButtons();

    // Buttons are gathered before their actions run: an action may add or remove elements.
    std::vector<UIButton*> buttons;
    auto gather = [&] { buttons = Buttons(); };
    for (const Touch& t : input.RawTouches()) {
        // Touches count from the bottom-left, rectangles from the top-left.
        Vec2 p{t.position.x, static_cast<float>(screenH) - t.position.y};
        if (t.phase == TouchPhase::Began) {
            // A finger on the screen: the player is not steering by keys now.
            focusShown_ = false;
            if (UIButton* hit = HitAt(p, screenW, screenH, minLayer, true)) {
                hit->heldFinger_ = t.fingerId;
                hit->onPress.Invoke();
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            gather();
            for (UIButton* b : buttons)
                if (b->IsAlive() && b->heldFinger_ == t.fingerId) LetGo(*b, true);
        }
    }

    // Keys that press a button as a finger would; a key one button takes moves no focus. A
    // direction key browses (presses its button) unless the focus is shown on a button that does
    // not browse itself: then it moves the focus, so every button stays within reach.
    const bool navigating = navigation_ || modal;
    const UIButton* shownFocus = navigating && focusShown_ ? focus_.Get() : nullptr;
    const bool directionsMoveFocus =
        shownFocus && Reachable(*shownFocus, screenW, screenH, minLayer) && !Browses(*shownFocus);
    // ... as long as there is somewhere to move it; at the edge the key browses after all.
    auto movesFocus = [&](const std::string& key) {
        if (!directionsMoveFocus) return false;
        for (const Direction& d : kDirections)
            if (key == d.key) return Neighbour(*shownFocus, d.along, screenW, screenH, minLayer) != nullptr;
        return false;
    };
    std::vector<std::string> consumed;
    std::vector<UIButton*> pressed;
    gather();
    for (UIButton* b : buttons) {
        if (b->keys.empty() || b->IsHeld()) continue;
        for (const std::string& k : b->keys) {
            if (!input.RawKeyDown(k) || Taken(consumed, k) || movesFocus(k) ||
                !Reachable(*b, screenW, screenH, minLayer))
                continue;
            b->heldKey_ = k;
            pressed.push_back(b);
            consumed.push_back(k);
            break;
        }
    }
    if (navigating) Navigate(input, screenW, screenH, minLayer, consumed);
    UIButton* f = focus_.Get();
    if (navigating && f && focusShown_ && !f->IsHeld() && input.RawKeyDown(kSubmitKey) &&
        !Taken(consumed, kSubmitKey) && Reachable(*f, screenW, screenH, minLayer)) {
        f->heldKey_ = kSubmitKey;
        pressed.push_back(f);
    }
    for (UIButton* b : pressed)
        if (b->IsAlive()) b->onPress.Invoke();
    // Then the keys that are up, also those pressed and let go between two frames.
    gather();
    for (UIButton* b : buttons)
        if (b->IsAlive() && !b->heldKey_.empty() && !input.RawKey(b->heldKey_)) LetGo(*b, true);

    if (modal && modal->IsAlive() && input.RawKeyDown(kBackKey)) modal->onBack.Invoke();
    input.SetCaptured(modal != nullptr);
}

void Interface::Navigate(const InputState& input, int w, int h, int minLayer, std::vector<std::string>& consumed) {
    // A key holding the focused button keeps it where it is until it lets go.
    if (UIButton* f = focus_.Get(); f && f->IsHeld()) return;
    const Direction* pressedDir = nullptr;
    for (const Direction& d : kDirections)
        if (input.RawKeyDown(d.key) && !Taken(consumed, d.key)) pressedDir = &d;
    const bool submit = input.RawKeyDown(kSubmitKey) && !Taken(consumed, kSubmitKey);
    UIButton* current = focus_.Get();
    const bool currentOk = current && Reachable(*current, w, h, minLayer);
    // The focus went away under a player who steers by keys (a dialog opened, a new screen): it
    // lands on what is nearest to where it was.
    if (!currentOk && (focusShown_ || pressedDir || submit)) {
        const std::vector<UIButton*> all = ReachableButtons(w, h, minLayer);
        const Vec2 from = focusAt_.x >= 0 ? focusAt_ : Vec2{static_cast<float>(w) / 2, static_cast<float>(h) / 2};
        UIButton* nearest = nullptr;
        float best = 0;
        for (UIButton* b : all) {
            const float d = (Centre(b->ScreenRect(w, h)) - from).Length();
            if (!nearest || d < best) nearest = b, best = d;
        }
        focus_ = nearest;
        if (nearest) focusAt_ = Centre(nearest->ScreenRect(w, h));
    }
    if (!pressedDir && !submit) return;
    if (!focusShown_ || !currentOk) {
        // The first key only shows where the focus is; the next moves or presses.
        focusShown_ = true;
        if (pressedDir) consumed.push_back(pressedDir->key);
        if (submit) consumed.push_back(kSubmitKey);
        return;
    }
    if (!pressedDir) return;
    consumed.push_back(pressedDir->key);
    if (UIButton* next = Neighbour(*current, pressedDir->along, w, h, minLayer)) {
        focus_ = next;
        focusAt_ = Centre(next->ScreenRect(w, h));
    }
}

UIButton* Interface::Neighbour(const UIButton& from, Vec2 along, int w, int h, int minLayer) const {
    const Rect f = from.ScreenRect(w, h);
    // A rectangle's two edges across the direction, as distances along it.
    auto span = [&](const Rect& r) {
        const float a = along.x * r.x + along.y * r.y;
        const float b = along.x * (r.x + r.width) + along.y * (r.y + r.height);
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const auto [fromNear, fromFar] = span(f);
    UIButton* best = nullptr;
    float bestScore = 0;
    for (UIButton* b : ReachableButtons(w, h, minLayer)) {
        if (b == &from) continue;
        const Rect r = b->ScreenRect(w, h);
        // Both its edges lie further that way than the focus's own.
        const auto [near, far] = span(r);
        if (near < fromNear + kAheadPixels || far < fromFar + kAheadPixels) continue;
        // Along the direction: the gap from the focus's edge to the candidate's; sideways: how far
        // their spans miss each other.
        const bool horizontal = along.x != 0;
        const float forward =
            horizontal ? Gap(f.x, f.x + f.width, r.x, r.x + r.width) : Gap(f.y, f.y + f.height, r.y, r.y + r.height);
        const float sideways =
            horizontal ? Gap(f.y, f.y + f.height, r.y, r.y + r.height) : Gap(f.x, f.x + f.width, r.x, r.x + r.width);
        const float score = forward + kSidewaysWeight * sideways;
        if (!best || score < bestScore) best = b, bestScore = score;
    }
    return best;
}

UIButton* Interface::Focus() const {
    if (!focusShown_) return nullptr;
    const UIModal* modal = TopModal();
    if (!navigation_ && !modal) return nullptr;
    UIButton* b = focus_.Get();
    if (!b || !b->Visible() || (modal && b->layer < modal->layer)) return nullptr;
    return b;
}

void Interface::BeginPass() {
    draws_.clear();
    color = {};
    rotationDeg = 0;
    pivot = {};
}

void Interface::DrawTexture(const Rect& rect, const std::string& texture) {
    draws_.push_back({rect, texture, color, rotationDeg, pivot});
}

void Interface::ShowToast(const std::string& text, double realNow) {
    toast_ = text;
    toastUntilTicks_ = Clock::ToTicks(realNow) + Clock::ToTicks(Toast::Seconds);
}

std::string Interface::ToastText(double realNow) const {
    return Clock::ToTicks(realNow) < toastUntilTicks_ ? toast_ : std::string();
}

void Gui::DrawTexture(const Rect& rect, const std::string& texture) {
    if (Interface* ui = Interface::Active()) ui->DrawTexture(rect, texture);
}
void Gui::SetColor(const Color& c) {
    if (Interface* ui = Interface::Active()) ui->color = c;
}
Color Gui::GetColor() { return Interface::Active() ? Interface::Active()->color : Color{}; }
void Gui::RotateAroundPivot(float deg, Vec2 pivot) {
    if (Interface* ui = Interface::Active()) {
        ui->rotationDeg += deg;
        ui->pivot = pivot;
    }
}
void Gui::ResetRotation() {
    if (Interface* ui = Interface::Active()) ui->rotationDeg = 0;
}

void Toast::Show(const std::string& text) {
    if (Interface* ui = Interface::Active()) ui->ShowToast(text, RealNow());
}
std::string Toast::Current() { return Interface::Active() ? Interface::Active()->ToastText(RealNow()) : std::string(); }

void UIElement::Describe(eng::TypeBuilder<UIElement> type) {
    type.Field("anchor", &UIElement::anchor)
        .Field("pivot", &UIElement::pivot)
        .Field("offset", &UIElement::offset)
        .Field("size", &UIElement::size)
        .Field("layer", &UIElement::layer);
}

void UIImage::Describe(eng::TypeBuilder<UIImage> type) {
    UIElement::Describe(type);
    type.Field("sprite", &UIImage::sprite).Field("color", &UIImage::color);
}

void UIText::Describe(eng::TypeBuilder<UIText> type) {
    UIElement::Describe(type);
    type.Field("text", &UIText::text)
        .Field("fontSize", &UIText::fontSize)
        .Field("bold", &UIText::bold)
        .Field("color", &UIText::color)
        .Enum("align", &UIText::align,
              {{"UpperLeft", TextAlign::UpperLeft},
               {"UpperCenter", TextAlign::UpperCenter},
               {"UpperRight", TextAlign::UpperRight},
               {"MiddleLeft", TextAlign::MiddleLeft},
               {"MiddleCenter", TextAlign::MiddleCenter},
               {"MiddleRight", TextAlign::MiddleRight},
               {"LowerLeft", TextAlign::LowerLeft},
               {"LowerCenter", TextAlign::LowerCenter},
               {"LowerRight", TextAlign::LowerRight}});
}

void UIButton::Describe(eng::TypeBuilder<UIButton> type) {
    UIElement::Describe(type);
    type.Field("interactable", &UIButton::interactable)
        .Field("onPress", &UIButton::onPress)
        .Field("onRelease", &UIButton::onRelease)
        .Field("keys", &UIButton::keys);
}

void UIModal::Describe(eng::TypeBuilder<UIModal> type) {
    UIElement::Describe(type);
    type.Field("onBack", &UIModal::onBack);
}

void OverlayText::Describe(eng::TypeBuilder<OverlayText> type) {
    type.Field("text", &OverlayText::text)
        .Field("fontSize", &OverlayText::fontSize)
        .Field("color", &OverlayText::color)
        .Field("enabled", &OverlayText::enabled);
}

void OverlayTexture::Describe(eng::TypeBuilder<OverlayTexture> type) {
    type.Field("texture", &OverlayTexture::texture)
        .Field("size", &OverlayTexture::size)
        .Field("color", &OverlayTexture::color)
        .Field("enabled", &OverlayTexture::enabled);
}

}  // namespace eng
