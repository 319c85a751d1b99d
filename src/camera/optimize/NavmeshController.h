#pragma once

#include "engine/scene/Component.h"

/// Scenes may carry it; it does nothing.
class NavmeshController : public Engine::Component {};
