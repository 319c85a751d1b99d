#pragma once

#include "camera/control/ClassicController.h"
#include "camera/control/TouchController.h"

/// The classic touch controller. A pinch zooms, and after it nothing drags until every finger has been lifted.
class PlayerInputMobile : public TouchController<ClassicController> {
private:
    bool IsSmoothing() const override { return isTouchMove || isTouchZoom; }
    bool TakesSingleTouch() const override { return !isZoom; }
    void MoveMap() override;
};
