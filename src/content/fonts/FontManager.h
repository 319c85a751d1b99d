#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Loads the fonts.
class FontManager : public BaseManager {};

}  // namespace Velmor::Manager
