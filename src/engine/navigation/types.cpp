#include "engine/types/Describer.h"

namespace Engine {

void DescribeNavigationTypes(Types&) {}

}  // namespace Engine
