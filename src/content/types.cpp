/*
 * Passes one registry through the describe functions of the content areas, in a fixed order. They
 * are declared by hand here, so a new area needs both a declaration and a call.
 */
#include "engine/types/Describer.h"

void DescribeUpdateTypes(Engine::Types&);
void DescribeScreenTypes(Engine::Types&);
void DescribeBundleTypes(Engine::Types&);
void DescribeAddressableTypes(Engine::Types&);
void DescribeDynamicResourceTypes(Engine::Types&);
void DescribeSoundTypes(Engine::Types&);
void DescribeShaderTypes(Engine::Types&);
void DescribeFontTypes(Engine::Types&);

void DescribeContentTypes(Engine::Types& types) {
    DescribeUpdateTypes(types);
    DescribeScreenTypes(types);
    DescribeBundleTypes(types);
    DescribeAddressableTypes(types);
    DescribeDynamicResourceTypes(types);
    DescribeSoundTypes(types);
    DescribeShaderTypes(types);
    DescribeFontTypes(types);
}
