#include "engine/types/Describer.h"

void DescribeKitchenTypes(Engine::Types&);

void DescribeSimulationTypes(Engine::Types& types) { DescribeKitchenTypes(types); }
