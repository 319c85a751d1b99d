#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/PointerEvent.h"

namespace Engine {

class Graphic;

/// Hands each finger, and the mouse, to the topmost graphic under it, of either surface, in `Phase::Pointer`. A press
/// that hits one does not reach the colliders behind it. An error in a handler is logged, and ends that handler alone.
namespace EventSystem {

/// How far, in pixels, a pressed pointer moves before it drags.
inline constexpr float dragThreshold = 10;

/// Begins the work of every frame. The first raycaster does this.
void Start();

/// The topmost graphic at a screen point, or null. With a surface, the canvases of the other do not count.
Graphic* Raycast(Vec2 screenPoint, std::optional<Surface> surface = {});

/// Whether a finger of this frame, or else the mouse, is over a graphic of that surface, covered or not.
bool IsPointerOver(Surface surface = Surface::Widgets);

/// Raised for every press, over nothing too, before its handlers run.
Event<const PointerEvent&>& AnyPress();

}  // namespace EventSystem
}  // namespace Engine
