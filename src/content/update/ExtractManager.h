#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Unpacks the package's content into the data folder.
class ExtractManager : public BaseManager {};

}  // namespace Velmor::Manager
