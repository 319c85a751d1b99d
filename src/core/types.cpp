/*
 * Gathers the describers of the core types behind one call. They are declared here by hand, so a
 * missing definition shows up only at link time.
 */
#include "engine/types/Describer.h"

void DescribeConfigTypes(Engine::Types&);
void DescribeStartupTypes(Engine::Types&);
void DescribeManagerTypes(Engine::Types&);
void DescribePoolTypes(Engine::Types&);
void DescribeComponentTypes(Engine::Types&);
void DescribeTaskTypes(Engine::Types&);
void DescribeTimerTypes(Engine::Types&);
void DescribeUtilTypes(Engine::Types&);

// The start-up types come before the timers, so BaseObject is described before CTimer names it as
// its base.
void DescribeCoreTypes(Engine::Types& types) {
    DescribeConfigTypes(types);
    DescribeStartupTypes(types);
    DescribeManagerTypes(types);
    DescribePoolTypes(types);
    DescribeComponentTypes(types);
    DescribeTaskTypes(types);
    DescribeTimerTypes(types);
    DescribeUtilTypes(types);
}
