#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Holds one shared JSON object for the scripts.
class DataManager : public BaseManager {};

}  // namespace Velmor::Manager
