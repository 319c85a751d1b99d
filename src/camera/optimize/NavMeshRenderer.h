#pragma once

#include "engine/scene/Component.h"

/// Scenes may carry it; it does nothing.
class NavMeshRenderer : public Engine::Component {
public:
    const std::string& SomeFunction() const { return lastLevel; }

    std::string lastLevel;
};
