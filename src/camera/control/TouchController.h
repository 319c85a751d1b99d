#pragma once

#include <optional>

#include "camera/control/CameraController.h"

/// Drives a way of panning with one finger, and zooms with two.
template <class Panning>
class TouchController : public Panning {
public:
    TouchController();

    /// Also switches multi-touch on.
    void Initialize(Engine::Camera* mainCamera) override;

    /// Turns the camera about the ground in the middle of the screen, as two fingers turn.
    void Rotate();

protected:
    /// Whether a finger that is down alone is heeded.
    virtual bool TakesSingleTouch() const { return true; }

    bool isZoom = false;  ///< Two fingers have been down since there was last none.

private:
    bool IsPointerGoingDown() const override;
    void HandleInput() override;
    void HandleSingleTouch();
    void Zoom();

    float screenRatio;
    float _previousPinchDistance = 0;
    int lastTouchCount = 0;
    std::optional<Engine::Vec3> rotatePoint;
};
