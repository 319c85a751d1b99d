#pragma once

#include "engine/math/Vector.h"
#include "engine/types/Object.h"

namespace Engine {
class Camera;
class SceneObject;
}  // namespace Engine

/// Taps on function buildings and the mail building. A building shrinks while it is pressed; one under the release
/// grows to its rest scale and is then reported to `Main.ClickFunctionBuild`, whether or not it was the one pressed.
class BuildingTaps {
public:
    void CheckClickFunctionBuildDown(const Engine::Camera& camera, Engine::Vec2 point);
    void CheckClickFunctionBuildUp(const Engine::Camera& camera, Engine::Vec2 point);

    /// Lets what is pressed grow back, and reports nothing.
    void Abandon();

    /// Null when there is none.
    static Engine::SceneObject* TryGetRaycastHitFunctionBuild(const Engine::Camera& camera, Engine::Vec2 touch);
    static Engine::SceneObject* TryGetRaycastHitMailArea(const Engine::Camera& camera, Engine::Vec2 touch);

private:
    Engine::Ref<Engine::SceneObject> curClickFunctionBuild, curClickMailBuild;
};
