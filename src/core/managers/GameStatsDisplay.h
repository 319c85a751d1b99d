#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class TextLabel;
}

/// The settings of a frame-rate display, which scenes may carry. It has no behaviour.
class GameStatsDisplay : public Engine::Component {
public:
    float updateFrequency = 0.5f;
    Engine::Ref<Engine::TextLabel> fpxText;
};
