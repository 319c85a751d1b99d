#pragma once

#include "engine/widgets/RawImage.h"

namespace Engine {
class RenderTexture;
}

namespace Engine::Toolkit {

/// Shows a scene object as a picture taken by a camera of its own, so that it is ordered, clipped and faded like any
/// other graphic. Each view keeps its object at a depth of its own, out of the sight of the others.
class ModelView final : public RawImage {
public:
    /// The depth that one view's camera covers, and how many views are kept apart.
    static constexpr float depthOfField = 4000;
    static constexpr int depths = 128;

    /// Destroys the object shown before.
    void Show(SceneObject* object);
    SceneObject* GetShown() const;

private:
    void OnAttach() override;
    void OnLateFrame() override;
    void Dismantle() override;

    Ref<Transform> stand;
    Ref<Camera> camera;
    Ref<SceneObject> shown;
};

}  // namespace Engine::Toolkit
