// The SDL window, its GL context and its events.
#include "engine/desktop/Window.h"

#include <SDL2/SDL.h>
#include <stb_image_write.h>
#include "engine/render/GlApi.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/input/Input.h"
#include "engine/render/GlResources.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Stick readings inside this are a resting stick's noise.
constexpr float kStickDeadZone = 0.2f;

std::string KeyName(SDL_Keycode key) {
    // The phone's back key is the escape key to the game.
    if (key == SDLK_AC_BACK) return "escape";
    std::string name = SDL_GetKeyName(key);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

const char* ButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "gamepad a";
        case SDL_CONTROLLER_BUTTON_B: return "gamepad b";
        case SDL_CONTROLLER_BUTTON_X: return "gamepad x";
        case SDL_CONTROLLER_BUTTON_Y: return "gamepad y";
        case SDL_CONTROLLER_BUTTON_START: return "gamepad start";
        case SDL_CONTROLLER_BUTTON_BACK: return "gamepad back";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "gamepad dpad up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "gamepad dpad down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "gamepad dpad left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "gamepad dpad right";
        default: return nullptr;
    }
}

float StickAxis(Sint16 raw) {
    float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    if (std::fabs(v) < kStickDeadZone) return 0;
    // Rescaled so the stick still reaches 1 past the dead zone.
    return (v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone);
}

}  // namespace

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool controllerInit = false;
    bool desktopGl = true;
    bool swapWaits = false;
    std::string error;
    int width = 0, height = 0;
    bool mouseDown = false;
    // SDL's finger ids are large numbers; the game sees 1, 2, ... (0 is the mouse).
    std::map<SDL_FingerID, int> fingers;
    std::map<SDL_JoystickID, SDL_GameController*> pads;
    Sint16 stickX = 0, stickY = 0;

    void UpdateSize() {
        if (window) SDL_GL_GetDrawableSize(window, &width, &height);
    }
    // Window coordinates to drawable pixels, bottom-left origin.
    Vec2 ToPixels(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        const float sx = ww > 0 ? static_cast<float>(width) / static_cast<float>(ww) : 1;
        const float sy = wh > 0 ? static_cast<float>(height) / static_cast<float>(wh) : 1;
        return {static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy};
    }
    int FingerSlot(SDL_FingerID id, bool make) {
        auto it = fingers.find(id);
        if (it != fingers.end()) return it->second;
        if (!make) return -1;
        int slot = 1;
        while (std::any_of(fingers.begin(), fingers.end(), [&](const auto& kv) { return kv.second == slot; })) ++slot;
        fingers[id] = slot;
        return slot;
    }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options) {
    Close();
    Impl& m = *impl_;
#if !defined(__EMSCRIPTEN__)
    // No display to show a window on: SDL's offscreen driver still gives a GL context (through
    // EGL) with a readable framebuffer. A driver chosen by the user wins. (A page has no display
    // variable and needs none.)
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
#endif
    // Touches and the mouse are reported once each, not also as each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The video system and the GL driver stay loaded for the rest of the process once started:
    // windows come and go (tests, screenshots) without reloading the driver each time, and a
    // leak checker at exit can still name the driver's own allocations.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            m.error = std::string("cannot start the video system: ") + SDL_GetError();
            return false;
        }
        SDL_GL_LoadLibrary(nullptr);
    }
    // A game without a gamepad is still a game.
    m.controllerInit = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;

    Uint32 flags = SDL_WINDOW_OPENGL | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
#if defined(__EMSCRIPTEN__)
    // The canvas follows the page's size; drawn at the device's pixels, not the page's points.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
#endif
    const int w = std::max(options.width, 1), h = std::max(options.height, 1);

    auto attempt = [&](bool desktop) {
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, desktop ? 3 : 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            desktop ? SDL_GL_CONTEXT_PROFILE_CORE : SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
        if (!m.window) return false;
        m.context = SDL_GL_CreateContext(m.window);
        if (!m.context) {
            SDL_DestroyWindow(m.window);
            m.window = nullptr;
            return false;
        }
        m.desktopGl = desktop;
        return true;
    };
#if defined(__EMSCRIPTEN__)
    // WebGL 2 is GLES 3.0; a desktop request would "succeed" there and mislabel the context.
    const bool opened = attempt(false);
#else
    // KICKABOUT_GLES=1 asks for the phone's GLES 3.0 first, to try the shaders as a port sees them.
    const char* gles = std::getenv("KICKABOUT_GLES");
    const bool esFirst = gles && *gles && *gles != '0';
    const bool opened = attempt(!esFirst) || attempt(esFirst);
#endif
    if (!opened) {
        m.error = std::string("cannot open a window with GL 3.3 or GLES 3.0: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m.window, m.context);
#if !defined(__EMSCRIPTEN__)
    // The loop caps its own frame rate; a working swap interval only keeps it from tearing. (The
    // browser paces its frames itself.)
    m.swapWaits = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() != 0;
#endif
    m.UpdateSize();
    return true;
}

void Window::Close() {
    Impl& m = *impl_;
    for (auto& [id, pad] : m.pads) SDL_GameControllerClose(pad);
    m.pads.clear();
    m.fingers.clear();
    if (m.context) SDL_GL_DeleteContext(m.context);
    if (m.window) SDL_DestroyWindow(m.window);
    m.context = nullptr;
    m.window = nullptr;
    if (m.controllerInit) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    m.controllerInit = false;
}

bool Window::IsOpen() const { return impl_->window != nullptr; }
const std::string& Window::LastError() const { return impl_->error; }
bool Window::IsDesktopGl() const { return impl_->desktopGl; }
bool Window::SwapWaitsForDisplay() const { return impl_->swapWaits; }
int Window::Width() const { return impl_->width; }
int Window::Height() const { return impl_->height; }

bool Window::PumpEvents(InputState& input) {
    Impl& m = *impl_;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (!e.key.repeat) input.KeyEvent(KeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    m.mouseDown = true;
                    input.FingerDown(0, m.ToPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (m.mouseDown && e.motion.which != SDL_TOUCH_MOUSEID)
                    input.FingerMove(0, m.ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (m.mouseDown && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    m.mouseDown = false;
                    input.FingerUp(0, m.ToPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const Vec2 p{e.tfinger.x * static_cast<float>(m.width),
                             (1 - e.tfinger.y) * static_cast<float>(m.height)};
                const int slot = m.FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (slot < 0) break;
                if (e.type == SDL_FINGERDOWN) input.FingerDown(slot, p);
                else if (e.type == SDL_FINGERMOTION) input.FingerMove(slot, p);
                else {
                    input.FingerUp(slot, p);
                    m.fingers.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                    m.pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
                break;
            case SDL_CONTROLLERDEVICEREMOVED: {
                auto it = m.pads.find(e.cdevice.which);
                if (it != m.pads.end()) {
                    SDL_GameControllerClose(it->second);
                    m.pads.erase(it);
                    input.SetGamepadStick({});
                }
                break;
            }
            case SDL_CONTROLLERAXISMOTION:
                if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) m.stickX = e.caxis.value;
                else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) m.stickY = e.caxis.value;
                else break;
                // The pad's y grows downward; the game's up is positive.
                input.SetGamepadStick({StickAxis(m.stickX), -StickAxis(m.stickY)});
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const char* name = ButtonName(e.cbutton.button))
                    input.KeyEvent(name, e.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_HIDDEN:
                        m.mouseDown = false;
                        if (onPaused) onPaused(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (onPaused) onPaused(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED: {
                        const int oldW = m.width, oldH = m.height;
                        m.UpdateSize();
                        if ((m.width != oldW || m.height != oldH) && onResize) onResize(m.width, m.height);
                        break;
                    }
                    case SDL_WINDOWEVENT_CLOSE: open = false; break;
                    default: break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (onPaused) onPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (onPaused) onPaused(false);
                break;
            default: break;
        }
    }
    return open;
}

void Window::Swap() {
    if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

void Window::WaitForGpu() {
    if (impl_->window) glFinish();
}

bool Window::ReadPixels(Image& out) {
    if (!impl_->window) return false;
    BindDefaultFramebuffer();
    return ReadFramebuffer(impl_->width, impl_->height, out);
}

bool Window::SavePng(const std::string& path, const Image& image) {
    if (!image.IsValid()) return false;
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

}  // namespace eng
