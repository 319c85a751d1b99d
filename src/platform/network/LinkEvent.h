#pragma once

#include <string>

namespace SDK::Scripts::Network {

/// Sends the analytics event that tells of the game-server link. Main thread only.
void SendLinkEvent(const std::string& text);

}  // namespace SDK::Scripts::Network
