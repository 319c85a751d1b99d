#pragma once

#include "platform/bridge/BaseGamePlat.h"

namespace SDK::Scripts::Plat {

/// A bridge without a host: it logs in over the web and has canned answers for the rest. The game never makes one.
/// It must outlive its login request.
class GamePlatWin : public BaseGamePlat {
public:
    void Login(bool isGuest, std::string_view loginType) override;
    void Pay(const std::string& payInfo) override { OnPayBack(success, payInfo); }
    std::string DoAction(platActionID id, std::string_view str) override;
    std::string DoActionStr(int id, std::string_view str) override;

private:
    std::string LoginQuery() const;
    std::string CommonQuery() const;
};

}  // namespace SDK::Scripts::Plat
