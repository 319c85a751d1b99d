#pragma once

#include "engine/animation/SkeletonState.h"
#include "engine/widgets/Graphic.h"

namespace Engine {

/// A skeletal 2D figure among the widgets. It keeps its tracks, skin and time, and draws nothing.
class SkeletonGraphic : public Graphic {
public:
    /// Replaces the state, with its listeners, and the skin by new ones from the authored fields.
    void Initialize();

    /// Made at first use, on an inactive object too.
    const std::shared_ptr<SkeletonState>& GetState();

    const std::string& GetSkin() { return GetState(), skin; }

    /// Raises for a skin that the figure lacks.
    void SetSkin(const std::string& name);

    Ref<SkeletonData> data;
    std::string initialSkin;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;

private:
    void BuildVertices(VertexStream&) override {}
    void OnFrame() override;

    std::shared_ptr<SkeletonState> state;
    std::string skin;
};

}  // namespace Engine
