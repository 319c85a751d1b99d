#pragma once

namespace Engine {

/// Content may give one by its number, so the order is fixed. `Default` is `OutQuad`.
// clang-format off
enum class Ease {
    Default, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// Exactly 0 up to `t` = 0, and exactly 1 from `t` = 1 on. A number that is no ease counts as the default.
float Eased(Ease ease, float t);

}  // namespace Engine
