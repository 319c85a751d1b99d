#pragma once

#include "engine/scene/Component.h"

/// Lets its renderer cast shadows only near the camera. It acts from graphics tier 3 on, which no graphics level
/// selects.
class Eliminate : public Engine::Component {
public:
    bool isV = true;  ///< Whether it was within range at the last test.
    float distance = 0;

private:
    void OnFrame() override;

    unsigned distanceIndex = 0;
};
