/*
 * Finds what the spotlights draw with and measures their target. Corners and centre go from world
 * to canvas units through one conversion, which reads the canvas that centring looks up, so
 * centring comes first.
 */
#include "luabridge/guidance/GuidanceMask.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

using namespace Engine;

GuidanceMask::Spot GuidanceMask::CenterOnTarget() {
    canvas = Require(SceneObject::Find("UICanvas"), "the object UICanvas").RequireComponent<Canvas>();
    const auto world = target->GetWorldCorners();
    // The middle of an upright rectangle: corners from (100, 50) to (300, 150) give (200, 100).
    const Vec2 center = ToCanvas({(world[0].x + world[3].x) / 2, (world[0].y + world[1].y) / 2});
    _material = GetObject().RequireComponent<Image>().GetMaterial();
    _material->SetVector("_Center", {center.x, center.y, 0, 0});
    return {CanvasCornersOf(*target), center};
}

GuidanceMask::Corners GuidanceMask::CanvasCornersOf(const RectTransform& rectangle) const {
    Corners corners;
    std::ranges::transform(rectangle.GetWorldCorners(), corners.begin(),
                           [this](Vec3 world) { return ToCanvas(ToVec2(world)); });
    return corners;
}

/// World units are taken for screen pixels, as they are on an overlay.
Vec2 GuidanceMask::ToCanvas(Vec2 point) const {
    // A point that cannot be placed becomes the canvas's origin.
    return canvas->GetRectTransform().ScreenToLocal(point, canvas->GetObject().GetComponent<Camera>()).value_or(Vec2{});
}
