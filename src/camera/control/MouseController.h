#pragma once

#include "camera/control/CameraController.h"
#include "engine/base/Delegate.h"

/// Drives a way of panning with the left mouse button. A press does not stop a glide.
template <class Panning>
class MouseController : public Panning {
public:
    using ElaspsedEventHandle = Engine::Action;

    /// Calls back once, on a pool thread, after that many milliseconds.
    static void SetTimeOut(ElaspsedEventHandle cb, int time);

    /// Shortens `realVelocity` so that it keeps its distance from the first four borders. Raises when there are fewer.
    void CheckRealVelocity();

    // Null when there is none.
    Engine::SceneObject* TryGetRaycastHitBuilding(Engine::Vec2 touch) const;
    Engine::SceneObject* TryGetRaycastHitBloackArea(Engine::Vec2 touch) const;
    Engine::SceneObject* TryGetRaycastHitDirection(Engine::Vec2 touch) const;

protected:
    void HandleInput() override;

    /// Aims along the view as the wheel turns. That shows only while an earlier drag has left the camera easing.
    void Zoom();

private:
    bool IsPointerGoingDown() const override;
};
