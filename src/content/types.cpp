#include "engine/types/Describer.h"

void DescribeBundleTypes(Engine::Types&);
void DescribeAddressableTypes(Engine::Types&);
void DescribeDynamicResourceTypes(Engine::Types&);
void DescribeShaderTypes(Engine::Types&);
void DescribeFontTypes(Engine::Types&);

void DescribeContentTypes(Engine::Types& types) {
    DescribeBundleTypes(types);
    DescribeAddressableTypes(types);
    DescribeDynamicResourceTypes(types);
    DescribeShaderTypes(types);
    DescribeFontTypes(types);
}
