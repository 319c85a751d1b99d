#include "engine/types/Describer.h"

void DescribeTableTypes(Engine::Types&) {}
