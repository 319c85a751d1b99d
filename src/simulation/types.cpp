#include "engine/types/Describer.h"

void DescribeBuildingTypes(Engine::Types&);
void DescribeKitchenTypes(Engine::Types&);

void DescribeSimulationTypes(Engine::Types& types) {
    DescribeBuildingTypes(types);
    DescribeKitchenTypes(types);
}
