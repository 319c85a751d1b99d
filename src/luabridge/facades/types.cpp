/*
 * Passes the same type registry to two describing functions, in turn.
 */
#include "engine/types/Describer.h"

void DescribeUtilManager(Engine::Types&);
void DescribeComponentUtil(Engine::Types&);

void DescribeFacadeTypes(Engine::Types& types) {
    DescribeUtilManager(types);
    DescribeComponentUtil(types);
}
