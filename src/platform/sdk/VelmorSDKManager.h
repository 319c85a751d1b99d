#pragma once

#include <optional>

#include "core/framework/BaseManager.h"
#include "engine/base/OrderedMap.h"
#include "script/Value.h"

namespace FrameWork::Scripts::Module {
struct UserInfo;
}

namespace SDK::Scripts::Network {
class TCPClict;
}

namespace Velmor::Manager {

/// Starts the platform, and is the way to its services for the scripts and the rest of the game. A callback that was
/// not given is skipped. Main thread only.
class VelmorSDKManager : public BaseManager {
public:
    using Function = Script::Function;

    /// What a script gave as an event's data, when that was no text.
    struct EventData {
        std::string description;
        std::optional<std::vector<std::string>> items;  ///< None unless it is a list.
    };

    struct FriendDataType {
        std::string ToString() const { return name + " " + id; }

        std::string name;
        std::string id;
    };

    /// The analytics event of start-up progress.
    static constexpr int startupEvent = 30000;

    void OnDispose() override { throw Engine::Error("not implemented"); }

    // The start: VelmorSDKManager.cpp.

    /// `Init` from the deployment, for the home brand when `sdkType` is 1 and otherwise for the overseas one.
    void InitBy(int sdkType, int version);
    void Init(int gameId, const std::string& appKey, const std::string& channel, int version,
              const std::string& gameNet);
    void ResetGameVer(int version) { gameVersion = version; }
    std::string GetGameVer() const;
    std::string GetGameChannel();
    std::string GetPhoneImei() const;
    std::string GetCurrentLanguageData() const;

    /// 1 on Android, 2 on iOS, 0 elsewhere.
    int GetPlatform() const;

    // Analytics: Analytics.cpp. These work before the start too.

    /// The text goes out behind the game version and the phone's model and maker. It is not masked here.
    void SendEvent(int eventId, std::string_view text) const;

    /// A list goes out as it is, one field for each item; anything else is refused.
    void SendEvent(int eventId, const EventData& data) const;
    void SendCustomEvent(const std::string& module, const std::string& eventName, int step) const;

    /// Sent at once after the start; before it, kept for `reportGame`, the last one for each id.
    void InsertReportArray(int id, const std::string& data);
    void reportGame() const;
    void SetReportTimer() const;
    void ClearReportTimer() const;

    // The error-log file and web posts: Uploads.cpp.

    void AddErrorLog2File(const std::string& errorLogStr) const;

    /// Uploads the whole file, which stays; one that has grown too large is deleted unsent.
    void PostFile2Server();

    void HttpPostUrl(std::string url, std::string param, bool hasHead, Function successFun, Function failFun) const;

    /// With `hasHead` the body is declared as JSON. Calls `successFun(text)` or `failFun()`.
    Engine::Routine Post(std::string url, std::string param, bool hasHead, Function successFun, Function failFun) const;

    // The game server's address, and the login that waits for it: Account.cpp.

    /// Asks each second until an answer comes, and gives its address to the link manager.
    void GetThisGameServerNetIp();

    /// Asks once, and only calls `getGameServerFun(ok, body)`.
    void GetGameServerNetIp(Function getGameServerFun) const;
    void OnDisConnected() const;

    /// Starts once the address is known. `loginCb(ok, json)` gets the first answer, and no later one.
    void Login(std::string type, bool faceBook, Function loginCb);
    int GetUserId() const { return userId; }
    void LogOut() const;

    /// `switchFun(ok, checkHandle, video)` gets every outcome of the remote switches. Each call adds one more.
    void GMSwitch(Function switchFun) const;

    // Payment and adverts: Commerce.cpp.

    /// Raises unless `json` is an object whose numbers parse. Calls `payCb(code, errorCode, errorMsg)`.
    void ClickShop(std::string_view json, const Script::Value& payInfo, Function payCb) const;

    /// Calls `playAdCb("0" when loaded or else "1", placement)`.
    void CreateAdvert(const std::string& playAdId, Function playAdCb) const;

    /// Shows `cAdId`, or else loads and shows `playAdId`. Calls `playAdCb(code, placement)`.
    void ClickAdvert(const std::string& playAdId, Function playAdCb) const;

    // The host's other services: Social.cpp. A callback gets the text of its event each time that comes.

    /// `callBackFun(method, code, text)` gets every platform event.
    void SetCallBackFun(Function callBackFun) { allcallBackFun = std::move(callBackFun); }

    void GameShare(const std::string& shareTitle, const std::string& descrption, const std::string& shareImageUrl,
                   const Script::Value& shareType, const std::string& hashtag, const std::string& quote,
                   const std::string& shareUrl, Function fn);
    void ShareLink(Function fn) { shareLinkFun = std::move(fn); }
    void SetBindFaceBookType(int type);
    void SetBindFaceBookParam(std::string param) { bingFaceBookParamStr = std::move(param); }
    void BindFaceBook(Function fn);
    void FaceBookAccessToken(Function fn);
    void FacebookFriend(Function fn);
    void FaceBookInviteFriend(const std::string& message, const std::string& title, Function fn);
    void goToThirdApp(const std::string& appName, const std::string& appUserId, const std::string& url) const;

    /// `fn(text)` is called inside the call.
    void Package(const std::string& packageName, const std::string& scheme, const Function& fn) const;
    std::string DoActionSDK(std::string_view str) const;
    void Help(const std::string& isFaq, int mode, const std::string& title, const std::string& storyNode) const;
    void GameAgreement(int type) const;
    void ShowWebUrl(std::string_view url) const;
    void ShowAppraise(std::string_view json) const;

    std::shared_ptr<SDK::Scripts::Network::TCPClict> tcpClint;  ///< A slot for the scripts.
    int gameID = 0;
    std::string gameChannel;
    int gameVersion = 0;
    std::string phoneType;
    std::string phoneBrand;
    Engine::OrderedMap<int, std::string> reportArray;
    bool isInitVelmorSDK = false;
    std::optional<std::string> cAdId;

private:
    static int DeployedGameId();

    void SendDeviceInfo() const;
    std::string Prefixed(std::string_view text) const;

    Engine::Routine UploadErrorLog(std::string bytes);

    std::string AddressUrl() const;
    Engine::Routine DiscoverAddress(std::string url);
    void ReadAddress(const std::string& body);
    void OnLoginResult(bool ret, int code, const FrameWork::Scripts::Module::UserInfo& userInfo);

    void OnPlatEvent(std::string_view methonName, int code, const std::string& msg) const;

    // The pending login request.
    Function loginBack;
    std::string loginType;
    bool isFaceBook = false;

    bool isGetIPAndPort = false;
    int userId = 0;
    std::int64_t reportTime = 0;  ///< Of the last upload of the error log.

    Function faceBookFriendFuc;
    Function bindFaceBookFun;
    Function shareFun;
    Function shareLinkFun;
    Function bookAccessFun;
    Function inviteFriendFun;
    Function allcallBackFun;
    std::string bingFaceBookParamStr;
};

}  // namespace Velmor::Manager
