// The interface: retained elements (images, text labels, buttons, panels) laid out against a
// reference resolution, the older overlay elements placed in viewport units, and the
// immediate-mode drawing that interface-pass hooks record. The renderer draws what is here;
// headless runs keep it all so tests can read it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace eng {

class InputState;

// Where a rectangle laid out against the reference screen sits on a w x h screen (top-left
// origin): `anchor` is a point of the screen, `offset` and `size` are reference pixels and
// `pivot` is the point of the rectangle that sits at the anchor. Everything drawn over the game
// is placed through this, so a test can work out where something will be drawn.
Rect LayoutRect(Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size, int w, int h);

// Where a retained element sits: `anchor` is a point of the screen (0,0 top-left .. 1,1
// bottom-right), `offset` moves from there in reference pixels, `size` is in reference pixels
// and `pivot` says which point of the element sits at the anchor.
class UIElement : public Component {
public:
    UIElement();
    ~UIElement() override;
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100, 100};
    // Drawing order among elements: higher on top; equal ones keep creation order.
    int layer = 0;

    // The element's rectangle on a screen of w x h pixels (top-left origin).
    Rect ScreenRect(int w, int h) const;
    // Active in the scene and, for components that are behaviours, enabled.
    bool Visible() const;
};

class UIImage : public UIElement {
public:
    std::string sprite;  // texture name; empty draws a plain rectangle
    Color color;
};

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class UIText : public UIElement {
public:
    std::string text;
    float fontSize = 32;  // reference pixels
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
};

// A button: a press that goes down inside it runs onPress; the same finger going up runs
// onRelease (wherever it is, so a held button always lets go).
class UIButton : public UIElement {
public:
    bool interactable = true;
    ActionList onPress;
    ActionList onRelease;
    bool IsHeld() const { return heldBy_ >= 0; }

private:
    friend class Interface;
    int heldBy_ = -1;
};

// An element of the older overlay kind: text or a texture at the object's position in viewport
// units (x, y of the transform; 0,0 bottom-left, 1,1 top-right). Moved to y = 2, it is off screen.
class OverlayText : public Component {
public:
    std::string text;
    float fontSize = 24;
    Color color;
    bool enabled = true;
};

class OverlayTexture : public Component {
public:
    std::string texture;
    Vec2 size{64, 64};  // pixels
    Color color;
    bool enabled = true;
};

// One immediate-mode draw: a texture in a rectangle with the colour and rotation in force.
struct GuiDraw {
    Rect rect;
    std::string texture;
    Color color;
    float rotationDeg = 0;
    Vec2 pivot;
};

class Interface {
public:
    Interface();
    ~Interface();
    static Interface* Active();

    // Reference resolution that retained elements are laid out against.
    float referenceWidth = 1280;
    float referenceHeight = 720;
    // Scale from reference pixels to screen pixels (the smaller of the two ratios).
    float Scale(int w, int h) const;

    // Phase 1: presses and releases of buttons, from this frame's touches.
    void ProcessInput(const InputState& input, int screenW, int screenH);
    // Phase 9: a new immediate-mode pass.
    void BeginPass();

    const std::vector<GuiDraw>& Draws() const { return draws_; }

    // Immediate-mode state and drawing (Gui forwards here).
    Color color;
    float rotationDeg = 0;
    Vec2 pivot;
    void DrawTexture(const Rect& rect, const std::string& texture);

    void Add(UIElement* e);
    void Remove(UIElement* e);
    const std::vector<UIElement*>& Elements() const { return elements_; }

private:
    std::vector<GuiDraw> draws_;
    std::vector<UIElement*> elements_;
    Interface* previous_ = nullptr;
};

// Immediate-mode drawing for interface-pass hooks.
class Gui {
public:
    static void DrawTexture(const Rect& rect, const std::string& texture);
    static void SetColor(const Color& c);
    static Color GetColor();
    // Rotates everything drawn after this by `deg` degrees about `pivot` (screen pixels).
    static void RotateAroundPivot(float deg, Vec2 pivot);
    static void ResetRotation();
};

}  // namespace eng
