#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/WidgetEvent.h"

namespace Engine {

/// A control that reports its clicks.
class Button : public Control, public ClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (TakesInput()) onClick();
    }

    WidgetEvent<> onClick;
};

}  // namespace Engine
