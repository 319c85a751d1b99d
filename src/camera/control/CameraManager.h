#pragma once

#include "core/framework/BaseManager.h"

/// Drives the main camera.
class CameraManager : public Velmor::Manager::BaseManager {};
