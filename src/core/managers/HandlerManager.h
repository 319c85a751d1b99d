#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Keyboard directions.
class HandlerManager : public BaseManager {};

}  // namespace Velmor::Manager
