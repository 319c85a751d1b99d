#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Delegate.h"
#include "platform/modules/BaseModule.h"
#include "platform/utils/Json.h"

namespace FrameWork::Scripts::Module {

/// What the login answers have told of the player. A later answer leaves what it does not carry.
struct UserInfo {
    explicit UserInfo(int id = 0) : userId(id) {}

    int userId;
    int gender = 0;  ///< 0 female, 1 any other.
    int headIndex = 0;
    std::string nickName;
    std::string language;
    std::string picUrl;
    float platCoin = 0;
    std::string openId;
    std::int64_t timeExpire = 0;
    std::string deviceToken;

    // Both hold credentials.
    std::string msgInfo;                                              ///< The last answer, as it came.
    std::shared_ptr<const SDK::Scripts::Utils::JsonValue> loginInfo;  ///< The last successful one.
};

/// Logs the player in through the host.
class Tolvik_Login : public SDK::Scripts::Module::BaseModule {
public:
    enum class CallBackCode { BACK_FAILED = 0, BACK_SUCCESS = 1, BACK_CANCLE = 2 };

    using LoginFunc = Engine::Delegate<void(bool ret, int code, UserInfo userInfo)>;

    /// `cb` gets every login answer from now on, those that the host sends by itself too.
    void Login(bool isGuest, std::string_view loginType, LoginFunc cb);

    /// An empty type opens the host's own login.
    void LoginWeb(bool isGuest, std::string_view loginType);
    void LoginSwitchAccount();

    UserInfo GetUserInfo() const { return userInfo; }

    void OnPlatEventBack(std::string_view methonName, int code, const std::string& data) override;

private:
    bool OnLogin(int code, const std::string& data);
    bool OnLoginEvent(const std::string& data);
    bool ParseLoginMsg(const std::string& loginMsg);
    bool ParseLoginMsgFB(const std::string& loginMsg);
    void ReadUser(const SDK::Scripts::Utils::JsonValue& user);

    LoginFunc loginBack;
    UserInfo userInfo;
};

}  // namespace FrameWork::Scripts::Module
