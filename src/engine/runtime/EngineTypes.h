#pragma once

namespace Engine {

class Types;

/// Describes every module's types and adds its importers. Called once, before any content is read.
void DescribeEngineTypes(Types& types);

}  // namespace Engine
