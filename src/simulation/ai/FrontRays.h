#pragma once

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

/// Casts three rays from half a unit above `from`: forward, then 30 degrees to the right and to the left.
/// Answers the first object hit whose layer is in the mask; any other hit only stops its own ray.
Engine::SceneObject* FindInFront(const Engine::Transform& from, float distance, int layerMask);
