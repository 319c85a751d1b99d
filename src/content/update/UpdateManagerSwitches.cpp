// UpdateManager: the remote switches.

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/update/Road.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "core/framework/ManagementCenter.h"
#include "core/startup/Main.h"
#include "core/util/Util.h"
#include "engine/base/Text.h"
#include "engine/net/WebRequest.h"
#include "luabridge/facades/CSUtilManager.h"
#include "platform/utils/Json.h"
#include "platform/utils/Mask.h"

namespace Velmor::Manager {

using namespace Engine;
using namespace SDK::Scripts::Utils;
using SDK::Scripts::Plat::platActionID;
using Utility::Util;

namespace {

// Built anew for each try by SetGMConfig, with the host chosen by the server type and the query
// supplied by the host app.
std::string SwitchUrl() {
    const std::string host =
        Deployment::Get(AppConst::IsOfficialServer() ? "webServiceHostOverseas" : "webServiceHostHome");
    return fmt::format("https://{}/game/mobile/stat/gameUnifySwitch?{}", host,
                       Road::AskHost(platActionID::actionGet_WebCommomUrlStr));
}

/// None unless the member is a text.
std::optional<std::string> TextSwitch(const JsonValue& reply, std::string_view name) {
    // A number or an object under this name counts as absent, just as a missing member does.
    const JsonValue& member = Json::Member(reply, name);
    return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

/// A device whose id is not known is on no list, though a list may well hold an empty entry.
bool IsListed(const std::optional<std::string>& list, const std::string& device) {
    // Entries are compared whole: in the list 123|456 the device 12 is not found.
    return list && !device.empty() && std::ranges::count(Text::Split(*list, '|'), device) > 0;
}

void ReportErrorsToServer() { Require(ManagementCenter::main(), "the entry component").SetReportError2Server(true); }

// Applies the reply's three device lists, each of which may be absent on its own.
void ApplyDeviceLists(const JsonValue& reply) {
    const auto whiteList = TextSwitch(reply, "WhiteListCfg");
    const auto overridden = TextSwitch(reply, "UseAppConstCfgList");
    const auto reporting = TextSwitch(reply, "ReportErrorImeiCfg");
    // The id is asked for only when at least one list came. Otherwise it stays empty, and IsListed
    // then answers false for every list.
    const std::string device = whiteList || overridden || reporting ? Road::AskHost(platActionID::actionGetImei) : "";

    if (whiteList) Log::Info("{} {}", device, *whiteList);
    if (IsListed(whiteList, device)) {
        AppConst::bWhitePlayer = true;
        Util::SetLogMode(true);
        Util::SetDebugState(true);
        Log::Info("属于白名单");
    }
    // Assigned either way, so a reply without this list turns the override off. The settings text
    // is applied only after that, and only for a listed device.
    AppConst::bResetAppConst = IsListed(overridden, device);
    if (const auto settings = TextSwitch(reply, "AppConstCfg"); settings && AppConst::bResetAppConst)
        AppConst::ResetAppConst(*settings);
    if (IsListed(reporting, device)) ReportErrorsToServer();
}

// Without the member the flag keeps its value. With it, the flag is on only for the value 1 on
// iOS; a text that is no number turns it off.
void ApplyReviewState(const JsonValue& reply) {
    const auto state = Json::MemberText(reply, "checkHandle");
    if (!state) return;
    AppConst::bIOSCheck = Text::TryParse<int>(*state) == 1 && CSUtilManager::isiOSSys();
    Log::Info("游戏提审状态：{}", Text::FromBool(AppConst::bIOSCheck));
}

// Points the resource addresses at one host. The paths behind it come from AppConst and must be
// set by then, since they are joined here and not looked up later.
void SetUrlFronts(const std::string& host) {
    AppConst::ResUrlFront = AppConst::ResUrlNoChannelFront = "https://" + host + AppConst::ResUrlPath;
    AppConst::ResDomain = host;
    AppConst::CdnResUrl = "https://" + host + AppConst::CdnResUrlPostFix;
}

}  // namespace

// Asks for the switches until a usable reply comes, applies them, sets the resource addresses and
// then calls back. The loop has no limit of tries, so the callback waits as long as the service
// cannot be reached.
Routine UpdateManager::SetGMConfig(Action cb) {
    JsonValue reply;
    for (;;) {
        // The member shows which request is running, while the local handle keeps the request
        // usable below after the member has been cleared.
        const auto request = webRequest = WebRequest::Get(SwitchUrl());
        Log::Info("获取GM配置={}", Mask(request->GetUrl()));
        request->SetTimeout(shortTimeout);
        co_await request->Send();
        reply = Json::Parse(request->GetText());
        // Both tests are needed: a request can succeed and still bring a web page or a bare value
        // instead of a JSON object.
        if (!request->Failed() && reply.is_object()) {
            Log::Info("获取成功{}", Mask(request->GetText()));
            break;
        }
        Road::ReportFailure(*request);
        webRequest = nullptr;
        // The text belongs to the request, which the local handle keeps alive while the message is
        // put together.
        const char* refusal = request->Failed() ? request->GetError().c_str() : "the answer is no JSON object";
        co_await BackOff(request->GetError(), textRetryDelay,
                         fmt::format("{} is asked for again: {}", Mask(request->GetUrl()), refusal));
    }
    NoteSuccess();

    const std::string host = Road::ResourceHost();  // Before a switch changes the server type.
    // With another ret, or none, the switches are skipped, but the addresses are still set and the
    // callback still runs.
    if (Json::MemberText(reply, "ret") == "0") {
        ApplyDeviceLists(reply);
        ApplyReviewState(reply);
    }
    ReportErrorsToServer();
    SetUrlFronts(host);
    // Last, so that the callback already finds the switches applied and the addresses set.
    if (cb) cb();
}

}  // namespace Velmor::Manager
