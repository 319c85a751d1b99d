/*
 * Describes the game's types by calling one function for each subsystem, core first. Those
 * functions are declared here by hand, so a changed signature must be changed here as well.
 */
#include "core/startup/GameTypes.h"

void DescribeCoreTypes(Engine::Types&);
void DescribeContentTypes(Engine::Types&);
void DescribeLuaBridgeTypes(Engine::Types&);
void DescribePlatformTypes(Engine::Types&);
void DescribeTableTypes(Engine::Types&);
void DescribeCameraTypes(Engine::Types&);
void DescribeSimulationTypes(Engine::Types&);

void DescribeGameTypes(Engine::Types& types) {
    DescribeCoreTypes(types);
    DescribeContentTypes(types);
    DescribeLuaBridgeTypes(types);
    DescribePlatformTypes(types);
    DescribeTableTypes(types);
    DescribeCameraTypes(types);
    DescribeSimulationTypes(types);
}
