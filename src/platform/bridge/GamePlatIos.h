#pragma once

#include "platform/bridge/BaseGamePlat.h"

namespace SDK::Scripts::Plat {

/// The place of a bridge for iOS. It reaches no host, and the game never makes one.
class GamePlatIos : public BaseGamePlat {};

}  // namespace SDK::Scripts::Plat
