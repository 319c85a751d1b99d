#pragma once

#include "camera/control/CenterPointController.h"
#include "camera/control/MouseController.h"

/// The centre-point controller for a mouse. It ignores the wheel, and the camera manager does not use it.
class PlayerInputPC_B : public MouseController<CenterPointController> {
public:
    PlayerInputPC_B() { moveDamping = 10000; }
};
