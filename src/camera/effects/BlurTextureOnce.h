#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Material;
class RawImage;
class RenderTexture;
}  // namespace Engine

/// Shows a blurred snapshot of the user interface in the raw image on its object. Content reaches its three operations
/// as messages of their names.
class BlurTextureOnce : public Engine::Component {
public:
    /// Finds the image, whose material does the blurring, and the camera "UICamera".
    void Init();

    /// Takes a new snapshot, without the image itself.
    void GenerateRender();
    void ReleaseRender();

    int DownSampleNum = 5;
    float BlurSize = 0.7f;

private:
    void OnMessage(std::string_view method, const std::string& text) override;
    void OnDestroy() override;
    Engine::RenderTexture& RenderOnce(int width, int height);

    Engine::Ref<Engine::Material> m_blurMaterial;
    Engine::Ref<Engine::RenderTexture> m_renderBuffer;
    Engine::Ref<Engine::RawImage> m_rawImage;
    Engine::Ref<Engine::Camera> m_camera;
};
