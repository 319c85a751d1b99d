/*
 * Shapes a progress between 0 and 1 by one of ten curve families, each stored in its "in" form. An
 * ease's number gives both the family and the form, so the table must keep the order of the enum.
 */
#include "engine/tween/Ease.h"

#include <initializer_list>

#include "engine/math/Scalar.h"

namespace Engine {
namespace {

/// Four arcs, each a quarter as high as the one after it.
float BounceIn(float t) {
    struct Arc {
        float middle, halfWidth;
    };
    // Scaled by this, `t` runs through arcs that end at 0.25, 0.75 and 1.75, and at `t` = 1 it
    // meets the last arc at its top, 1 * 1 - 0 = 1.
    constexpr float span = 2.75f;
    for (const Arc arc : {Arc{0.125f, 0.125f}, Arc{0.5f, 0.25f}, Arc{1.25f, 0.5f}, Arc{span, 1}}) {
        const float offset = t * span - arc.middle;
        if (offset <= arc.halfWidth) return arc.halfWidth * arc.halfWidth - offset * offset;
    }
    return 1;
}

/// The "in" form of each family; the other two forms are its mirror images.
constexpr float (*families[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    &BounceIn,
};

}  // namespace

float Eased(Ease ease, float t) {
    // Negated so that a NaN gives 0 too.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    // `Default` lies below `InSine`, so it takes this way to `OutQuad` together with the numbers
    // that name no ease. Past here the index is within the table.
    if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

    // Each family takes three numbers in a row. `OutCubic` is 9 and `InSine` is 2, so the index is
    // 7: family 7 / 3 = 2, form 7 % 3 = 1, "out".
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = families[index / 3];
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    // Each half plays the curve at double speed and half height, the second one mirrored. For
    // `InOutQuad` at 0.75 that is 1 - 0.5 * 0.5 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
