#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Velmor::SceneTool {

/// Switches an animated object between its skinned renderers and still copies of their meshes.
class RenderCtrl : public Engine::Component {
public:
    void ShowSkinnedMesh();

    /// Also stops the animators that have no looping clip. An object tagged "LoopSkinMR" keeps its skinned renderers.
    void ShowMesh();

    /// Enlarges the bounds of the meshes below by `extendSize`, once.
    void ExpandMesh();

    // Paired by index; both null until the set-up has found a skinned renderer.
    std::shared_ptr<std::vector<Engine::Ref<Engine::MeshRenderer>>> renderers;
    std::shared_ptr<std::vector<Engine::Ref<Engine::SkinnedMeshRenderer>>> smrs;

    bool bHadInit = false;
    bool bSsmr = true;  ///< The skinned renderers are the ones shown.
    bool bHadExpand = false;
    float extendSize = 3;

private:
    void OnCreate() override { bSsmr ? ShowSkinnedMesh() : ShowMesh(); }

    void SetUp();
    void Show(bool skinned) const;
};

}  // namespace Velmor::SceneTool
