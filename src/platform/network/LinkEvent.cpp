/*
 * Hands the text to the platform manager's `SendEvent` under one fixed event id, 30001.
 */
#include "platform/network/LinkEvent.h"

#include "platform/sdk/VelmorSDKManager.h"

namespace SDK::Scripts::Network {

void SendLinkEvent(const std::string& text) {
    constexpr int linkEvent = 30001;
    Engine::Require(BaseBehaviour::velmorsdkMgr(), "the platform manager").SendEvent(linkEvent, text);
}

}  // namespace SDK::Scripts::Network
