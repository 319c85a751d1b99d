#include "engine/types/Describer.h"

namespace Engine {

void DescribeRenderTypes(Types&) {}

}  // namespace Engine
