#pragma once

#include "engine/render/Geometry.h"

/// The built-in shapes. Each is centred on the origin and fits the unit cube, but for the capsule, which is 2 high.
namespace Engine::Primitives {

Geometry Cube();
Geometry Sphere();
Geometry Cylinder();
Geometry Capsule();
Geometry Cone();

/// A gabled roof whose ridge runs along z.
Geometry Prism();

/// Faces up.
Geometry Plane();

/// Faces -z, so that an unturned camera sees it.
Geometry Quad();

}  // namespace Engine::Primitives
