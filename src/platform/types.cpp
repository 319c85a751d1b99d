#include "engine/types/Describer.h"

void DescribeNetworkTypes(Engine::Types&);

void DescribePlatformTypes(Engine::Types& types) { DescribeNetworkTypes(types); }
