#include "engine/types/Describer.h"

namespace Engine {

void DescribeToolkitTypes(Types&) {}

}  // namespace Engine
