#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Conducts start-up.
class GameManager : public BaseManager {};

}  // namespace Velmor::Manager
