#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// The scripts' way to the platform's services.
class VelmorSDKManager : public BaseManager {};

}  // namespace Velmor::Manager
