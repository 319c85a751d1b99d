#pragma once

namespace SDK::Scripts::Plat {

/// The numbers of the actions that the game sends to the host, and of the events that come back. Some numbers mean
/// one thing as an action and another as an event.
enum class platActionID : int {
#define ACTION(name, number) name = (number),
#include "platform/bridge/platActionID.inc"
#undef ACTION
};

}  // namespace SDK::Scripts::Plat
