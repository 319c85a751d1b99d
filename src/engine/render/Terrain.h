#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Marks its object as a terrain. It can be switched on and off, and draws nothing.
class Terrain : public Component {};

}  // namespace Engine
