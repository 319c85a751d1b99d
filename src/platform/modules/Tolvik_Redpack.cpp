#include "platform/modules/Tolvik_Redpack.h"

#include <nlohmann/json.hpp>

#include "engine/net/Url.h"
#include "platform/bridge/GameSDK.h"
#include "platform/http/HttpClient.h"
#include "platform/modules/Answers.h"
#include "platform/modules/ModuleManager.h"
#include "platform/modules/Tolvik_GameWEBMgr.h"
#include "platform/utils/Mask.h"
#include "platform/utils/Prefs.h"
#include "platform/utils/Util.h"

using namespace Engine;
using namespace SDK::Scripts::Plat;
using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {
namespace {

constexpr const char* closedText = "业务没有开启";
constexpr const char* weChatPreference = "wxbind";
constexpr const char* officialAccountPreference = "wxbindgzs";

void excuteBack(const Tolvik_Redpack::DelegateBack& callback, bool ret, std::string errMsg = "",
                std::string redKey = "", double amount = 0) {
    if (callback) callback({ret, std::move(redKey), amount, std::move(errMsg)});
}

/// The reason that an answer gives, or `unanswered` when none arrived.
std::string FailureOf(const WebData& reply, const char* unanswered) {
    return reply.isSuccess ? Util::JsonData<std::string>(Json::Parse(reply.msg), "msg") : unanswered;
}

void LogAndRequest(const char* logPrefix, const std::string& url, WebCallBack callback) {
    Debuger::LogDebug(logPrefix + Mask(url));
    HttpClient::Request(url, "", std::move(callback));
}

std::string LoginKey(const BaseGamePlat& bridge) {
    return Url::EscapeValue(Json::TextOf(bridge.GetPlayerInfoByKey("key")));
}

Tolvik_Redpack::RedPackTxCfg ReadCashOutRules(const JsonValue& data) {
    Tolvik_Redpack::RedPackTxCfg rules;
    ReadNumber(data, "amountLimitPer", rules.amountLimitPer);
    ReadNumber(data, "continueDays", rules.continueDays);
    ReadNumber(data, "scaling", rules.scaling);
    ReadNumber(data, "timesLimitPer", rules.timesLimitPer);
    if (const JsonValue& items = Json::Member(data, "moneyCfg"); items.is_array())
        for (const JsonValue& item : items) rules.moneyCfg.push_back(std::make_shared<const JsonValue>(item));
    return rules;
}

std::vector<Tolvik_Redpack::RedPackTXRecord> ReadRecords(const JsonValue& items) {
    std::vector<Tolvik_Redpack::RedPackTXRecord> records;
    if (!items.is_array()) return records;
    for (const JsonValue& item : items) {
        auto& record = records.emplace_back(Util::JsonData<int>(item, "extAmount"));
        if (const auto time = Json::MemberText(item, "createTime")) record.txTime = *time;
    }
    return records;
}

}  // namespace

void Tolvik_Redpack::OnInit() {
    SDK::Scripts::App::GameSDK::ModuleMgr().Require<Tolvik_GameWEBMgr>().tolvik_loginGameWebHandle.Add(
        [this](bool ok, const JsonValue& data) { OnLoginGameWebBack(ok, data); });
}

void Tolvik_Redpack::OnLoginGameWebBack(bool ok, const JsonValue& data) {
    Debuger::Log(ok ? "开启红包功能" : "开启红包功能失败");
    _showRedpack = ok;
    if (ok) UpdateUserRedPackInfo(data);
}

void Tolvik_Redpack::UpdateMyRedPack(double balance, double total) {
    _myRedPackInfo.balance = balance;
    _myRedPackInfo.allotTotal = total;
}

void Tolvik_Redpack::UpdateUserRedPackInfo(const JsonValue& data) {
    if (data.is_null()) return Debuger::Log("");

    MyRedPackInfo& info = _myRedPackInfo;
    if (data.contains("userMoney") && data.contains("drawMoney")) {
        ReadNumber(data, "userMoney", info.balance);
        ReadNumber(data, "drawMoney", info.allotTotal);
    }
    ReadNumber(data, "continueDays", info.continueDays);
    ReadNumber(data, "timesPer", info.timesPer);

    int amountPer = -1;
    int extractDay = -1;
    ReadNumber(data, "amountPer", amountPer);
    ReadNumber(data, "extractDay", extractDay);
    if (amountPer >= 0) UpdateTXMoneyByDay(amountPer);
    if (extractDay >= 0) UpdateTXContinueDays(extractDay);

    if (data.contains("moneyCfg")) info.txCfg = ReadCashOutRules(data);
    Debuger::LogDebug("redPack info " + Text::FromDouble(info.balance) + "-" + Text::FromDouble(info.allotTotal));
}

void Tolvik_Redpack::CreateRedPacket(const std::string& sceneKey, DelegateBack callback, bool isOpen, bool isDraw) {
    if (!_showRedpack) return excuteBack(callback, false, closedText);

    const std::string url =
        fmt::format("{}&sceneId={}&isOpen={}&isDraw={}", Bridge().GetUrlByBaseInfo("redpackgenerate"),
                    Url::EscapeValue(sceneKey), Text::FromBool(isOpen), Text::FromBool(isDraw));
    LogAndRequest("url =", url, [this, callback = std::move(callback)](const WebData& reply) {
        const JsonValue answer = AcceptedAnswer(reply);
        if (answer.is_null()) return excuteBack(callback, false, FailureOf(reply, "请求创建红包失败"));

        const JsonValue& data = Json::Member(answer, "data");
        _currentRedCount = 0;
        ReadNumber(data, "redMoney", _currentRedCount);
        excuteBack(callback, true, "", Util::JsonData<std::string>(data, "redKey"), _currentRedCount);
    });
}

void Tolvik_Redpack::ReceiveRedPacket(const std::string& redKey, DelegateBack callback) {
    if (!_showRedpack) return excuteBack(callback, false, "业务未开启", redKey);

    const std::string url = Bridge().GetUrlByBaseInfo("redpackreceive") + "&redKey=" + Url::EscapeValue(redKey);
    LogAndRequest("url : ", url, [this, redKey, callback = std::move(callback)](const WebData& reply) {
        const JsonValue answer = AcceptedAnswer(reply);
        if (answer.is_null()) return excuteBack(callback, false, FailureOf(reply, "请求领取红包失败"), redKey);

        UpdateUserRedPackInfo(Json::Member(answer, "data"));
        excuteBack(callback, true, "", redKey, _currentRedCount);
        _currentRedCount = 0;
    });
}

void Tolvik_Redpack::ExtractRedPacket(double amount, DelegateBack callback, const std::string& extractDesc, int type) {
    if (!_showRedpack) return excuteBack(callback, false, closedText);
    if (!(amount > 0)) return excuteBack(callback, false, "金额不能小于0");
    if (amount > _myRedPackInfo.balance) return excuteBack(callback, false, "余额不足");

    const TXCache request{amount, std::move(callback), extractDesc, type};
    if (CheckBinding(request)) SendCashOut(request);
}

bool Tolvik_Redpack::CheckBinding(const TXCache& request) {
    if (request.type == toWeChat) {
        _wxAppId = Prefs::GetItem(weChatPreference, "");
        if (!_wxAppId.empty()) return true;
        _txCache = request;
        Bridge().DoAction(platActionID::action_XWBind, "");
        Debuger::LogDebug("没有绑定微信");
    } else if (request.type == toOfficialAccount) {
        if (!Prefs::GetItem(officialAccountPreference, "").empty()) return true;
        _txCache = request;
        BindGZH();
        Debuger::LogDebug("没有绑定微信公众号");
    } else {
        excuteBack(request.callback, false, "不支持的提现方式");
    }
    return false;
}

void Tolvik_Redpack::SendCashOut(const TXCache& request) {
    std::string url =
        fmt::format("{}&extractKey={}&extractTime={}&wxAppId={}&extMoney={}&extractType={}",
                    Bridge().GetUrlByBaseInfo("redpackextract"), LoginKey(Bridge()), Bridge().Time,
                    Url::EscapeValue(_wxAppId), Url::EscapeValue(Text::FromDouble(request.amount)), request.type);
    if (!request.extractDesc.empty()) url += "&extractDesc=" + Url::EscapeValue(request.extractDesc);

    LogAndRequest("url = ", url, [this, callback = request.callback](const WebData& reply) {
        const JsonValue answer = AcceptedAnswer(reply);
        const JsonValue& data = Json::Member(answer, "data");
        if (Util::JsonData<int>(data, "isExt") != 1)
            return excuteBack(callback, false, FailureOf(reply, "提现请求失败"));

        _hadTX = true;
        UpdateUserRedPackInfo(data);
        excuteBack(callback, true);
    });
}

void Tolvik_Redpack::OnPlatEventBack(std::string_view methonName, int code, const std::string& data) {
    if (methonName != "action") return;
    Debuger::LogDebug("bind result " + Mask(data));
    if (!IsEvent(methonName, code, platActionID::eventPlatXWBind)) return;

    const JsonValue answer = Json::Parse(data);
    const auto wxAppId = Util::JsonData<std::string>(answer, "wxAppId");
    // Without an id the request would only ask for the binding again, for ever.
    if (RetOf(answer) != BaseGamePlat::success || wxAppId.empty()) return FailWaitingCashOut("绑定微信失败");

    _wxAppId = wxAppId;
    Prefs::SetItem(weChatPreference, _wxAppId);
    ExtractRedPacketByCache();
}

void Tolvik_Redpack::BindGZH() {
    const std::string url = fmt::format("{}&key={}&time={}&wxAppId={}", Bridge().GetUrlByBaseInfo("bandQuery"),
                                        LoginKey(Bridge()), Bridge().Time, Url::EscapeValue(_wxAppId));
    HttpClient::Request(url, "", [this](const WebData& reply) {
        if (!reply.isSuccess) return FailWaitingCashOut("公众号绑定查询结果请求失败");
        if (AcceptedAnswer(reply).is_null()) return FailWaitingCashOut("没有绑定公众号");

        Debuger::LogDebug("公众号绑定成功");
        Prefs::SetItem(officialAccountPreference, "true");
        ExtractRedPacketByCache();
    });
}

void Tolvik_Redpack::ExtractRedPacketByCache() {
    if (const auto request = std::exchange(_txCache, std::nullopt))
        ExtractRedPacket(request->amount, request->callback, request->extractDesc, request->type);
}

void Tolvik_Redpack::FailWaitingCashOut(const char* reason) {
    if (const auto request = std::exchange(_txCache, std::nullopt)) excuteBack(request->callback, false, reason);
}

void Tolvik_Redpack::ReqXianJinRecord(DelegateRecordBack callback, int limitDay, int limitCount) {
    if (!callback) callback = [](bool, const std::string&, const Records&) {};
    if (!_showRedpack) return callback(false, closedText, std::nullopt);
    if (!_hadTX && _recordCachae) return callback(true, "", _recordCachae);

    std::string url = Bridge().GetUrlByBaseInfo("extractRecord");
    if (limitDay > 0) url += fmt::format("&limitDay={}", limitDay);
    if (limitCount > 0) url += fmt::format("&limitCount={}", limitCount);
    LogAndRequest("url = ", url, [this, callback](const WebData& reply) {
        const JsonValue answer = AcceptedAnswer(reply);
        if (answer.is_null()) return callback(false, FailureOf(reply, "提现记录请求失败"), std::nullopt);

        _recordCachae = ReadRecords(Json::Member(answer, "data"));
        callback(true, "", _recordCachae);
    });
}

}  // namespace FrameWork::Scripts::Module
