#pragma once

#include "engine/display/ViewPainter.h"
#include "engine/display/Window.h"

namespace Engine {

/// A graphics context and all that draws in it.
class Studio {
public:
    /// As `Window`.
    Studio(const std::string& title, bool shown);

    /// Sets how finely, and at what true size, the screen is drawn.
    void BeginFrame(bool forScreenshot);

    void Copy(const Texture* source, const RenderTexture& target, const Material* material, int pass);

    /// What lies over all cameras.
    void DrawOverlays(const RenderTexture& screen);

    void Show(const RenderTexture& screen);

    /// As a PNG image that is `width` wide, or for 0 as wide as the screen.
    std::string Photograph(const RenderTexture& screen, int width);

    Window window;
    Pen pen;
    ViewPainter views{pen};

private:
    WidgetBatches overlays;
    double frameBegan = 0;
    int slowFrames = 0;
};

}  // namespace Engine
