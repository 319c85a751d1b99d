#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/WidgetEvent.h"

/// The base of the components that report presses through four events without arguments.
class PointerEvents : public Engine::Component, public Engine::PressHandler {
public:
    Engine::WidgetEvent<> onPress, onClick, onDown, onUp;
};
