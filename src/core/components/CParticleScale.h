#pragma once

#include "engine/scene/Component.h"

namespace Velmor::Component {

/// Records the sizes of the particle systems at and below its object, so that they can be scaled together.
class CParticleScale : public Engine::Component {
public:
    void SetScale(float scale);

    /// Back to 1, if it was scaled.
    void ResetScale();

private:
    struct Setting {
        Engine::Ref<Engine::Component> owner;
        float* value;  ///< A member of the owner.
        float initial;
    };

    void OnCreate() override;

    bool isScaled = false;
    std::vector<Setting> initSizes;
};

}  // namespace Velmor::Component
