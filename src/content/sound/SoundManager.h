#pragma once

#include "core/framework/BaseManager.h"

namespace Velmor::Manager {

/// Plays music and sounds.
class SoundManager : public BaseManager {};

}  // namespace Velmor::Manager
