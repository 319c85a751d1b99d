#include "platform/network/LinkEvent.h"

#include "engine/base/Log.h"

namespace SDK::Scripts::Network {

void SendLinkEvent(const std::string& text) { Engine::Log::Info("link event: " + text); }

}  // namespace SDK::Scripts::Network
