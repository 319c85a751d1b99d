#pragma once

#include "platform/bridge/BaseGamePlat.h"

namespace SDK::Scripts::Plat {

/// The bridge that the game uses: it calls the engine's host. A call that fails is lost without a trace.
class GamePlatAndroid : public BaseGamePlat {
public:
    void Init(const SDKPlatCfg& cfg) override;
    void Login(bool isGuest, std::string_view loginType) override;
    void SwitchAccount(std::string_view loginType) override;
    void Pay(const std::string& payInfo) override;
    std::string DoAction(platActionID id, std::string_view str) override;
    std::string DoActionStr(int id, std::string_view str) override;
};

}  // namespace SDK::Scripts::Plat
