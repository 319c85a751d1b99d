#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How the models under its object are outlined. It keeps and reports its values, and draws nothing.
class ModelOutline : public Component {
public:
    enum class Mode { OutlineAll, OutlineVisible, OutlineHidden, OutlineAndSilhouette, SilhouetteOnly };

    Mode mode = Mode::OutlineAll;
    Color color;
    float width = 2;
};

}  // namespace Engine
