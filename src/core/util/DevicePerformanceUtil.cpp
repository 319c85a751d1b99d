/*
 * Rates the machine from what the engine reports about its hardware, and judges the screen by its
 * proportions. The rating tests the graphics vendor and the processor count first, and only then
 * compares memory with the table of tiers.
 */
#include "core/util/DevicePerformanceUtil.h"

#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

using namespace Engine;

namespace {

constexpr int integratedGraphicsVendor = 0x8086;
// Four processors are too few, however much memory there is.
constexpr int fewestProcessors = 5;

/// The megabytes that each level needs, the best level first.
constexpr struct {
    // The first row that fits wins, so the rows must stay in descending order.
    DevicePerformanceLevel level;
    int graphicsMemory;
    int systemMemory;
} tiers[] = {
    {DevicePerformanceLevel::High, 6000, 8000},
    {DevicePerformanceLevel::Mid, 2000, 6000},
    {DevicePerformanceLevel::Low, 1024, 3000},
};

}  // namespace

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    const Device& device = Device::Current();
    if (device.graphicsVendorId == integratedGraphicsVendor) {
        Log::Info("集显设备");
        return DevicePerformanceLevel::Terrible;
    }
    Log::Info("CPU核心数:{}", device.processorCount);
    if (device.processorCount < fewestProcessors) return DevicePerformanceLevel::Terrible;

    Log::Info("显存:{}", device.graphicsMemory);
    Log::Info("内存:{}", device.systemMemory);
    // Both amounts must suffice: 8000 MB of graphics memory with 6500 MB of system memory misses
    // High and gives Mid.
    for (const auto& tier : tiers)
        if (device.graphicsMemory >= tier.graphicsMemory && device.systemMemory >= tier.systemMemory) return tier.level;
    return DevicePerformanceLevel::Terrible;
}

bool DevicePerformanceUtil::isNewiOSDevice() {
    const Device& device = Device::Current();
    // The casts keep the fraction, which integer division would drop. A 1080 by 2340 screen gives
    // about 0.46 and passes; 1080 by 1920 gives about 0.56 and does not.
    const float ratio = static_cast<float>(device.screenWidth) / static_cast<float>(device.screenHeight);
    Log::Info("分辨率————{0} * {1}  宽高比:{2}", device.screenWidth, device.screenHeight, Text::FromFloat(ratio));
    return ratio < 0.5f;
}
