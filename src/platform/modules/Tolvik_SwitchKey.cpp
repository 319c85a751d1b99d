#include "platform/modules/Tolvik_SwitchKey.h"

#include <nlohmann/json.hpp>

#include "platform/bridge/BaseGamePlat.h"
#include "platform/http/HttpClient.h"
#include "platform/modules/Answers.h"
#include "platform/utils/Mask.h"
#include "platform/utils/Util.h"

using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {
namespace {

constexpr int switchSuccess = 0;  ///< Every other endpoint says 1.

}  // namespace

void Tolvik_SwitchKey::OnPlatEventBack(std::string_view methonName, int code, const std::string& /*data*/) {
    if (methonName == "login" && code == SDK::Scripts::Plat::BaseGamePlat::success) ReqSwitchKey();
}

void Tolvik_SwitchKey::ReqSwitchKey() {
    Debuger::Log("请求开关配置");
    const std::string url = Bridge().GetUrlByBaseInfo("gameUnifySwitch");
    Debuger::LogDebug("url = " + Mask(url));
    HttpClient::Request(url, "", [this](const WebData& reply) { OnReply(reply); });
}

void Tolvik_SwitchKey::OnReply(const WebData& reply) {
    if (!reply.isSuccess) {
        Debuger::Log("请求开关配置失败");
        return ReqSwitchKeyBack(false, nullptr);
    }
    Debuger::Log("请求开关配置成功");
    Debuger::LogDebug("data = " + Mask(reply.msg));

    const JsonValue switches = AcceptedAnswer(reply, switchSuccess);
    if (switches.is_null())
        Debuger::Log("获取开关配置失败");
    else
        switchKey = std::make_shared<const JsonValue>(switches);
    ReqSwitchKeyBack(!switches.is_null(), switches);
}

std::string Tolvik_SwitchKey::GetSwitchByKey(std::string_view key) const {
    return switchKey ? Util::JsonData<std::string>(*switchKey, key) : "";
}

}  // namespace FrameWork::Scripts::Module
