// Layout, button hit tests and the immediate-mode record.
#include "engine/ui/Interface.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace eng {

namespace {
Interface*& ActiveSlot() {
    static Interface* active = nullptr;
    return active;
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

void Interface::Add(UIElement* e) { elements_.push_back(e); }
void Interface::Remove(UIElement* e) { elements_.erase(std::remove(elements_.begin(), elements_.end(), e), elements_.end()); }

void Interface::ProcessInput(const InputState& input, int screenW, int screenH) {
    for (const Touch& t : input.Touches()) {
        // Touches count from the bottom-left, rectangles from the top-left.
        Vec2 p{t.position.x, static_cast<float>(screenH) - t.position.y};
        if (t.phase == TouchPhase::Began) {
            // The topmost visible button under the finger takes the press.
            UIButton* hit = nullptr;
            for (UIElement* e : elements_) {
                auto* b = dynamic_cast<UIButton*>(e);
                if (!b || !b->interactable || !b->Visible() || b->IsHeld()) continue;
                if (!b->ScreenRect(screenW, screenH).Contains(p)) continue;
                if (!hit || b->layer >= hit->layer) hit = b;
            }
            if (hit) {
                hit->heldBy_ = t.fingerId;
                hit->onPress.Invoke();
            }
        } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) {
            for (size_t i = 0; i < elements_.size(); ++i) {
                auto* b = dynamic_cast<UIButton*>(elements_[i]);
                if (b && b->heldBy_ == t.fingerId) {
                    b->heldBy_ = -1;
                    if (b->Visible()) b->onRelease.Invoke();
                }
            }
        }
    }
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

}  // namespace eng
