#pragma once

#include "core/framework/BaseManager.h"

/// The scripts' way to the characters.
class AIManager : public Velmor::Manager::BaseManager {};
