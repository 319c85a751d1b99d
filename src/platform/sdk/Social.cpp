#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "platform/sdk/Shorthands.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;
using namespace Velmor::Manager::Sdk;

namespace Velmor::Manager {
namespace {

/// The host and the scripts agree on what a share's type is, so a number stays one and so does a text.
JsonValue ScalarOf(const Script::Value& value) {
    if (const double* number = value.Number()) return Json::Parse(Text::FromDouble(*number));
    if (const std::string* text = value.Text()) return *text;
    return nullptr;
}

}  // namespace

void VelmorSDKManager::OnPlatEvent(std::string_view methonName, int code, const std::string& msg) const {
    CallIfGiven(allcallBackFun, methonName, code, msg);
    Log::Info("平台事件回调,code{} ,msg:{}", code, Mask(msg));
    if (methonName != "action") return;

    switch (static_cast<platActionID>(code)) {
        case platActionID::eventPlatShareNotify: return CallIfGiven(shareFun, msg);
        case platActionID::eventPlatLoginByYSDK: return Log::Info("===========eventPlatLoginByYSDK==========");
        case platActionID::eventBindFaceBook: return CallIfGiven(bindFaceBookFun, msg);
        case platActionID::eventFaceBookFriends: return CallIfGiven(faceBookFriendFuc, msg);
        case platActionID::eventShareLink: return CallIfGiven(shareLinkFun, msg);
        case platActionID::eventBindFaceBookOverdue: return CallIfGiven(bookAccessFun, msg);
        case platActionID::eventInviteFaceBook: return CallIfGiven(inviteFriendFun, msg);
        default: return;
    }
}

void VelmorSDKManager::GameShare(const std::string& shareTitle, const std::string& descrption,
                                 const std::string& shareImageUrl, const Script::Value& shareType,
                                 const std::string& hashtag, const std::string& quote, const std::string& shareUrl,
                                 Function fn) {
    shareFun = std::move(fn);
    const std::string share = Json::Serialize({{"title", shareTitle},
                                               {"descrption", descrption},
                                               {"imageUrl", shareImageUrl},
                                               {"type", ScalarOf(shareType)},
                                               {"scene", 1},
                                               {"way", 5},
                                               {"path", ""},
                                               {"url", shareUrl},
                                               {"hashtag", hashtag},
                                               {"quote", quote}});
    Debuger::Log("分享测试信息 " + Mask(share));
    Ask(platActionID::actionGameShare, share);
}

void VelmorSDKManager::SetBindFaceBookType(int type) {
    if (type == 1) bingFaceBookParamStr = R"({"sdkName":"Facebook"})";
    if (type == 2) bingFaceBookParamStr = R"({"sdkName":"facebook_apple"})";
}

void VelmorSDKManager::BindFaceBook(Function fn) {
    Debuger::Log("绑定接口");
    bindFaceBookFun = std::move(fn);
    Ask(platActionID::actionBindFaceBook, bingFaceBookParamStr);
}

void VelmorSDKManager::FaceBookAccessToken(Function fn) {
    Debuger::Log("绑定接口");
    Ask(platActionID::actionAccessToken);
    bookAccessFun = std::move(fn);
}

void VelmorSDKManager::FacebookFriend(Function fn) {
    faceBookFriendFuc = std::move(fn);
    Ask(platActionID::actionFaceBookFriends);
}

void VelmorSDKManager::FaceBookInviteFriend(const std::string& message, const std::string& title, Function fn) {
    Ask(platActionID::ationFaceBookInviteFriend, Json::Serialize({{"message", message}, {"title", title}}));
    inviteFriendFun = std::move(fn);
}

void VelmorSDKManager::goToThirdApp(const std::string& appName, const std::string& appUserId,
                                    const std::string& url) const {
    Debuger::Log("goToThirdApp  appName=" + appName);
    Debuger::Log("goToThirdApp  userId=" + appUserId);
    Debuger::Log("goToThirdApp  url=" + Mask(url));
    Ask(platActionID::ationGoToThirdApp, Json::Serialize({{"appName", appName}, {"userId", appUserId}, {"url", url}}));
}

void VelmorSDKManager::Package(const std::string& packageName, const std::string& scheme, const Function& fn) const {
    const std::string answer = Ask(platActionID::actionPackage,
                                   Json::Serialize({{"os", 1}, {"packageName", packageName}, {"scheme", scheme}}));
    Debuger::Log("Package  packageInfoStr=" + answer);
    CallIfGiven(fn, answer);
}

std::string VelmorSDKManager::DoActionSDK(std::string_view str) const {
    return Ask(platActionID::actionGetTargetApkInfo, str);
}

void VelmorSDKManager::Help(const std::string& isFaq, int mode, const std::string& title,
                            const std::string& storyNode) const {
    Debuger::Log("======AIHelp===");
    Ask(platActionID::actionHelp,
        Json::Serialize({{"mode", mode}, {"welcomeMessage", title}, {"isFaq", isFaq}, {"storyNode", storyNode}}));
}

void VelmorSDKManager::GameAgreement(int type) const {
    const std::string request = Json::Serialize({{"type", type}});
    Debuger::Log("协议测试");
    Debuger::Log("协议测试信息 " + request);
    Ask(platActionID::actionAgreement, request);
}

void VelmorSDKManager::ShowWebUrl(std::string_view url) const {
    if (!url.empty()) Ask(platActionID::actionShowUrl, url);
}

void VelmorSDKManager::ShowAppraise(std::string_view json) const { Ask(platActionID::actionGoAppraise, json); }

}  // namespace Velmor::Manager
