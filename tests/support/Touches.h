#pragma once

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"
#include "support/EngineTest.h"

namespace Support {

/// An overlay canvas that takes touches, on which a unit is a pixel; `children` is the inside of a JSON array.
inline Engine::SceneObject& SpawnCanvas(EngineTest& test, const std::string& children) {
    return test.Spawn(R"({"name": "UICanvas", "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
                          "children": [)" +
                      children + "]}");
}

/// The component of the object at that path. Raises when there is none.
template <class T>
T& Part(const Engine::SceneObject& root, std::string_view path) {
    return Engine::Require(root.GetTransform().Find(path), path).GetObject().RequireComponent<T>();
}

/// The screen point that far from the centre of the default screen.
inline Engine::Vec2 FromCentre(float x, float y) { return {540 + x, 960 + y}; }

/// Steps until everything injected has had its frame.
inline void PlayInput(EngineTest& test) { ASSERT_TRUE(test.StepUntil(&Engine::Inject::IsDone)); }

inline void Tap(EngineTest& test, Engine::Vec2 point) {
    Engine::Inject::Tap(point);
    PlayInput(test);
}

}  // namespace Support
