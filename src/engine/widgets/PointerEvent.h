#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/types/Object.h"

namespace Engine {

class Camera;
class SceneObject;

/// A finger or the mouse, as its handlers see it. Positions are in screen pixels.
struct PointerEvent {
    static constexpr int mouseId = -1;

    bool IsHovering(const SceneObject& object) const;

    int pointerId = mouseId;  ///< Or the finger's id.
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    float wheel = 0;  ///< Notches, positive away from the user.
    bool dragging = false;

    Ref<SceneObject> over;                  ///< The object of the topmost graphic under the pointer.
    std::vector<Ref<SceneObject>> hovered;  ///< That object and its ancestors.
    Ref<SceneObject> pressed;               ///< The object that took the press.
    Ref<Camera> pressCamera;                ///< Of the canvas that was pressed; null for an overlay.
};

// A component takes pointer events by deriving from these. An event goes to every active component of the nearest
// object, from the one under the pointer upwards, that takes its kind.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}

    /// Goes to the object that was pressed, wherever the pointer is; early, when another object begins a drag.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// After the up, when press and release were both over it and no other object has dragged meanwhile.
    virtual void OnPointerClick(const PointerEvent&) = 0;

protected:
    ~ClickHandler() = default;
};

/// Unlike the others, these go to every object that enters or leaves `hovered`. A finger leaves when it lifts.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace Engine
