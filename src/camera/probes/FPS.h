#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Host;
}

/// A developer's overlay with the frame rate and, once `callAndroid` has been called, the host's memory figures.
class FPS : public Engine::Component {
public:
    void FetchHostActivity();

    /// Asks the host now, and again every second.
    void callAndroid();

    float updateInterval = 0.5f;
    int MaxFPS = 0;  ///< Above it the rate is shown in red.

private:
    void OnStart() override { timeleft = updateInterval; }
    void OnFrame() override;
    void OnLabelPass() override;

    void DescribeAppMemory(std::string figure);

    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    float maxCostMemory = 0;
    float fps = 0;
    std::string _curFPS;
    std::string _memoryInfo;
    Engine::Host* ajo = nullptr;
};
