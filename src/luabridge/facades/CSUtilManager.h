#pragma once

#include "core/framework/BaseManager.h"

/// The scripts' facade of engine, platform and content operations.
class CSUtilManager : public Velmor::Manager::BaseManager {};
