#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// Measures the frame rate into `OptimizeMain::FPS`, over more than a quarter second and at least 11 frames.
class FPSCounter : public Engine::Component {
    void OnFrame() override;

    std::optional<double> lastUpdate;
    int frames = 0;
};
