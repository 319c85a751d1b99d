#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// Tells the object whose collider is under the pointer, as the cameras see it, what the pointer does.
/// Private to the module.
class PointerHooks {
public:
    PointerHooks();

    static void Start();
    static void AddCover(std::function<bool(Vec2)> covers);

private:
    void Update();
    SceneObject* Pick(Vec2 position) const;

    std::vector<std::function<bool(Vec2)>> covers;
    bool pointerUsed = false;
    Ref<SceneObject> hovered, pressed;
};

}  // namespace Engine
