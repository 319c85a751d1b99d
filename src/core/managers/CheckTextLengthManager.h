#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Measures texts for the scripts.
class CheckTextLengthManager : public BaseManager {};

}  // namespace Velmor::Manager
