#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/types/Object.h"

namespace Engine {

class Camera;

struct BoundingSphere {
    Vec3 position;
    float radius = 0;
};

/// Tells which of a list of spheres enter and leave a camera's view. It looks once a frame, after the late hooks;
/// every sphere starts out unseen. Make one with `Create`, and end it with `Destroy`.
class CullingGroup : public Object {
public:
    CullingGroup();

    bool IsVisible(int index) const { return index >= 0 && index < std::ssize(visible) && visible[index]; }

    /// Takes these spheres, all in use. They count as unseen, but for those that `seen` marks.
    void SetSpheres(std::vector<BoundingSphere> list, std::vector<bool> seen = {});

    Ref<Camera> targetCamera;
    std::vector<BoundingSphere> spheres;  ///< They may be moved in place.
    int sphereCount = 0;                  ///< How many of them, from the first, are in use.
    Event<int, bool> onStateChanged;      ///< A sphere's index, and whether it is now visible.

private:
    void Look();

    std::vector<bool> visible;
};

}  // namespace Engine
