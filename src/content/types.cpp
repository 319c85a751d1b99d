#include "engine/types/Describer.h"

void DescribeContentTypes(Engine::Types&) {}
