#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Light from far away, along its object's forward axis. A scene without one is lit by a default sun.
class Light : public Component {
public:
    static constexpr Color sunlight{1, 0.95f, 0.84f};

    /// The brightest active light that reaches any of those layers; null when there is none.
    static Light* Brightest(int layerMask);

    Color color = sunlight;
    float intensity = 1;
    int cullingMask = Layers::everything;
    bool castsShadows = true;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
