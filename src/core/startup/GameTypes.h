#pragma once

namespace Engine {
class Types;
}

/// Describes the types of the seven subsystems. Called once, after the engine's have been described.
void DescribeGameTypes(Engine::Types& types);
