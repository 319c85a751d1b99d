/*
 * Passes one `Types` object through the describers of the Lua bridge, in a fixed order. They are
 * declared here by hand, so a new group needs both a declaration and a call in
 * `DescribeLuaBridgeTypes`.
 */
#include "engine/types/Describer.h"

void DescribeFacadeTypes(Engine::Types&);
void DescribeOutlineTypes(Engine::Types&);
void DescribeButtonTypes(Engine::Types&);
void DescribeWindowTypes(Engine::Types&);
void DescribeImageTypes(Engine::Types&);
void DescribeBehaviourTypes(Engine::Types&);
void DescribePagerTypes(Engine::Types&);
void DescribeGuidanceTypes(Engine::Types&);
void DescribeScreenPartTypes(Engine::Types&);

void DescribeLuaBridgeTypes(Engine::Types& types) {
    DescribeFacadeTypes(types);
    DescribeOutlineTypes(types);
    DescribeButtonTypes(types);
    DescribeWindowTypes(types);
    DescribeImageTypes(types);
    DescribeBehaviourTypes(types);
    DescribePagerTypes(types);
    DescribeGuidanceTypes(types);
    DescribeScreenPartTypes(types);
}
