#include "engine/types/Describer.h"

void DescribeCameraTypes(Engine::Types&) {}
