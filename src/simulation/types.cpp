/*
 * Gathers the simulation's type descriptions behind one call, which passes the same registry to
 * each area in turn; a new area is declared and called here.
 */
#include "engine/types/Describer.h"

void DescribeBakingTypes(Engine::Types&);
void DescribeBuildingTypes(Engine::Types&);
void DescribeKitchenTypes(Engine::Types&);
void DescribeAITypes(Engine::Types&);
void DescribeTreeTaskTypes(Engine::Types&);
void DescribeDiceTypes(Engine::Types&);

void DescribeSimulationTypes(Engine::Types& types) {
    DescribeBakingTypes(types);
    DescribeBuildingTypes(types);
    DescribeKitchenTypes(types);
    DescribeAITypes(types);
    DescribeTreeTaskTypes(types);
    DescribeDiceTypes(types);
}
