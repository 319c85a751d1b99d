#pragma once

#include "engine/scene/Component.h"

/// Scenes may carry it and scripts may call it; it shows nothing.
class CountdownClock : public Engine::Component {
public:
    void Init(std::string_view /*endTime*/) {}
    void Update() {}

    bool IsEnable = false;
};
