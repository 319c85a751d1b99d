#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Loads and warms up the shaders.
class ShaderManager : public BaseManager {};

}  // namespace Velmor::Manager
