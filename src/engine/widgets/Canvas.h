#pragma once

#include <string>

#include "engine/widgets/Widget.h"

namespace Engine {

enum class RenderMode {
    Overlay,      ///< Covers the screen, over every camera. World units are screen pixels.
    ScreenSpace,  ///< Fills its camera's view, at `planeDistance`. An overlay while it has no camera.
    WorldSpace,   ///< Stands in the scene like any object.
};

/// Which of the two UI systems a canvas belongs to, so that each can be asked about the pointer on its own.
enum class Surface { Widgets, Toolkit };

/// The root of a tree of widgets, which are drawn parents first. A canvas inside another takes that one's mode,
/// camera and surface, and is drawn in its place unless it overrides the sorting. Disabling a canvas hides its tree.
class Canvas : public Widget {
public:
    /// The bits of `shaderChannels`.
    enum Channel { Uv1 = 1, Uv2 = 2, Uv3 = 4, Normal = 8, Tangent = 16 };

    /// The nearest active one, at that transform or above.
    static Canvas* Nearest(const Transform* transform);

    /// The active canvases that sort on their own, from back to front. Good until the next call.
    static std::span<Canvas* const> Sorted();

    Canvas& GetRootCanvas() const;
    bool SortsOnItsOwn() const { return overrideSorting || &GetRootCanvas() == this; }

    /// What turns screen points into rays for this canvas. Null for an overlay.
    Camera* GetEventCamera() const;

    /// A null camera stands for the overlay pass.
    bool IsDrawnBy(const Camera* camera) const;

    /// Screen pixels to one unit of the root canvas.
    float GetScaleFactor() const;

    /// Sizes and places a root canvas to cover the screen. It runs on enabling, and in every frame's layout phase.
    void FitToScreen();

    RenderMode renderMode = RenderMode::Overlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    Surface surface = Surface::Widgets;

    /// The screen size that the widgets were made for. With zero, a unit is a pixel.
    Vec2 referenceResolution;
    float match = 0;  ///< From 0, which scales by the screen's width, to 1, by its height.

    bool overrideSorting = false;
    int sortingOrder = 0;

    // These are kept and reported only: every vertex channel always reaches the shader.
    std::string sortingLayer = "Default";
    int shaderChannels = 0;
    bool pixelPerfect = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
