#include "engine/types/Describer.h"

namespace Engine {

void DescribeTreeTypes(Types&) {}

}  // namespace Engine
