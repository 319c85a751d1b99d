#include "engine/types/Describer.h"

void DescribeConfigTypes(Engine::Types&);
void DescribeStartupTypes(Engine::Types&);

void DescribeCoreTypes(Engine::Types& types) {
    DescribeConfigTypes(types);
    DescribeStartupTypes(types);
}
