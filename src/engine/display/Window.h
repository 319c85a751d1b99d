#pragma once

#include <string>

#include "engine/display/Gl.h"
#include "engine/math/Vector.h"

struct SDL_Window;

namespace Engine {

/// A window with an OpenGL ES 3 context, showing the device's screen as large as it fits.
class Window {
public:
    /// A rectangle of the window's pixels, from the bottom left.
    struct Area {
        int x, y;
        Gl::Size size;
    };

    /// One that is not `shown` needs no desktop, and only serves to draw. Raises when it cannot be had.
    Window(const std::string& title, bool shown);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Where the screen is.
    Area GetPicture() const;

    /// From a place as the window's events give it to the screen's pixels.
    Vec2 ToScreen(int x, int y) const;

    bool IsMinimized() const;
    void Present();

private:
    void Open(const std::string& title, bool shown);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace Engine
