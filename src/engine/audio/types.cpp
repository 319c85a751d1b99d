#include "engine/types/Describer.h"

namespace Engine {

void DescribeAudioTypes(Types&) {}

}  // namespace Engine
