#include "engine/types/Describer.h"

namespace Engine {

void DescribeWidgetTypes(Types&) {}

}  // namespace Engine
