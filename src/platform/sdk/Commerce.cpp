#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "platform/modules/Tolvik_Advert.h"
#include "platform/modules/Tolvik_ZhiFu.h"
#include "platform/sdk/Shorthands.h"
#include "platform/utils/Util.h"

using namespace Engine;
using namespace FrameWork::Scripts::Module;
using namespace SDK::Scripts::Utils;
using namespace Velmor::Manager::Sdk;

namespace Velmor::Manager {
namespace {

constexpr const char* rewardedVideo = "4";

/// 0 when the member is missing; raises when it is no number.
template <class Number>
Number NumberIn(const JsonValue& order, std::string_view key) {
    return Text::Parse<Number>(Json::MemberText(order, key).value_or("0"));
}

void LoadAdvert(const std::string& placement, const char* label, Delegate<void(bool, const std::string&)> then) {
    const auto onLoaded = [label, then = std::move(then)](bool ret, const std::string& adId, const std::string& adType,
                                                          const std::string&, const JsonValue&) {
        Debuger::Log(fmt::format("{}{},广告类型:{}", label, Text::FromBool(ret), adType));
        then(ret, adId);
    };
    Module<Tolvik_Advert>().CreateAdvert(placement, onLoaded, rewardedVideo, "", "");
}

void ShowAdvert(const std::string& placement, const Script::Function& playAdCb) {
    Module<Tolvik_Advert>().ShowAdvert(
        placement, nullptr,
        [playAdCb](int code, const std::string& adId, const JsonValue&) { CallIfGiven(playAdCb, code, adId); });
}

}  // namespace

void VelmorSDKManager::ClickShop(std::string_view json, const Script::Value& /*payInfo*/, Function payCb) const {
    Debuger::Log("支付测试");
    const JsonValue order = Json::Parse(json);
    if (!order.is_object()) throw Error("the order is no JSON object");
    const auto text = [&](std::string_view key) { return Util::JsonData<std::string>(order, key); };

    JsonValue zhifuInfo = {{"extra", text("extra")}};
    if (std::string conversion = text("currencyConversion"); !conversion.empty())
        zhifuInfo["currencyConversion"] = std::move(conversion);

    const auto onPaid = [payCb = std::move(payCb)](int code, const ItemInfo& item) {
        Debuger::Log(fmt::format("支付结果 : {}", item.errorCode));
        CallIfGiven(payCb, code, item.errorCode, item.errorMsg);
    };
    Module<Tolvik_ZhiFu>().Pay(NumberIn<int>(order, "id"), NumberIn<int>(order, "count"), text("desc"), text("name"),
                               NumberIn<float>(order, "price"), std::move(zhifuInfo), onPaid);
}

void VelmorSDKManager::CreateAdvert(const std::string& playAdId, Function playAdCb) const {
    LoadAdvert(playAdId, "视频广告,加载结果:", [playAdCb = std::move(playAdCb)](bool loaded, const std::string& adId) {
        CallIfGiven(playAdCb, loaded ? "0" : "1", adId);
    });
}

void VelmorSDKManager::ClickAdvert(const std::string& playAdId, Function playAdCb) const {
    if (cAdId && !cAdId->empty()) return ShowAdvert(*cAdId, playAdCb);
    LoadAdvert(playAdId, "视频广告,创建结果:", [playAdCb = std::move(playAdCb)](bool, const std::string& adId) {
        ShowAdvert(adId, playAdCb);
    });
}

}  // namespace Velmor::Manager
