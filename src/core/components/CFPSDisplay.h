#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Component {

/// Scenes may carry it; it shows nothing.
class CFPSDisplay : public Engine::Component {
public:
    float deltaTime = 0;
};

}  // namespace Velmor::Component
