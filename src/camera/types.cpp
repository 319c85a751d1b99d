#include "engine/types/Describer.h"

void DescribeCameraControlTypes(Engine::Types&);
void DescribeCameraMotionTypes(Engine::Types&);
void DescribeEffectTypes(Engine::Types&);
void DescribeOptimizeTypes(Engine::Types&);

void DescribeCameraTypes(Engine::Types& types) {
    DescribeCameraControlTypes(types);
    DescribeCameraMotionTypes(types);
    DescribeEffectTypes(types);
    DescribeOptimizeTypes(types);
}
