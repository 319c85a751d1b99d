#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class CullingGroup;
struct RaycastHit;
}  // namespace Engine

/// On the main camera: every third frame casts a few rays through an even pattern over the view, and shows the
/// occludees (`IOCcomp`) that they hit.
class IOCcam : public Engine::Component {
public:
    /// Fits the pattern to the screen, gives the tagged objects their occludees, and makes a ray camera. No ray is
    /// cast before it.
    void UpdateInfo();
    void ClearCGroup();

    /// The radical inverse of the index in that base, which must be at least 2.
    static float HaltonSequence(int index, int base);

    std::string tags;  ///< An object is managed when its tag occurs anywhere in this text.
    int layerMsk = 0;
    int samples = 0;  ///< A pass casts one ray more than this.
    float raysFov = 0;
    bool preCullCheck = false;
    float viewDistance = 0;  ///< 100 when 0.
    int hideDelay = 0;       ///< Frames without a hit before an occludee hides.
    bool realtimeShadows = false;
    Engine::Ref<Engine::CullingGroup> cGroup;

    // Only kept.
    int occludeeLayer = 0;
    float lod1Distance = 0;
    float lod2Distance = 0;
    int lightProbes = 0;
    float probeRadius = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override { ClearCGroup(); }
    void OnDestroy() override { ClearCGroup(); }

    void Equip(Engine::SceneObject& object) const;
    void MakeRayCaster();
    static void UnHideFrom(const Engine::RaycastHit& hit);

    Engine::Ref<Engine::Camera> cam, rayCaster;
    int pixels = 0;  ///< The length of the pattern.
    int haltonIndex = 0;
    int upateFrame = 0;
};
