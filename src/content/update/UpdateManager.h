#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Keeps the data folder in step with the content server.
class UpdateManager : public BaseManager {};

}  // namespace Velmor::Manager
