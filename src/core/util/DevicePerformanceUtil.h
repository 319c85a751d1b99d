#pragma once

enum class DevicePerformanceLevel { Terrible, Low, Mid, High };

/// Rates the device's hardware and screen.
class DevicePerformanceUtil {
public:
    static DevicePerformanceLevel GetDevicePerformanceLevel();

    /// Whether the screen is more than twice as high as it is wide.
    static bool isNewiOSDevice();

    static bool IsIpadMachine() { return false; }
};
