#include "engine/types/Describer.h"

namespace Engine {

void DescribeTweenTypes(Types&) {}

}  // namespace Engine
