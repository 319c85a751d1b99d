/*
 * Gives everyone the same device description, which they may change.
 */
#include "engine/base/Device.h"

#include "engine/base/Lasting.h"

namespace Engine {

Device& Device::Current() { return Lasting<Device>(); }

}  // namespace Engine
