#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Keeps the link to the game server.
class NetworkManager : public BaseManager {};

}  // namespace Velmor::Manager
