#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Keeps the configuration archives current.
class CfgUpdateManager : public BaseManager {};

}  // namespace Velmor::Manager
