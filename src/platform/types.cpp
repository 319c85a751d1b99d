#include "engine/types/Describer.h"

void DescribeNetworkTypes(Engine::Types& types);
void DescribeSdkTypes(Engine::Types& types);

void DescribePlatformTypes(Engine::Types& types) {
    DescribeNetworkTypes(types);
    DescribeSdkTypes(types);
}
