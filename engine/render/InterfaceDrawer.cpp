// Drawing the interface: textured and plain rectangles, text, the joystick.
#include "engine/render/InterfaceDrawer.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/StreamBuffer.h"
#include "engine/render/Texture.h"
#include "engine/render/VirtualJoystick.h"
#include "engine/ui/Interface.h"

namespace eng {

namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    // Pixels from the top-left to GL's -1..1 with y up.
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kFragment = R"(
uniform sampler2D uTex;
// 0: the texture's colours; 1: a glyph atlas, coverage in red.
uniform int uMode;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uMode == 1) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * vColor;
}
)";

constexpr const char* kJoystickBase = "engine/joystick-base";
constexpr const char* kJoystickKnob = "engine/joystick-knob";

// The keyboard focus: a bright frame just outside its button, in reference pixels.
constexpr float kFocusGap = 4;
constexpr float kFocusThickness = 5;
constexpr Color kFocusColor{1.0f, 0.84f, 0.2f, 1};

// The notice line: a dark band at the bottom centre, in reference pixels.
constexpr Vec2 kToastSize{820, 60};
constexpr float kToastFromBottom = 28;
constexpr float kToastFont = 30;
constexpr Color kToastBack{0.06f, 0.07f, 0.1f, 0.95f};

// Anti-aliased rings and discs for the joystick when the game gives it no textures.
Image MakeRing(int size, float inner, float outer, float fillAlpha) {
    Image img(size, size);
    const float c = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - c, static_cast<float>(y) + 0.5f - c) / c;
            const float ring = math::Clamp01((d - inner) * c) * math::Clamp01((outer - d) * c);
            const float fill = d < inner ? fillAlpha : 0.0f;
            img.SetPixel(x, y, {1, 1, 1, std::max(ring, fill)});
        }
    return img;
}

struct Vertex {
    float x, y, u, v, r, g, b, a;
};

// What a batch draws: a picture that may be drawn smaller than it is (mip-mapped), one drawn at
// least at its own size, or glyphs (coverage in red).
constexpr int kImage = 0;
constexpr int kGlyphs = 1;
constexpr int kUnshrunkImage = 2;

}  // namespace

struct InterfaceDrawer::Impl {
    GlProgram program;
    int uScreen = -1, uTex = -1, uMode = -1;
    unsigned vao = 0;
    // Every batch of a frame goes into this one buffer, one after the other.
    StreamBuffer stream;
    unsigned imageSampler = 0, linearSampler = 0;
    std::vector<Vertex> vertices;
    unsigned texture = 0;
    int mode = 0;
    RenderStats* stats = nullptr;
    // Knows each picture's size: one drawn at least as large as it is needs no mip-maps, and
    // plain linear filtering (the same pixels, as the GL magnifies with it anyway) costs half as
    // much on a software GL.
    const GpuCache* gpu = nullptr;
    std::set<std::string, std::less<>> reported;
    TextLayout layout;

    void Begin(int w, int h, const GpuCache& c, RenderStats& s) {
        gpu = &c;
        stats = &s;
        glViewport(0, 0, w, h);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        program.Use();
        glUniform2f(uScreen, static_cast<float>(w), static_cast<float>(h));
        glUniform1i(uTex, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(vao);
        stream.BeginFrame();
        texture = 0;
        vertices.clear();
    }

    void Flush() {
        if (vertices.empty()) return;
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(0, mode == kImage ? imageSampler : linearSampler);
        glUniform1i(uMode, mode == kGlyphs ? 1 : 0);
        const size_t offset = stream.Write(vertices.data(), vertices.size() * sizeof(Vertex));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(offset / sizeof(Vertex)), static_cast<GLsizei>(vertices.size()));
        ++stats->drawCalls;
        stats->triangles += static_cast<int64_t>(vertices.size() / 3);
        vertices.clear();
    }

    void End() {
        Flush();
        glBindVertexArray(0);
        glBindSampler(0, 0);
        glDisable(GL_BLEND);
    }

    void Use(unsigned tex, int m) {
        if (tex != texture || m != mode) {
            Flush();
            texture = tex;
            mode = m;
        }
    }

    // Corners in screen pixels, in the order top-left, top-right, bottom-right, bottom-left.
    void Quad(const Vec2 p[4], float u0, float v0, float u1, float v1, const Color& c) {
        const Vertex tl{p[0].x, p[0].y, u0, v0, c.r, c.g, c.b, c.a};
        const Vertex tr{p[1].x, p[1].y, u1, v0, c.r, c.g, c.b, c.a};
        const Vertex br{p[2].x, p[2].y, u1, v1, c.r, c.g, c.b, c.a};
        const Vertex bl{p[3].x, p[3].y, u0, v1, c.r, c.g, c.b, c.a};
        vertices.insert(vertices.end(), {tl, tr, br, tl, br, bl});
    }

    // A rectangle, optionally turned by `deg` (clockwise on screen) about `pivot`. Unturned
    // rectangles snap to whole pixels so their textures stay sharp.
    void Rectangle(const Rect& r, unsigned tex, const Color& c, float deg = 0, Vec2 pivot = {}) {
        if (c.a <= 0 || r.width == 0 || r.height == 0) return;
        Vec2 p[4];
        if (deg == 0) {
            const float x0 = std::round(r.x), y0 = std::round(r.y);
            const float x1 = std::round(r.x + r.width), y1 = std::round(r.y + r.height);
            p[0] = {x0, y0}, p[1] = {x1, y0}, p[2] = {x1, y1}, p[3] = {x0, y1};
            int tw = 0, th = 0;
            const bool unshrunk = gpu->TextureSize(tex, tw, th) && std::fabs(x1 - x0) >= static_cast<float>(tw) &&
                                  std::fabs(y1 - y0) >= static_cast<float>(th);
            Use(tex, unshrunk ? kUnshrunkImage : kImage);
        } else {
            Use(tex, kImage);
            const float a = deg * math::Deg2Rad, cs = std::cos(a), sn = std::sin(a);
            const Vec2 corners[4] = {
                {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
            for (int i = 0; i < 4; ++i) {
                const Vec2 d = corners[i] - pivot;
                // y grows downward, so this turns clockwise as seen on the screen.
                p[i] = {pivot.x + d.x * cs - d.y * sn, pivot.y + d.x * sn + d.y * cs};
            }
        }
        Quad(p, 0, 0, 1, 1, c);
    }

    void Text(FontCache& fonts, std::string_view text, float px, bool bold, const Rect& r, TextAlign align, bool wrap,
              const Color& c) {
        if (c.a <= 0 || text.empty()) return;
        fonts.Layout(text, px, bold, r, align, wrap, layout);
        if (!layout.texture) return;
        Use(layout.texture, kGlyphs);
        for (const GlyphQuad& q : layout.quads) {
            const Vec2 p[4] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
            Quad(p, q.u0, q.v0, q.u1, q.v1, c);
        }
    }

    // The texture of a name, or 0 after saying once that it does not exist.
    unsigned Texture(const std::string& name, GpuCache& cache) {
        unsigned t = cache.GetTexture(name, *stats);
        if (!t && reported.insert(name).second) Log::Error("Interface: no texture named \"" + name + "\"");
        return t;
    }
};

InterfaceDrawer::InterfaceDrawer() : impl_(std::make_unique<Impl>()) {}
InterfaceDrawer::~InterfaceDrawer() { Release(); }

bool InterfaceDrawer::Initialise(std::string& error) {
    Impl& m = *impl_;
    if (!m.program.Build("interface", "", kVertex, kFragment, error)) return false;
    m.uScreen = m.program.Uniform("uScreen");
    m.uTex = m.program.Uniform("uTex");
    m.uMode = m.program.Uniform("uMode");
    glGenVertexArrays(1, &m.vao);
    m.stream.Create();
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.stream.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    // Interface pictures are clamped at their edges (no bleeding from the opposite side) and
    // mip-mapped for when they are drawn smaller than they are (a screen smaller than the
    // reference); glyph atlases, baked at the size they are drawn, and pictures drawn at least at
    // their own size are filtered linearly.
    glGenSamplers(1, &m.imageSampler);
    glSamplerParameteri(m.imageSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(m.imageSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(m.imageSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m.imageSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenSamplers(1, &m.linearSampler);
    glSamplerParameteri(m.linearSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(m.linearSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(m.linearSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m.linearSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

void InterfaceDrawer::Release() {
    Impl& m = *impl_;
    if (m.vao) {
        glDeleteVertexArrays(1, &m.vao);
        m.stream.Release();
        glDeleteSamplers(1, &m.imageSampler);
        glDeleteSamplers(1, &m.linearSampler);
    }
    m.vao = m.imageSampler = m.linearSampler = 0;
    m.program.Reset();
}

void InterfaceDrawer::Draw(EngineContext& engine, int w, int h, GpuCache& cache, FontCache& fonts, RenderStats& stats) {
    Impl& m = *impl_;
    Interface& ui = engine.GetInterface();
    World& world = engine.GetWorld();
    const float scale = ui.Scale(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    m.Begin(w, h, cache, stats);

    // Overlays: placed in viewport units by their object, stacked by its z, under everything else.
    struct Overlay {
        float z;
        const OverlayTexture* texture;
        const OverlayText* text;
    };
    std::vector<Overlay> overlays;
    for (const OverlayTexture* o : world.FindAllComponents<OverlayTexture>())
        if (o->enabled) overlays.push_back({o->GetTransform().Position().z, o, nullptr});
    for (const OverlayText* o : world.FindAllComponents<OverlayText>())
        if (o->enabled) overlays.push_back({o->GetTransform().Position().z, nullptr, o});
    std::stable_sort(overlays.begin(), overlays.end(), [](const Overlay& a, const Overlay& b) { return a.z < b.z; });
    for (const Overlay& o : overlays) {
        const Component& c = o.texture ? static_cast<const Component&>(*o.texture) : *o.text;
        const Vec3 p = c.GetTransform().Position();
        const Vec2 at{p.x * fw, (1 - p.y) * fh};
        if (o.texture) {
            // Centred on its point.
            const unsigned tex = o.texture->texture.empty() ? cache.White() : m.Texture(o.texture->texture, cache);
            if (!tex) continue;
            const float sw = o.texture->size.x * scale, sh = o.texture->size.y * scale;
            m.Rectangle({at.x - sw / 2, at.y - sh / 2, sw, sh}, tex, o.texture->color);
        } else {
            // Its top-left corner on its point.
            m.Text(fonts, o.text->text, o.text->fontSize * scale, false, {at.x, at.y, 1e6f, 1e6f}, TextAlign::UpperLeft,
                   false, o.text->color);
        }
    }

    // Everything else by layer. Within a layer: retained elements in creation order, then the
    // joysticks, the interface pass's draws, and last the focus ring, which so sits over its
    // button's picture and caption (one layer up).
    enum class Kind { Element, Joystick, Recorded, FocusRing, Toast };
    struct Item {
        int layer;
        Kind kind;
        const void* what;
    };
    std::vector<Item> items;
    for (const UIElement* e : ui.Elements())
        if (e->Visible()) items.push_back({e->layer, Kind::Element, e});
    for (const VirtualJoystick* j : world.FindAllComponents<VirtualJoystick>())
        if (j->IsActiveAndEnabled() && j->OnScreen(w, h)) items.push_back({j->layer, Kind::Joystick, j});
    if (!ui.Draws().empty()) items.push_back({ImmediateLayer, Kind::Recorded, nullptr});
    const UIButton* focus = ui.Focus();
    if (focus) items.push_back({focus->layer + 1, Kind::FocusRing, focus});
    const std::string toast = ui.ToastText(engine.GetClock().RealSeconds());
    if (!toast.empty()) items.push_back({ToastLayer, Kind::Toast, &toast});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.layer != b.layer ? a.layer < b.layer : static_cast<int>(a.kind) < static_cast<int>(b.kind);
    });

    for (const Item& item : items) {
        switch (item.kind) {
            case Kind::Element: {
                const auto* e = static_cast<const UIElement*>(item.what);
                const Rect r = e->ScreenRect(w, h);
                if (const auto* img = dynamic_cast<const UIImage*>(e)) {
                    // A sprite that does not exist shows as its plain rectangle, so the gap is visible.
                    unsigned tex = img->sprite.empty() ? 0 : m.Texture(img->sprite, cache);
                    m.Rectangle(r, tex ? tex : cache.White(), img->color);
                } else if (const auto* txt = dynamic_cast<const UIText*>(e)) {
                    m.Text(fonts, txt->text, txt->fontSize * scale, txt->bold, r, txt->align, true, txt->color);
                }
                break;
            }
            case Kind::Joystick:
                DrawJoystick(engine, *static_cast<const VirtualJoystick*>(item.what), w, h, cache);
                break;
            case Kind::Recorded:
                for (const GuiDraw& d : ui.Draws()) {
                    // Drawing no texture draws nothing, as with the engine's other immediate modes.
                    if (d.texture.empty()) continue;
                    const unsigned tex = m.Texture(d.texture, cache);
                    if (tex) m.Rectangle(d.rect, tex, d.color, d.rotationDeg, d.pivot);
                }
                break;
            case Kind::FocusRing: {
                const Rect r = static_cast<const UIButton*>(item.what)->ScreenRect(w, h);
                const float gap = kFocusGap * scale, t = std::max(1.0f, kFocusThickness * scale);
                const Rect o{r.x - gap - t, r.y - gap - t, r.width + 2 * (gap + t), r.height + 2 * (gap + t)};
                const unsigned white = cache.White();
                m.Rectangle({o.x, o.y, o.width, t}, white, kFocusColor);
                m.Rectangle({o.x, o.y + o.height - t, o.width, t}, white, kFocusColor);
                m.Rectangle({o.x, o.y + t, t, o.height - 2 * t}, white, kFocusColor);
                m.Rectangle({o.x + o.width - t, o.y + t, t, o.height - 2 * t}, white, kFocusColor);
                break;
            }
            case Kind::Toast: {
                const Rect r{fw / 2 - kToastSize.x * scale / 2, fh - (kToastFromBottom + kToastSize.y) * scale,
                             kToastSize.x * scale, kToastSize.y * scale};
                m.Rectangle(r, cache.White(), kToastBack);
                m.Text(fonts, *static_cast<const std::string*>(item.what), kToastFont * scale, false, r,
                       TextAlign::MiddleCenter, false, Color{1, 1, 1, 1});
                break;
            }
        }
    }
    m.End();
}

void InterfaceDrawer::DrawJoystick(EngineContext& engine, const VirtualJoystick& j, int w, int h, GpuCache& cache) {
    Impl& m = *impl_;
    if (!TextureLibrary::Find(kJoystickBase)) TextureLibrary::Add(kJoystickBase, MakeRing(256, 0.86f, 0.98f, 0.18f));
    if (!TextureLibrary::Find(kJoystickKnob)) TextureLibrary::Add(kJoystickKnob, MakeRing(128, 0.0f, 0.97f, 0.0f));
    const unsigned base = m.Texture(j.baseTexture.empty() ? kJoystickBase : j.baseTexture, cache);
    const unsigned knob = m.Texture(j.knobTexture.empty() ? kJoystickKnob : j.knobTexture, cache);
    const Vec2 c = j.Centre(w, h);
    const float r = j.PixelRadius(w, h);
    // The knob where the control points, whoever moved it.
    const Vec2 v = engine.GetInput().Joystick(j.control);
    if (base) m.Rectangle({c.x - r, c.y - r, 2 * r, 2 * r}, base, j.color);
    const float kr = r * 0.45f;
    const Vec2 k{c.x + v.x * r, c.y - v.y * r};
    if (knob) m.Rectangle({k.x - kr, k.y - kr, 2 * kr, 2 * kr}, knob, j.color);
}

}  // namespace eng
