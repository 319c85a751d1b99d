#pragma once

#include <string>
#include <string_view>

#include "platform/bridge/platActionID.h"

namespace SDK::Scripts::Plat {

/// What a bridge is started with.
struct SDKPlatCfg {
    SDKPlatCfg() = default;
    SDKPlatCfg(int gameId, int gameVersion, std::string appKey, std::string domain, std::string channel)
        : appKey(std::move(appKey)),
          appId(std::to_string(gameId)),
          gameId(gameId),
          gameVersion(gameVersion),
          domain(std::move(domain)),
          channel(std::move(channel)) {}

    std::string appKey;
    std::string appId;
    int gameId = 0;
    int gameVersion = 0;
    std::string domain;
    std::string channel;
    std::string userName;
    std::string pwd;
};

/// The requests that the game can make of a platform.
class IGamePlat {
public:
    virtual ~IGamePlat() = default;

    /// Names the scene object that receives the host's messages.
    virtual void RegisterListing(std::string_view objectName) = 0;
    virtual void Init(const SDKPlatCfg& cfg) = 0;
    virtual void Login(bool isGuest, std::string_view loginType) = 0;
    virtual void Pay(const std::string& payInfo) = 0;

    /// The host's immediate answer: empty when it has none, or when the call fails.
    virtual std::string DoAction(platActionID id, std::string_view str) = 0;
};

}  // namespace SDK::Scripts::Plat
