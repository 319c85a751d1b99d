#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Camera;
}

/// A marker of four images that pop up, one by one, over a clicked building. It then hides itself.
class BuildingSelecting : public Engine::Component {
public:
    void InitCamera(Engine::Camera* camera);

    /// Without `uiCamera` the marker only appears, and stays.
    void Show(bool isShow, Engine::SceneObject* clickGo);

    Engine::Ref<Engine::Transform> img1, img2, img3, img4;
    Engine::Ref<Engine::Camera> uiCamera;

private:
    void OnDisable() override { KillSequence(); }
    void KillSequence();
    void PlaceOver(const Engine::SceneObject& building);
    void PopUp();

    Engine::Tween sequence;
};
