/*
 * Opens an SDL window with an OpenGL ES 3 context, or a hidden one that needs no desktop, and
 * converts between the window and the device's screen. The screen keeps its shape and sits in the
 * middle of the window, and GetPicture and ToScreen both rely on Fitted for that.
 */
#include "engine/display/Window.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/Device.h"
#include "engine/base/Error.h"

#if __has_feature(thread_sanitizer)
/// The software renderer's threads meet in ways that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "race:swrast_dri.so\nrace:libgallium\n";
}
#endif

namespace Engine {
namespace {

constexpr const char* offscreenDriver = "offscreen";
constexpr double shareOfDesktop = 0.9;
constexpr int smallestSide = 120;

/// The largest size of the screen's shape within `room`.
Gl::Size Fitted(double roomWidth, double roomHeight) {
    const Device& device = Device::Current();
    // The tighter side decides. A screen of 1600 by 900 in a room of 800 by 800 is scaled by 0.5,
    // to 800 by 450.
    const double scale =
        std::min(roomWidth / std::max(device.screenWidth, 1), roomHeight / std::max(device.screenHeight, 1));
    return {std::max(RoundToInt(device.screenWidth * scale), 1), std::max(RoundToInt(device.screenHeight * scale), 1)};
}

Gl::Size FirstSize() {
    // These bounds remain if SDL cannot tell the desktop's.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Capping the width at the screen's own means that the window never opens larger than the
    // screen it shows.
    return Fitted(std::min<double>(desktop.w * shareOfDesktop, Device::Current().screenWidth),
                  desktop.h * shareOfDesktop);
}

}  // namespace

Window::Window(const std::string& title, bool shown) {
    try {
        Open(title, shown);
    } catch (const Error&) {
        // The destructor does not run when the constructor throws, so what was opened so far is
        // released here.
        Close();
        SDL_Quit();  // The next window may then choose another video driver.
        throw;
    }
}

Window::~Window() { Close(); }

void Window::Open(const std::string& title, bool shown) {
    // Hints are set before SDL_Init, which reads the choice of driver. Without this one, SDL would
    // catch interrupts and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The click that brings the window to the front also counts as a click in it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (shown) {
        // Asked for a desktop that is not there, a driver would write lines of its own.
        if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw Error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");  // The environment's choice comes before this one.
    } else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreenDriver, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("no display: {}", SDL_GetError());

    // These attributes must be set before the window is made, as they decide its pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only receives finished pictures, and depth belongs to the render textures.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // The graphics driver stays until the process ends: unloaded, it leaves memory behind.
    if (SDL_GL_LoadLibrary(nullptr) != 0) throw Error("no OpenGL ES 3: {}", SDL_GetError());

    const Gl::Size size = shown ? FirstSize() : Gl::Size{1, 1};
    window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | (shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN));
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    // A window that could not be made leaves the context null too, so one check serves both.
    if (!context) throw Error("no OpenGL ES 3: {}", SDL_GetError());
    if (shown) SDL_SetWindowMinimumSize(window, smallestSide, smallestSide);
}

void Window::Close() {
    // The context goes before the window that it was made for.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
}

Window::Area Window::GetPicture() const {
    int width = 0, height = 0;
    // This size is in true pixels, which on a dense display outnumber the units that
    // SDL_GetWindowSize answers and that ToScreen works in.
    SDL_GL_GetDrawableSize(window, &width, &height);
    const Gl::Size size = Fitted(width, height);
    return {(width - size.width) / 2, (height - size.height) / 2, size};
}

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const Device& device = Device::Current();
    const auto pair = [](int across, int up) { return Vec2{static_cast<float>(across), static_cast<float>(up)}; };
    const float scale = static_cast<float>(device.screenHeight) / static_cast<float>(Fitted(width, height).height);
    // Window positions run down from the top left, the screen's up from the bottom left, and the
    // half aims at the middle of a pixel. In a window of 800 by 450 on a screen of 1600 by 900,
    // (0, 0) is (-399.5, 224.5) from the middle, and doubled gives (1, 899). A point on the bars
    // lands outside the screen.
    const Vec2 fromMiddle = pair(x, -y) + Vec2{0.5f, -0.5f} - pair(width, -height) / 2;
    return pair(device.screenWidth, device.screenHeight) / 2 + fromMiddle * scale;
}

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Present() {
    const int interval = Device::Current().verticalSync ? 1 : 0;
    // The interval is set only when it differs, so a changed setting takes effect at the next
    // frame shown.
    if (SDL_GL_GetSwapInterval() != interval) SDL_GL_SetSwapInterval(interval);
    SDL_GL_SwapWindow(window);
}

}  // namespace Engine
