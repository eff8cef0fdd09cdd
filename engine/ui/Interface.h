// The interface: retained elements (images, text labels, buttons, panels) laid out against a
// reference resolution, the older overlay elements placed in viewport units, the immediate-mode
// drawing that interface-pass hooks record, the keyboard and pad focus over the buttons, screens
// that take the input for themselves, and a one-line notice for the player. The renderer draws
// what is here; headless runs keep it all so tests can read it.
#pragma once

#include <cstdint>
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

// Where the interface pass's immediate-mode draws (and, unless it says otherwise, the virtual
// joystick) sit among the retained elements' layers: over a screen's own HUD, under its dialogs
// and panels, and under everything the services put up over the game.
inline constexpr int ImmediateLayer = 25;
// The notice of Toast: over every screen of the game, under the services' banners and screens.
inline constexpr int ToastLayer = 950;

// Where a retained element sits: `anchor` is a point of the screen (0,0 top-left .. 1,1
// bottom-right), `offset` moves from there in reference pixels, `size` is in reference pixels
// and `pivot` says which point of the element sits at the anchor.
class UIElement : public Component {
public:
    // The placement fields every element shares; each element type describes itself by these first.
    static void Describe(eng::TypeBuilder<UIElement> type);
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
    // Alive and active in the scene.
    bool Visible() const;
};

class UIImage : public UIElement {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<UIImage> type);
    std::string sprite;  // texture name; empty draws a plain rectangle
    Color color;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class UIText : public UIElement {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<UIText> type);
    std::string text;
    float fontSize = 32;  // reference pixels
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::MiddleCenter;
};

// A button: a press that goes down inside it runs onPress; the same finger going up runs
// onRelease (wherever it is, so a held button always lets go). A key of `keys`, or the submit key
// on the focused button, presses and releases it the same way, provided a tap at its centre would
// reach it (it is not covered by a higher button, a dialog's blocker say). A direction key among
// `keys` ("ui left": a team screen's arrows) presses it while the focus is hidden or on a button
// that browses so too; with the focus shown on any other button the key moves the focus, and
// presses only where the focus has nowhere to go that way.
//
// A held button that is hidden, destroyed, made not interactable or covered by a screen that
// takes the input lets go at once, and only once: onRelease runs if its press started something
// (onPress has actions: Sprint stops), while a button that acts on its release alone (a menu's
// click) is not clicked by going away.
class UIButton : public UIElement {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<UIButton> type);
    bool interactable = true;
    ActionList onPress;
    ActionList onRelease;
    // Key names as InputState spells them ("p", "gamepad start", "ui left").
    std::vector<std::string> keys;
    bool IsHeld() const { return heldFinger_ >= 0 || !heldKey_.empty(); }
    // A button with no action at all only stops presses reaching what lies under it.
    bool HasActions() const { return !onPress.Empty() || !onRelease.Empty(); }

private:
    friend class Interface;
    int heldFinger_ = -1;
    std::string heldKey_;
};

// A screen that takes the input for itself while it is shown: a full-screen ad, the consent
// form, the backdrop of an ad being fetched. Touches reach only buttons at or above its layer,
// keys only those buttons (through their keys and the focus) and onBack, and the game reads no
// key, touch or stick at all (InputState::SetCaptured). Its rectangle does not matter: it takes
// the whole screen. With several shown, the one on the highest layer rules.
class UIModal : public UIElement {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<UIModal> type);
    // What the back key does here; nothing by default (a form that wants an answer).
    ActionList onBack;
};

// An element of the older overlay kind: text or a texture at the object's position in viewport
// units (x, y of the transform; 0,0 bottom-left, 1,1 top-right). Moved to y = 2, it is off screen.
// Overlays lie under every retained element.
class OverlayText : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OverlayText> type);
    std::string text;
    float fontSize = 24;
    Color color;
    bool enabled = true;
};

class OverlayTexture : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<OverlayTexture> type);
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

    // Phase 1: presses and releases of buttons from this frame's touches and keys, the focus, and
    // the back key for a screen that has taken the input; then tells `input` whether such a screen
    // owns this frame (the game then sees none of it).
    void ProcessInput(InputState& input, int screenW, int screenH);
    // Lets go of every held button that is hidden, destroyed, not interactable or under a screen
    // that has taken the input. ProcessInput starts with this; the engine calls it again before
    // the destroy sweep, so a button destroyed during a frame still lets go.
    void ReleaseUnavailableButtons();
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

    // The shown screen that has taken the input, or null.
    const UIModal* TopModal() const;

    // Keyboard and pad navigation: "ui left" .. "ui down" move a focus to the nearest reachable
    // button in that direction (by their rectangles), "ui submit" presses it. On by default; a
    // screen that uses the arrows, Enter and the pad for itself (the match) turns it off. A screen
    // that has taken the input is navigated all the same.
    void SetNavigation(bool on) { navigation_ = on; }
    bool Navigation() const { return navigation_; }
    // The focused button while the focus is shown: from the first navigation key until the next
    // touch, and only where navigation works. Null otherwise.
    UIButton* Focus() const;

    // The notice (Toast) and until when, in real time.
    void ShowToast(const std::string& text, double realNow);
    std::string ToastText(double realNow) const;

private:
    bool Reachable(const UIButton& b, int screenW, int screenH, int minLayer) const;
    // The button a press at `p` (pixels, top-left origin) lands on, at or above `minLayer`.
    UIButton* HitAt(Vec2 p, int screenW, int screenH, int minLayer, bool skipHeld) const;
    std::vector<UIButton*> ReachableButtons(int screenW, int screenH, int minLayer) const;
    // The nearest reachable button from `from` in the direction `along` (screen pixels, y down).
    UIButton* Neighbour(const UIButton& from, Vec2 along, int screenW, int screenH, int minLayer) const;
    void Navigate(const InputState& input, int screenW, int screenH, int minLayer, std::vector<std::string>& consumed);
    void LetGo(UIButton& b, bool completed);
    // The buttons and the screens among the elements, in element order.
    const std::vector<UIButton*>& Buttons() const;
    const std::vector<UIModal*>& Modals() const;
    void Reindex() const;

    std::vector<GuiDraw> draws_;
    std::vector<UIElement*> elements_;
    // Sorted out of `elements_` when first asked after an element came or went: an element joins
    // from the base constructor, before its own type is known. Input walks these every frame
    // instead of every text and image.
    mutable std::vector<UIButton*> buttons_;
    mutable std::vector<UIModal*> modals_;
    mutable bool indexStale_ = false;
    Interface* previous_ = nullptr;
    bool navigation_ = true;
    bool focusShown_ = false;
    Ref<UIButton> focus_;
    // Where the focus last was (pixels), to land near it when its button goes away.
    Vec2 focusAt_{-1, -1};
    std::string toast_;
    int64_t toastUntilTicks_ = 0;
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

// One short line for the player near the bottom of the screen, for a few seconds of real time
// (so a paused game still shows it): what went wrong with something they asked for.
class Toast {
public:
    static constexpr double Seconds = 3.0;
    static void Show(const std::string& text);
    // The line shown now, or "".
    static std::string Current();
};

}  // namespace eng
