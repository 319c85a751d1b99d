/*
 * Holds the start values of the configuration's statics and the code that changes them.
 * ApplyDeployment takes the addresses from the deployment; ResetAppConst may then replace the
 * game-server address together with the two server kinds, and another ApplyDeployment would
 * overwrite that address again.
 */
#include "core/config/AppConst.h"

#include <algorithm>
#include <array>

#include "core/config/Deployment.h"
#include "engine/base/Device.h"
#include "engine/base/Text.h"

using namespace Engine;
using namespace Velmor::Manager;

std::string AppConst::GameVersion = "108004";
std::string AppConst::NetServerAddr;
std::string AppConst::Channel;
std::string AppConst::CDNCfgURL;
std::string AppConst::CdnResUrl;
std::string AppConst::ResUrlPath = "/gameModule/Ostrel/app/Kessrin/";
std::string AppConst::ResDomain;
std::string AppConst::ResUrlFront;
std::string AppConst::ResUrlNoChannelFront;
std::string AppConst::ResUrl;
std::string AppConst::PatchUrl = "Patchs/";
std::string AppConst::TablePath;
std::vector<std::string> AppConst::DataPrefixs = {"Scripts_", "Tables_", "LuaPB_", "Configs_"};
std::vector<std::string> AppConst::AssetPaths = {"/Res_new/Tables/", BindingScriptDir, "/StreamingAssets/res/"};
std::vector<std::string> AppConst::useVers = {"121", "122", "123", "124", "125"};

// Version 1.21.005 gives "121", which is listed; 1.30.000 gives "130", which is not, and falls
// back to "121". The fallback is a literal, so it holds even if the scripts empty useVers.
std::string AppConst::ServedRelease(const Velmor::Define::VersionInfo* package) {
    if (package && std::ranges::count(useVers, package->GetMainPrimaryVer()) > 0) return package->GetMainPrimaryVer();
    return "121";
}

const Wait AppConst::WaitForSeconds_01 = Seconds(0.1f);
const Wait AppConst::WaitForEndOfFrame = EndOfFrame();

void AppConst::ApplyDeployment() {
    // Deployment::Load has to run first: a key it has not stored comes back as an empty text,
    // which replaces the address.
    NetServerAddr = Deployment::Get("gameServerOverseas");
    CDNCfgURL = Deployment::Get("configGatewayLocal");
    TablePath = Device::Current().applicationDataPath + "/Res_new/Tables/";
}

void AppConst::ResetAppConst(std::string_view cfgStr) {
    const std::vector<std::string> parts = Text::Split(cfgStr, '|');
    const std::optional<int> kind = Text::TryParse<int>(parts.front());
    if (parts.size() < 3 || !kind)
        return Log::Error("ResetAppConst: \"{}\" is not kind|address|resource server", cfgStr);

    // The cast is made only from 0 to 2, so serverType cannot take a value without an enumerator.
    if (*kind >= 0 && *kind <= static_cast<int>(ServerType::ForeignNet)) serverType = static_cast<ServerType>(*kind);
    NetServerAddr = parts[1];

    // The order must follow GameResServerType, whose None takes 0: "iOS" stands at index 2 and
    // becomes 3. An unknown name keeps the former value.
    constexpr std::array names = {"Android", "AndroidTest", "iOS", "iOSTest", "AndroidPre", "iOSPre"};
    if (const auto name = std::find(names.begin(), names.end(), parts[2]); name != names.end())
        gameResServerType = static_cast<GameResServerType>(name - names.begin() + 1);
}
