#pragma once

#include "engine/scene/Component.h"

/// Gives a widget, or the renderers of a model, a sorting order each time it is enabled.
class UIDepth : public Engine::Component {
public:
    int order = 0;
    bool isUI = true;
    bool hasRaycaster = true;

private:
    void OnEnable() override;
};
