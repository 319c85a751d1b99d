#include "engine/types/Describer.h"

void DescribeSimulationTypes(Engine::Types&) {}
