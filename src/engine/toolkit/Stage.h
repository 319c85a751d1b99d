#pragma once

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

namespace Engine::Toolkit {

class Container;
class Element;

/// Where the toolkit's elements are seen and touched: a canvas that follows a camera of its own. It is made at first
/// use, and kept across scenes.
namespace Stage {

SceneObject& GetObject();
Camera& GetCamera();

/// The outermost container; the root is its first child.
Container& GetContainer();

bool Holds(const Element& element);

/// How far down its object stands in the world.
float GetY();
void SetY(float y);

/// The topmost element under a finger of this frame, or else under the mouse, or null. An element that a click has
/// just removed stays the target for the rest of that frame.
Element* GetTouchTarget();

}  // namespace Stage
}  // namespace Engine::Toolkit
