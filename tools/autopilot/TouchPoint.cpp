// Finding a free point on a button, by the same hit test the interface makes for a press.
#include "tools/autopilot/TouchPoint.h"

#include "engine/ui/Interface.h"

namespace {

// Points tried across the button, as fractions of its width and height (the centre first).
constexpr float GridSteps[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f};

// The button a press at `p` (pixels, top-left origin) would reach: the topmost visible,
// interactable and free one under it, the later of two on one layer.
const eng::UIButton* HitAt(eng::Vec2 p, int w, int h) {
    const eng::Interface* ui = eng::Interface::Active();
    if (!ui) return nullptr;
    const eng::UIButton* hit = nullptr;
    for (const eng::UIElement* e : ui->Elements()) {
        const auto* b = dynamic_cast<const eng::UIButton*>(e);
        if (!b || !b->interactable || !b->Visible() || b->IsHeld()) continue;
        if (!b->ScreenRect(w, h).Contains(p)) continue;
        if (!hit || b->layer >= hit->layer) hit = b;
    }
    return hit;
}

}  // namespace

std::optional<eng::Vec2> TouchPointOn(const eng::UIButton& button, int w, int h) {
    if (!button.interactable || !button.Visible() || button.IsHeld()) return std::nullopt;
    const eng::Rect r = button.ScreenRect(w, h);
    for (float fy : GridSteps)
        for (float fx : GridSteps) {
            const eng::Vec2 p{r.x + r.width * fx, r.y + r.height * fy};
            if (HitAt(p, w, h) == &button) return eng::Vec2{p.x, static_cast<float>(h) - p.y};
        }
    return std::nullopt;
}
