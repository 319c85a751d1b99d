/*
 * Keeps the list of active canvases, fits the root ones to the screen and puts them in drawing
 * order. A canvas joins the list on enabling and leaves it on disabling; the layout phase walks
 * the list each frame. Mode, camera and scale are always taken from the root canvas, so a nested
 * one has no say in them. `Sorted` and `IsDrawnBy` together tell the draw list which canvases a
 * camera shows, and in what order.
 */
#include "engine/widgets/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Device.h"
#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Made on first use, which also adds the layout step. The step holds `this`, so the object must
// stay in place.
struct Canvases {
    Canvases() {
        Loop::Add(Phase::Layout, [this] {
            // Canvases come before the layouts, which would otherwise work with the last frame's
            // sizes.
            for (Canvas* canvas : active) canvas->FitToScreen();
            Widget::FlushLayouts();
        });
    }

    std::vector<Canvas*> active;
    std::vector<Canvas*> sorted;
};

Vec2 ScreenSize() {
    const Device& device = Device::Current();
    // At least one pixel each way, because the fitting divides by these numbers.
    return {static_cast<float>(std::max(device.screenWidth, 1)), static_cast<float>(std::max(device.screenHeight, 1))};
}

/// Overlays come over every camera's canvases. Of equals, the younger is in front.
auto RankOf(const Canvas& canvas) {
    const Camera* camera = canvas.GetEventCamera();
    // A NaN would break the ordering that the sort relies on, so it counts as 0.
    const float depth = camera && !std::isnan(camera->depth) ? camera->depth : 0;
    // False sorts before true, which puts canvases without a camera last, in front. The instance
    // id makes the order definite when all else is equal.
    return std::tuple(camera == nullptr, depth, canvas.sortingOrder, canvas.GetInstanceId());
}

}  // namespace

Canvas* Canvas::Nearest(const Transform* transform) {
    for (; transform; transform = transform->GetParent())
        if (auto* canvas = transform->GetObject().GetComponent<Canvas>(); canvas && canvas->IsActive()) return canvas;
    return nullptr;
}

std::span<Canvas* const> Canvas::Sorted() {
    auto& [active, sorted] = Lasting<Canvases>();
    sorted.clear();
    for (Canvas* canvas : active)
        if (canvas->SortsOnItsOwn()) sorted.push_back(canvas);
    std::ranges::sort(sorted, {}, [](const Canvas* canvas) { return RankOf(*canvas); });
    return sorted;
}

Canvas& Canvas::GetRootCanvas() const {
    // The search starts at the parent so that a canvas cannot find itself and recurse forever.
    const Transform* parent = GetTransform().GetParent();
    const Canvas* outer = parent ? parent->GetObject().GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->GetRootCanvas() : const_cast<Canvas&>(*this);
}

Camera* Canvas::GetEventCamera() const {
    const Canvas& root = GetRootCanvas();
    if (root.renderMode == RenderMode::Overlay) return nullptr;
    // A ScreenSpace canvas without a camera gets null and so acts as an overlay; a WorldSpace one
    // falls back to the main camera.
    return root.worldCamera || root.renderMode == RenderMode::ScreenSpace ? root.worldCamera.Get() : Camera::Main();
}

bool Canvas::IsDrawnBy(const Camera* camera) const {
    // In the world, the canvas's own layer decides and not its event camera, so several cameras
    // may draw it.
    if (GetRootCanvas().renderMode != RenderMode::WorldSpace) return GetEventCamera() == camera;
    return camera && (camera->cullingMask & Layers::MaskOf(GetObject().GetLayer())) != 0;
}

float Canvas::GetScaleFactor() const {
    const Canvas& root = GetRootCanvas();
    const Vec2 reference = root.referenceResolution, screen = ScreenSize();
    // Written as a negation so that a NaN resolution also gives 1.
    if (root.renderMode == RenderMode::WorldSpace || !(reference.x > 0 && reference.y > 0)) return 1;
    const float byHeight = Clamp01(root.match);
    // A blend of the two ratios by powers. With a reference of 800 x 600 and a screen of 1600 x
    // 600 they are 2 and 1: match 0 gives 2, match 1 gives 1, and 0.5 gives about 1.41.
    return std::pow(screen.x / reference.x, 1 - byHeight) * std::pow(screen.y / reference.y, byHeight);
}

void Canvas::FitToScreen() {
    if (renderMode == RenderMode::WorldSpace || &GetRootCanvas() != this) return;
    RectTransform& own = GetRectTransform();
    const Vec2 screen = ScreenSize();
    float scale = GetScaleFactor();
    own.SetPivot({0.5f, 0.5f});
    // Size times scale must cover the screen: 1600 x 600 pixels at scale 2 make 800 x 300 units.
    own.SetSize(screen / scale);

    Vec3 centre = ToVec3(screen / 2);
    Quat facing;
    if (const Camera* camera = GetEventCamera()) {
        centre = camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
        facing = camera->GetTransform().GetRotation();
        // Middle to top edge is half the view's height at that distance; doubled and divided by
        // the pixels, it gives world units to a pixel. A view 10 units high on 600 pixels turns
        // scale 2 into 1/30.
        scale *= 2 * Distance(centre, camera->ViewportToWorldPoint({0.5f, 1, planeDistance})) / screen.y;
    }
    const float outer = own.GetParent() ? own.GetParent()->GetWorldScale().x : 1;
    // Cancels the parent's scale: under a parent of scale 2, a wanted 1 becomes 0.5. A parent of
    // scale 0 would mean dividing by zero.
    own.SetLocalScale(Vec3::one * (outer != 0 ? scale / outer : 0));
    own.SetRotation(facing);
    own.SetPosition(centre);
}

void Canvas::OnEnable() {
    Lasting<Canvases>().active.push_back(this);
    // Fitted at once, so that it has its size before the next layout phase.
    FitToScreen();
}

// The layout step and `Sorted` follow each pointer in the list, so a canvas must leave it here.
void Canvas::OnDisable() { std::erase(Lasting<Canvases>().active, this); }

}  // namespace Engine
