#include "engine/types/Describer.h"

void DescribePlatformTypes(Engine::Types&) {}
