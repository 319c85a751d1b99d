#pragma once

#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "platform/bridge/IGamePlat.h"
#include "platform/utils/Json.h"

namespace SDK::Scripts::Plat {

/// The envelope of every message from the host.
struct JsonData {
    void ReadProperties(const Utils::Json::RecordReader& read) {
        read("methodName", methodName);
        read("callbackId", callbackId);
        read("data", data);
        read("errorCode", errorCode);
    }

    std::string methodName;
    int callbackId = 0;
    std::string data;
    std::string errorCode;  ///< A result code; for "action", the event id.
};

/// Whether a platform event is the action event `id`.
inline bool IsEvent(std::string_view methonName, int code, platActionID id) {
    return methonName == "action" && code == static_cast<int>(id);
}

/// The road between the game and the platform: it decodes the host's messages, keeps the login state they carry, and
/// raises them as one event. A subclass says how requests reach the host. Main thread only.
class BaseGamePlat : public IGamePlat {
public:
    /// The method name ("login", "pay" or "action"), the code and the data.
    using GamePlatEvent = Engine::Event<std::string_view, int, const std::string&>;
    using GamePlatDelegate = GamePlatEvent::Listener;

    struct PLAT_LOGIN_TYPE {
        std::string_view type;
        std::string_view param;
        std::string_view methon;
    };

    /// The code of a login that went well, and the "ret" of most answers that did.
    static constexpr int success = 1;

    void RegisterListing(std::string_view objectName) override { ListingName = objectName; }
    void Init(const SDKPlatCfg& cfg) override;
    void Login(bool /*isGuest*/, std::string_view /*loginType*/) override {}
    virtual void SwitchAccount(std::string_view loginType);
    void Pay(const std::string& /*payInfo*/) override {}
    std::string DoAction(platActionID id, std::string_view str) override;
    virtual std::string DoActionStr(int id, std::string_view str);

    /// Takes one envelope. One without a whole-number code, or of an unknown method, is dropped.
    void OnCallBack(std::string_view msg);
    void OnLoginBack(int code, const std::string& data);
    void OnPayBack(int code, const std::string& data) { gamePlatEvent("pay", code, data); }
    void OnEventBack(int code, const std::string& data) { gamePlatEvent("action", code, data); }

    /// Keeps the state of a successful login. 0 for an object that tells of a failure; otherwise 1.
    int ParseLoginMsg(std::string_view loginMsg);

    /// The login types in force, "default" first.
    std::vector<std::string> GetLoginTypes() const;

    /// That of "default" for a type that is not in force.
    PLAT_LOGIN_TYPE GetLoginType(std::string_view type) const;

    void UpdateChannel();

    /// The address of an endpoint. Empty for an unknown key, and while there is no domain.
    std::string GetUrl(std::string_view key) const;
    std::string GetUrlByBaseInfo(std::string_view key) const { return GetUrl(key) + "?" + BaseUrl; }

    /// JSON null when there is no such member.
    const Utils::JsonValue& GetPlayerInfoByKey(std::string_view key) const;

    GamePlatEvent gamePlatEvent;

    std::string ListingName;
    std::string AppId = "0";
    int GameId = 0;
    std::string Domain;
    std::string Channel;
    int GameVersion = 0;
    std::string PlatName;
    SDKPlatCfg Cfg;

    /// The query that every request to the platform carries, as of the last login answer. It holds the token.
    std::string BaseUrl;

    // From the last successful login.
    std::string Token;
    int Time = 0;
    int UserID = 0;
    std::shared_ptr<const Utils::JsonValue> PlayerInfo;

private:
    void ReadLoginTypes();

    std::vector<PLAT_LOGIN_TYPE> loginTypes;
};

}  // namespace SDK::Scripts::Plat
