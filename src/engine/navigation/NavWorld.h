#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/types/Object.h"

namespace Engine {

class Crowd;
class NavBody;
class NavSurface;

/// The active surfaces and bodies, and the navigation phase of the frame. For this module alone.
class NavWorld {
public:
    struct Place {
        Crowd* crowd;
        Vec3 position;
    };

    NavWorld();
    static NavWorld& Get();

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    void Enlist(NavBody& body);

    /// The nearest mesh point within `radius`, and the crowd of its mesh.
    std::optional<Place> Locate(Vec3 point, float radius, int areaMask);

    /// Changes whenever the meshes do, so that a body off the mesh knows when to look again.
    int revision = 1;

private:
    void Update();

    std::vector<NavSurface*> surfaces;
    std::vector<Ref<NavBody>> bodies;
};

}  // namespace Engine
