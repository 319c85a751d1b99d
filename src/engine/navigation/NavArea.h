#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// Says what the geometry of its object and of the descendants means to a `NavSurface`.
class NavArea final : public Component {
public:
    /// An area's index, which content gives by its name.
    struct Id {
        int index = 0;
    };

    Id area;
    bool ignored = false;  ///< Neither ground nor in the way.
};

}  // namespace Engine
