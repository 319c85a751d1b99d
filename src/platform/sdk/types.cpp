#include <list>

#include "engine/base/Lasting.h"
#include "engine/base/Text.h"
#include "engine/types/Describer.h"
#include "platform/bridge/platActionID.h"
#include "platform/network/TCPClict.h"
#include "platform/sdk/VelmorSDKManager.h"

using namespace Engine;
using SDK::Scripts::Plat::platActionID;
using Velmor::Manager::BaseManager;
using Manager = Velmor::Manager::VelmorSDKManager;

namespace {

using Items = std::vector<std::string>;
using OptionalText = std::optional<std::string>;

std::string ItemText(const Script::Value& item) {
    if (item.Kind() == ValueKind::Boolean) return Text::FromBool(item.IsTrue());
    return item.ToString();
}

std::string ItemText(const std::string& item) { return item; }
std::string ItemText(int item) { return std::to_string(item); }
std::string ItemText(float item) { return Text::FromFloat(item); }

/// The items of a Lua sequence or of a native list of `T`; none for any other value.
template <class T>
std::optional<Items> ItemsAt(Stack& stack, int slot) {
    if (Marshal<std::vector<T>>::Fits(stack, slot) == Fit::None) return std::nullopt;
    Items items;
    for (const T& item : Marshal<std::vector<T>>::Read(stack, slot)) items.push_back(ItemText(item));
    return items;
}

}  // namespace

/// Any value but a text, which the other form of `SendEvent` takes.
template <>
struct Engine::Marshal<Manager::EventData> {
    static Fit Fits(Stack& stack, int slot) { return stack.KindAt(slot) == ValueKind::Text ? Fit::None : Fit::Exact; }

    static Manager::EventData Read(Stack& stack, int slot) {
        for (const auto read : {&ItemsAt<Script::Value>, &ItemsAt<std::string>, &ItemsAt<int>, &ItemsAt<float>})
            if (const auto items = read(stack, slot)) return {Text::Join(*items, "|"), items};
        return {Script::Value::Read(stack, slot).ToString(), std::nullopt};
    }
};

void DescribeSdkTypes(Types& types) {
    types.Enum<platActionID>("SDK.Scripts.Plat.platActionID", {
#define ACTION(name, number) {#name, platActionID::name},
#include "platform/bridge/platActionID.inc"
#undef ACTION
                                                              });

    types
        .Class<Manager, BaseManager>("Velmor.Manager.VelmorSDKManager")
        // Its routines and subscriptions outlive a script's reference, so it lasts as the registered one does.
        .Static<[] { return &Lasting<std::list<Manager>>().emplace_back(); }>("New")
        .Field<&Manager::tcpClint>("tcpClint")
        .Field<&Manager::gameID>("gameID")
        .Field<&Manager::gameChannel>("gameChannel")
        .Field<&Manager::gameVersion>("gameVersion")
        .Field<&Manager::phoneType>("phoneType")
        .Field<&Manager::phoneBrand>("phoneBrand")
        .Field<&Manager::reportArray>("reportArray")
        .Field<&Manager::isInitVelmorSDK>("isInitVelmorSDK")
        .Field<&Manager::cAdId>("cAdId")
        .Method<&Manager::InitBy>("InitBy")
        .Method<&Manager::Init>("Init")
        .Method<&Manager::ResetGameVer>("ResetGameVer")
        .Method<&Manager::GetGameVer>("GetGameVer")
        .Method<&Manager::GetGameChannel>("GetGameChannel")
        .Method<&Manager::GetPhoneImei>("GetPhoneImei")
        .Method<&Manager::GetCurrentLanguageData>("GetCurrentLanguageData")
        .Method<&Manager::GetPlatform>("GetPlatform")
        .Method<Pick<void(int, std::string_view) const>(&Manager::SendEvent)>("SendEvent")
        .Method<Pick<void(int, const Manager::EventData&) const>(&Manager::SendEvent)>("SendEvent")
        .Method<&Manager::SendCustomEvent>("SendCustomEvent")
        .Method<&Manager::InsertReportArray>("InsertReportArray")
        .Method<&Manager::reportGame>("reportGame")
        .Method<&Manager::SetReportTimer>("SetReportTimer")
        .Method<&Manager::ClearReportTimer>("ClearReportTimer")
        .Method<&Manager::AddErrorLog2File>("AddErrorLog2File")
        .Method<&Manager::PostFile2Server>("PostFile2Server")
        .Method<&Manager::HttpPostUrl>("HttpPostUrl", nullptr, nullptr)
        .Method<&Manager::Post>("Post", nullptr, nullptr)
        .Method<&Manager::GetThisGameServerNetIp>("GetThisGameServerNetIp")
        .Method<&Manager::GetGameServerNetIp>("GetGameServerNetIp", nullptr)
        .Method<&Manager::OnDisConnected>("OnDisConnected")
        .Method<[](Manager& self, const OptionalText& type, bool faceBook, Script::Function loginCb) {
            self.Login(type.value_or(""), faceBook, std::move(loginCb));
        }>("Login", nullptr)
        .Method<&Manager::GetUserId>("GetUserId")
        .Method<&Manager::LogOut>("LogOut")
        .Method<&Manager::GMSwitch>("GMSwitch", nullptr)
        .Method<&Manager::ClickShop>("ClickShop", nullptr)
        .Method<&Manager::CreateAdvert>("CreateAdvert", nullptr)
        .Method<&Manager::ClickAdvert>("ClickAdvert", nullptr)
        .Method<&Manager::SetCallBackFun>("SetCallBackFun")
        .Method<&Manager::GameShare>("GameShare", nullptr)
        .Method<&Manager::ShareLink>("ShareLink", nullptr)
        .Method<&Manager::SetBindFaceBookType>("SetBindFaceBookType")
        .Method<&Manager::SetBindFaceBookParam>("SetBindFaceBookParam")
        .Method<&Manager::BindFaceBook>("BindFaceBook", nullptr)
        .Method<&Manager::FaceBookAccessToken>("FaceBookAccessToken", nullptr)
        .Method<&Manager::FacebookFriend>("FacebookFriend", nullptr)
        .Method<&Manager::FaceBookInviteFriend>("FaceBookInviteFriend", nullptr)
        .Method<&Manager::goToThirdApp>("goToThirdApp")
        .Method<&Manager::Package>("Package", nullptr)
        .Method<&Manager::DoActionSDK>("DoActionSDK")
        .Method<&Manager::Help>("Help")
        .Method<&Manager::GameAgreement>("GameAgreement")
        .Method<[](Manager& self, const OptionalText& url) { self.ShowWebUrl(url.value_or("")); }>("ShowWebUrl")
        .Method<&Manager::ShowAppraise>("ShowAppraise");
}
