#pragma once

#include <string>

namespace Engine {

enum class Platform { Android, IOS, Desktop, Editor };
enum class Reachability { NotReachable = 0, Carrier = 1, LocalNetwork = 2 };

/// What the machine says of itself. Every fact can be set; the defaults are those of a good Android phone.
struct Device {
    static Device& Current();

    bool IsMobile() const { return platform == Platform::Android || platform == Platform::IOS; }

    Platform platform = Platform::Android;
    Reachability reachability = Reachability::LocalNetwork;

    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 400;
    bool verticalSync = true;
    bool screenMaySleep = true;
    bool runsInBackground = false;

    int processorCount = 8;
    int systemMemory = 8192;    ///< Megabytes.
    int graphicsMemory = 4096;  ///< Megabytes.
    int graphicsVendorId = 0;

    // Absolute, without a closing slash, and fixed before the first frame.
    std::string persistentDataPath;   ///< Writable, and kept across runs.
    std::string applicationDataPath;  ///< The package folder.
    std::string streamingAssetsPath;  ///< The package's read-only content files.
};

}  // namespace Engine
