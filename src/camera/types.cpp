/*
 * One call registers the types of all eight camera groups. The describers are declared here by
 * hand rather than through headers, so one that is renamed elsewhere shows up only when linking.
 */
#include "engine/types/Describer.h"

void DescribeCameraControlTypes(Engine::Types&);
void DescribeCameraMotionTypes(Engine::Types&);
void DescribeProbeTypes(Engine::Types&);
void DescribeCullingTypes(Engine::Types&);
void DescribeMotionBehaviourTypes(Engine::Types&);
void DescribeEffectTypes(Engine::Types&);
void DescribeDeveloperToolTypes(Engine::Types&);
void DescribeOptimizeTypes(Engine::Types&);

void DescribeCameraTypes(Engine::Types& types) {
    DescribeCameraControlTypes(types);
    DescribeCameraMotionTypes(types);
    DescribeProbeTypes(types);
    DescribeCullingTypes(types);
    DescribeMotionBehaviourTypes(types);
    DescribeEffectTypes(types);
    DescribeDeveloperToolTypes(types);
    DescribeOptimizeTypes(types);
}
