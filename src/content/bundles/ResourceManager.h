#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Loads assets from bundles.
class ResourceManager : public BaseManager {};

}  // namespace Velmor::Manager
