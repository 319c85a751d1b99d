#pragma once

#include "engine/scene/Component.h"

/// Marks a block of land of the town map.
class BaseBlock : public Engine::Component {
public:
    int blockID = 0;
};
