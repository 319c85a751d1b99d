#include "engine/types/Describer.h"

namespace Engine {

void DescribePhysicsTypes(Types&) {}

}  // namespace Engine
