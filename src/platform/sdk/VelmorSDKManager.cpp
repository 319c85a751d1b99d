#include "platform/sdk/VelmorSDKManager.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "engine/base/Device.h"
#include "engine/base/Text.h"
#include "platform/sdk/Shorthands.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;
using namespace Velmor::Manager::Sdk;

namespace Velmor::Manager {
namespace {

constexpr int usualGameId = 35122;
constexpr const char* usualChannel = "Marrin.Dobrel";
constexpr int homeSdk = 1;

std::optional<std::string> MakerIn(std::string_view commonQuery) {
    constexpr std::string_view label = "mfr=";
    for (const std::string& pair : Text::Split(commonQuery, '&'))
        if (Text::Contains(pair, label)) return pair.substr(label.size());
    return std::nullopt;
}

std::string MemoryFigures() {
    const JsonValue memory = Json::Parse(Ask(platActionID::actionMemoryInfo));
    if (!memory.is_object()) Log::Warning("获取不到内存信息");

    std::vector<std::string> figures;
    for (const char* key : {"totalMemory", "runMemory", "totalRunMemory", "availMemory"}) {
        const auto megabytes = Json::MemberText(memory, key);
        figures.push_back(megabytes ? *megabytes + "MB" : "");
    }
    return Text::Join(figures, "|");
}

}  // namespace

int VelmorSDKManager::DeployedGameId() { return Text::ParseOr(Deployment::Get("platformGameId"), usualGameId); }

void VelmorSDKManager::InitBy(int sdkType, int version) {
    const std::string channel = Deployment::Get("platformChannel");
    Init(DeployedGameId(), Deployment::Get("platformAppKey"), channel.empty() ? usualChannel : channel, version,
         Deployment::Get(sdkType == homeSdk ? "platformDomainHome" : "platformDomainOverseas"));
    SetBindFaceBookType(1);
}

void VelmorSDKManager::Init(int gameId, const std::string& appKey, const std::string& channel, int version,
                            const std::string& gameNet) {
    gameID = gameId;
    gameChannel = channel;
    gameVersion = version;
    isInitVelmorSDK = true;

    GameSDK::GamePlat().Init({gameId, version, appKey, gameNet, channel});
    GameSDK::GamePlat().gamePlatEvent.Add(
        [this](std::string_view methonName, int code, const std::string& msg) { OnPlatEvent(methonName, code, msg); });

    Log::Info("channel = " + Ask(platActionID::actionGetChannelId));
    const std::string commonQuery = Ask(platActionID::actionGet_WebCommomUrlStr);
    Log::Info("baseUrl = " + Mask(commonQuery));
    phoneType = Ask(platActionID::actionQueryPhoneType);
    phoneBrand = MakerIn(commonQuery).value_or(phoneBrand);
    reportGame();

    Debuger::Log("初始化SDK");
    Ask(platActionID::actionLangugang);
    SendDeviceInfo();
    GetThisGameServerNetIp();
}

void VelmorSDKManager::SendDeviceInfo() const {
    const std::string model = Ask(platActionID::actionQueryPhoneType);
    const std::string system = Ask(platActionID::actionMobileOS);
    const Device& device = Device::Current();
    SendEvent(
        startupEvent,
        fmt::format("玩家机型信息:{}|{}|{},内存信息(总Rom|appRam|总Ram|剩余Ram):{},核心数:{},显存:{}", model, system,
                    sizeof(void*) * CHAR_BIT, MemoryFigures(), device.processorCount, device.graphicsMemory));
}

std::string VelmorSDKManager::GetGameVer() const {
    if (gameVersion != 0) return std::to_string(gameVersion);
    std::string answer = Ask(platActionID::actionGetGameVer);
    Debuger::Log("获取当前版本号" + answer);
    return answer;
}

std::string VelmorSDKManager::GetGameChannel() {
    std::string answer = Ask(platActionID::actionGetChannelId);
    Debuger::Log("获取当前Channel" + answer);
    if (answer.empty()) gameChannel = AppConst::Channel;
    return answer;
}

std::string VelmorSDKManager::GetPhoneImei() const {
    std::string answer = Ask(platActionID::actionGetImei);
    Debuger::Log("获取当前PhoneImei" + answer);
    return answer;
}

std::string VelmorSDKManager::GetCurrentLanguageData() const { return Ask(platActionID::actionLangugang); }

int VelmorSDKManager::GetPlatform() const {
    switch (Device::Current().platform) {
        case Platform::Android: return 1;
        case Platform::IOS: return 2;
        default: return 0;
    }
}

}  // namespace Velmor::Manager
