#include "camera/optimize/EventPenetrate.h"
#include "engine/types/Describer.h"

using namespace Engine;

void DescribeOptimizeTypes(Types& types) {
    types.Component<EventPenetrate>("EventPenetrate").Unlisted().Field<&EventPenetrate::target>("target", Authored);
}
