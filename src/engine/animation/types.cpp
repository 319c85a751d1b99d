#include "engine/types/Describer.h"

namespace Engine {

void DescribeAnimationTypes(Types&) {}

}  // namespace Engine
