#pragma once

#include "camera/control/ClassicController.h"
#include "camera/control/MouseController.h"

/// The classic controller for a mouse, whose wheel zooms. The camera manager does not use it.
class PlayerInputPC : public MouseController<ClassicController> {
public:
    /// While the right button is held, turns the camera about the ground in the middle of the screen.
    void Rotate();

private:
    bool IsSmoothing() const override;
    void HandleInput() override;
};
