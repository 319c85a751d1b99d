#pragma once

#include "script/FileLoader.h"

namespace Velmor::Behaviour {

/// Reads the game's scripts as plain files from its search folders.
class LuaLoader : public Script::FileLoader {};

}  // namespace Velmor::Behaviour
