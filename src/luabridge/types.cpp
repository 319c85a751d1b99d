#include "engine/types/Describer.h"

void DescribeLuaBridgeTypes(Engine::Types&) {}
