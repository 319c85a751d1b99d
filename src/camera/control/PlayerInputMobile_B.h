#pragma once

#include "camera/control/CenterPointController.h"
#include "camera/control/TouchController.h"

/// The centre-point touch controller. It eases only after a drag, so a pinch never moves its camera.
class PlayerInputMobile_B : public TouchController<CenterPointController> {};
