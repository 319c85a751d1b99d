#pragma once

#include "engine/physics/Physics.h"

namespace Engine {
class Camera;
}

/// The camera's rays, each of which sees one layer of the map.
namespace Picking {

inline constexpr float reach = 1000;
inline constexpr std::string_view ground = "Ground";

std::optional<Engine::RaycastHit> Cast(const Engine::Ray& ray, std::string_view layer, float distance = reach);

/// Null when nothing of that layer is under the screen point.
Engine::SceneObject* ObjectAt(const Engine::Camera& camera, Engine::Vec2 point, std::string_view layer);

}  // namespace Picking
