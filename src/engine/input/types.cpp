#include "engine/types/Describer.h"

namespace Engine {

void DescribeInputTypes(Types&) {}

}  // namespace Engine
