/*
 * Inverts an affine map by cross products, or axis by axis when it has no volume.
 */
#include "engine/math/Affine.h"

#include <limits>

namespace Engine {

Affine Inverse(const Affine& map) {
    constexpr float tiny = std::numeric_limits<float>::min();
    const auto alone = [](Vec3 axis) { return SquaredLength(axis) > tiny ? axis / SquaredLength(axis) : Vec3{}; };

    const float volume = Dot(map.x, Cross(map.y, map.z));
    const bool flat = std::abs(volume) <= tiny;
    // Scale (2, 0, 4) has volume 0: x maps back by 1/2, z by 1/4 and y to zero.
    const Vec3 a = flat ? alone(map.x) : Cross(map.y, map.z) / volume;
    const Vec3 b = flat ? alone(map.y) : Cross(map.z, map.x) / volume;
    const Vec3 c = flat ? alone(map.z) : Cross(map.x, map.y) / volume;

    Affine inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // Chosen so that the map's origin returns to zero.
    inverse.origin = -inverse.MapVector(map.origin);
    return inverse;
}

}  // namespace Engine
