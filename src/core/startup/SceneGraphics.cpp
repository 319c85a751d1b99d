// The step of GameManager's start-up that rates the device.

#include "core/startup/GameManager.h"
#include "core/util/DevicePerformanceUtil.h"
#include "engine/base/Preferences.h"

namespace Velmor::Manager {

void GameManager::InitSceneGraphics() {
    namespace Preferences = Engine::Preferences;
    constexpr int lowGraphics = 1, highGraphics = 2;

    // A stored choice wins: the device is rated only while the key is absent, so TerribleMachine
    // is not touched either once it exists.
    if (Preferences::HasKey("SceneGraphics")) return;
    const DevicePerformanceLevel level = DevicePerformanceUtil::GetDevicePerformanceLevel();
    // The comparison relies on the levels being declared from worst to best: Mid and High store 2,
    // Terrible and Low store 1.
    Preferences::SetInt("SceneGraphics", level >= DevicePerformanceLevel::Mid ? highGraphics : lowGraphics);
    if (level == DevicePerformanceLevel::Terrible) Preferences::SetInt("TerribleMachine", 1);
}

}  // namespace Velmor::Manager
