#pragma once

#include <memory>

#include "engine/scene/Component.h"

/// Measures the processor load of all processes on a thread of its own, and publishes it as `OptimizeMain::CpuUsage`.
/// 100 % is half the device's processors; a sample beyond that is dropped.
class CpuUsageCounter : public Engine::Component {
public:
    float updateInterval = 1;  ///< Real seconds between samples.

private:
    class Sampler;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    std::shared_ptr<Sampler> sampler;
    float _lasCpuUsage = 0;
};
