#include "engine/types/Describer.h"

void DescribeFacadeTypes(Engine::Types&);

void DescribeLuaBridgeTypes(Engine::Types& types) { DescribeFacadeTypes(types); }
