#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/WidgetEvent.h"

namespace Engine {

/// A control that each click switches on or off.
class Toggle : public Control, public ClickHandler {
public:
    bool IsOn() const { return on; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent&) override;

    Ref<Graphic> checkMark;  ///< Enabled while it is on.
    WidgetEvent<bool> onValueChanged;

protected:
    void OnEnable() override;

private:
    bool on = false;
};

}  // namespace Engine
