#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Keeps the object pools.
class ObjectManager : public BaseManager {};

}  // namespace Velmor::Manager
