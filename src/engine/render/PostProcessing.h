#pragma once

#include "engine/scene/Component.h"

// Post-processing keeps and reports its settings, and draws nothing.

namespace Engine {

struct PostEffect {
    enum class Kind { AmbientOcclusion, Bloom, ColorGrading, DepthOfField, MotionBlur, Vignette };

    Kind kind = Kind::Bloom;
    bool active = true;
};

/// While it is enabled, the camera on its object takes the volumes' effects.
class PostProcessLayer : public Component {};

/// A profile of effects.
class PostProcessVolume : public Component {
public:
    std::vector<PostEffect> effects;
};

}  // namespace Engine
