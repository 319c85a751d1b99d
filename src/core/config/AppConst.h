#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/config/VersionInfo.h"
#include "engine/routines/Routine.h"

enum class AppState { None, IsPlaying, Exiting };

namespace Velmor::Manager {

enum class DomainType { domain_Marrin, domain_Pellux };
enum class ServerType { Develop, InterNet, ForeignNet };
enum class GameResServerType { None, Android, AndroidTest, iOS, iOSTest, AndroidPre, iOSPre };

}  // namespace Velmor::Manager

/// The process-wide configuration. It is filled from the deployment, the entry component, the settings asset and the
/// remote switches, in that order; from then on the scripts may change it. Main thread only.
struct AppConst {
    /// Sets the defaults that depend on the deployment and on where the package lies.
    static void ApplyDeployment();

    /// Applies "server kind|game-server address|resource-server name". A bad text is logged and changes nothing.
    static void ResetAppConst(std::string_view cfgStr);

    static bool IsOfficialServer() { return serverType == Velmor::Manager::ServerType::ForeignNet; }

    static inline bool DebugMode = true;
    static inline bool LogMode = true;
    static inline bool GMMode = false;
    static inline bool UpdateMode = false;
    static inline bool isDynamic = false;
    static inline bool JumpGuide = false;
    static inline bool LuaByteMode = true;
    static inline bool iocCamSwitch = false;
    static inline bool DebugLua = false;
    static inline bool IsFocus = false;
    static inline bool IsLiuhai = false;
    static inline bool bDoCutFirstPackage = true;
    static inline bool bWhitePlayer = false;
    static inline bool bResetAppConst = false;
    static inline bool bIOSCheck = false;
    static inline bool bNewVersion = true;
    static inline int GameFrameRate = 30;

    static inline ::AppState AppState = ::AppState::None;
    static inline auto domainType = Velmor::Manager::DomainType::domain_Marrin;
    static inline auto serverType = Velmor::Manager::ServerType::Develop;
    static inline auto gameResServerType = Velmor::Manager::GameResServerType::None;

    static std::string GameVersion;
    static std::string NetServerAddr;
    static std::string Channel;
    static std::string CDNCfgURL;
    static std::string CdnResUrl;
    static std::string ResUrlPath;
    static std::string ResDomain;
    static std::string ResUrlFront;
    static std::string ResUrlNoChannelFront;
    static std::string ResUrl;
    static std::string PatchUrl;
    static std::string TablePath;
    static std::vector<std::string> DataPrefixs;
    static std::vector<std::string> AssetPaths;
    static std::vector<std::string> useVers;

    /// What names the content server's folder for a package of this version, null when it could not be read: its main
    /// and primary parts run together when `useVers` has them, and otherwise the release that the server always keeps.
    static std::string ServedRelease(const Velmor::Define::VersionInfo* package);

    static const Engine::Wait WaitForSeconds_01;
    static const Engine::Wait WaitForEndOfFrame;

    static constexpr std::uint32_t BatchProcCount = 5;
    static constexpr std::uint16_t SocketPort = 15940;
    static constexpr const char* AppName = "Tessary";
    static constexpr const char* AppPrefix = "Tessary_";
    static constexpr const char* ExtName = ".kelbund";
    static constexpr const char* LuaTempDir = "LuaTemp/";
    static constexpr const char* ABDir = "Assets/StreamingAssets/res";
    static constexpr const char* ResIndexFile = "res";
    static constexpr const char* GameSettingPath = "GameSettings";
    static constexpr const char* CdnResUrlPostFix = "/gameModule/Ostrel/app/Kessrin/ConfigCDN/develop/";
    static constexpr const char* SocketAddress = "";

    /// The binding layer's own script folder, within the application's data folder.
    static constexpr const char* BindingScriptDir = "/Binding/Lua";
};
