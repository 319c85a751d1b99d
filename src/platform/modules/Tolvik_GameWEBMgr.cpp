#include "platform/modules/Tolvik_GameWEBMgr.h"

#include <nlohmann/json.hpp>

#include "platform/bridge/GameSDK.h"
#include "platform/http/HttpClient.h"
#include "platform/modules/Answers.h"
#include "platform/modules/ModuleManager.h"
#include "platform/modules/Tolvik_SwitchKey.h"
#include "platform/utils/Mask.h"

using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {

void Tolvik_GameWEBMgr::OnInit() {
    if (auto* switches = SDK::Scripts::App::GameSDK::ModuleMgr().Module<Tolvik_SwitchKey>())
        switches->tolvik_SwitchKeyHandle.Add([this](bool, const JsonValue&) { LoginGameWeb(); });
}

void Tolvik_GameWEBMgr::LoginGameWeb() {
    Debuger::Log("请求登录GameWeb");
    const std::string url = Bridge().GetUrlByBaseInfo("gamewebLogin");
    Debuger::LogDebug("url = " + Mask(url));
    HttpClient::Request(url, "", [this](const WebData& reply) {
        const JsonValue answer = AcceptedAnswer(reply);
        LoginGameWebBack(!answer.is_null(), answer);
    });
}

void Tolvik_GameWEBMgr::LoginGameWebBack(bool ok, const JsonValue& value) const {
    const JsonValue data = ok ? Json::Member(value, "data") : JsonValue();
    Debuger::LogDebug(fmt::format("gameweb登录结果 {}{}", Engine::Text::FromBool(ok), Mask(Json::TextOf(data))));
    tolvik_loginGameWebHandle(ok, data);
}

}  // namespace FrameWork::Scripts::Module
