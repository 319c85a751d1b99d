#pragma once

#include "core/framework/BaseManager.h"

/// Holds the current kitchen's layout.
class KitchenManager : public Velmor::Manager::BaseManager {};
