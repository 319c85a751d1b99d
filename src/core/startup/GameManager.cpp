#include "core/startup/GameManager.h"

#include <algorithm>
#include <filesystem>

#include "camera/control/CameraManager.h"
#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "content/fonts/FontManager.h"
#include "content/screens/LoadingUI.h"
#include "content/shaders/ShaderManager.h"
#include "content/sound/SoundManager.h"
#include "content/update/CfgUpdateManager.h"
#include "content/update/ContentFiles.h"
#include "content/update/ExtractManager.h"
#include "content/update/Road.h"
#include "content/update/UpdateManager.h"
#include "core/config/GameSettings.h"
#include "core/framework/ManagementCenter.h"
#include "core/pools/ObjectManager.h"
#include "core/startup/Main.h"
#include "core/timers/CTimer.h"
#include "core/util/Util.h"
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "luabridge/facades/CSUtilManager.h"
#include "luabridge/state/LuaManager.h"
#include "platform/bridge/BaseGamePlat.h"
#include "platform/bridge/GameSDK.h"
#include "platform/network/NetworkManager.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "simulation/ai/AIManager.h"
#include "simulation/kitchen/KitchenManager.h"
#include "tables/TableManager.h"

namespace Velmor::Manager {

using namespace Engine;
using Road::Report;
using SDK::Scripts::App::GameSDK;
using SDK::Scripts::Plat::platActionID;
using UI::LoadingUI;
using Utility::Util;

namespace {

constexpr int framesBetweenUploads = 5400;
constexpr float secondsBetweenReports = 3;
constexpr int framesBetweenManagers = 2;
constexpr int fallbackFrameRate = 30;

void ProbeExpansionFile() {
    constexpr std::string_view androidFolder = "Android";
    const std::string& data = Device::Current().persistentDataPath;
    const std::size_t found = data.find(androidFolder);
    if (found == data.npos) return;

    const std::string path =
        fmt::format("{0}/obb/{1}/main.{2}.{1}.obb", data.substr(0, found + androidFolder.size()), "com.Brenwick.Wenmar",
                    GameSDK::GamePlat().DoActionStr(static_cast<int>(platActionID::actionGetVersionName), ""));
    Report(Files::Exists(path) ? fmt::format("obb文件存在{},大小{}", path, std::filesystem::file_size(path))
                               : "obb文件不存在:" + path);
}

void ApplySettings() {
    const GameSettings* settings = Util::LoadGameSettings();
    if (!settings) Report("读不出gameSetting配置");
    AppConst::LogMode = settings && settings->logMode;
    AppConst::DebugMode = settings && settings->debugMode;
    AppConst::GameFrameRate = settings ? settings->GameFrameRate : fallbackFrameRate;
    AppConst::LuaByteMode = settings && settings->luaByteMode;
    AppConst::UpdateMode = !AppConst::DebugMode;
    Util::SetDebugState(AppConst::LogMode);
    Clock::SetTargetFrameRate(AppConst::GameFrameRate);
}

/// Null for none.
const char* PlatformFolder(GameResServerType type) {
    switch (type) {
        case GameResServerType::Android:
        case GameResServerType::AndroidPre: return "Android";
        case GameResServerType::AndroidTest: return "AndroidTest";
        case GameResServerType::iOS:
        case GameResServerType::iOSPre: return "iOS";
        case GameResServerType::iOSTest: return "iOSTest";
        default: return nullptr;
    }
}

}  // namespace

void GameManager::Initialize() {
    Device::Current().verticalSync = false;
    Util::ScreenType = Text::ParseOr<int>(Road::AskHost(platActionID::action_SreenSize));
    Device::Current().screenMaySleep = false;
    ProbeExpansionFile();
    ApplySettings();
    SetGMConfig([this] { ResInitialize(); });
    routine = StartCoroutine(IntervalReport());
    isOnUpdate = true;
}

void GameManager::OnUpdate(float) {
    if (Clock::FrameCount() % framesBetweenUploads == 0) velmorsdkMgr()->PostFile2Server();
}

void GameManager::SetGMConfig(Action cb) { StartCoroutine(updateMgr()->SetGMConfig(std::move(cb))); }

Routine GameManager::IntervalReport() {
    for (;;) {
        Report("进入前的间隔上报");
        co_await Seconds(secondsBetweenReports);
    }
}

void GameManager::ReloadResManifest(const Action& reloadOK) const {
    if (reloadOK) reloadOK();
}

void GameManager::ResInitialize() {
    if (AppConst::DebugMode) {
        LoadingUI::Instance().Close();
        AssetMgr::Init(ManagementCenter::main(), [this] {
            AppConst::UpdateMode ? cfgUpdateMgr()->OnCfgUpdate([this] { OnResInitOK(); }) : OnResInitOK();
        });
        return;
    }
    Util::SetIsRealLoadingBar(false);
    Report("包内外版本读取");
    StartCoroutine(extractMgr()->ReadPackageVersion([this] {
        SetAppConstResUrl();
        ExtractIfNeeded();
    }));
}

void GameManager::SetAppConstResUrl() {
    const auto package = Util::GetVersionInfo(ContentFiles::InData(ContentFiles::packageVersion));
    if (const char* folder = PlatformFolder(AppConst::gameResServerType))
        AppConst::ResUrl = AppConst::ResUrlFront + folder + AppConst::ServedRelease(package.get()) + "/";
    AppConst::PatchUrl = AppConst::ResUrl + ContentFiles::patchFolder;
}

void GameManager::ExtractIfNeeded() {
    Report("检测是否需要重新解资源");
    if (!extractMgr()->IsResNeedExtract()) {
        Report("不解包内资源");
        return CheckVerrUp();
    }
    Preferences::DeleteAll();
    Report("重新解包内资源");
    StartCoroutine(extractMgr()->OnResExtract([this] {
        Report("解完包内资源");
        CheckVerrUp();
    }));
}

void GameManager::CheckVerrUp() {
    Report("版本读取开始");
    StartCoroutine(updateMgr()->ReadLocalAndRemoteVersion([this] {
        LoadingUI::Instance().Open();
        Guarded(Util::BeginRollingText);  // A fault in the tables must not keep away the update that mends it.
        Report("版本读取完成开始比对");
        StartCoroutine(updateMgr()->OnResUpdate([this] {
            Report("热更新完毕");
            AssetMgr::Init(ManagementCenter::main(), [this] { UpdateConfiguration(); });
        }));
    }));
}

void GameManager::UpdateConfiguration() {
    Report("开始cdn配置更新");
    cfgUpdateMgr()->OnCfgUpdate([this] { OnResInitOK(); });
}

void GameManager::OnResInitOK() {
    Report("cdn配置更新完毕");
    resMgr()->Initialize();
    Report("素材资源开始加载");
    resMgr()->InitResManifest(AppConst::ResIndexFile, [this] {
        Report("素材资源加载完毕");
        fontMgr()->LoadFonts([this] {
            Report("字体库加载完毕");
            StartCoroutine(OnInitializeOK());
        });
    });
}

Routine GameManager::OnInitializeOK() {
    static constexpr void (*steps[])() = {
        InitSceneGraphics,
        [] { networkMgr()->Initialize(); },
        [] { luaMgr()->Initialize(); },
        [] { utilMgr()->Initialize(); },
        [] { tableMgr()->Initialize(); },
        [] { shaderMgr()->LoadShaders(); },
        [] { objMgr()->Initialize(); },
        [] { timerMgr()->Initialize(); },
        [] { cameraMgr()->Initialize(); },
        [] { soundMgr()->Initialize(); },
        [] { aiManager()->Initialize(); },
    };
    try {
        for (const auto step : steps) {
            step();
            co_await Frames(framesBetweenManagers);
        }
        kitchenManager()->Initialize();
    } catch (const std::exception& error) {
        Guarded([&] { startUpFailed(error.what()); });
        throw;
    }
    Report("初始化LuaMain");
    Util::CallLuaMethod("Initialize", Action([this] { OnScriptsReady(); }));
}

void GameManager::OnScriptsReady() {
    Report("初始化LuaMain完成");
    Util::CallLuaMethod("OnInitOK");
    scriptsStarted();
}

}  // namespace Velmor::Manager
