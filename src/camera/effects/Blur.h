#pragma once

#include "engine/render/ImageEffect.h"
#include "engine/render/RenderTexture.h"

/// Blurs its camera's picture. Until the shader has been loaded, the picture passes unchanged.
class Blur : public Engine::ImageEffect {
public:
    /// While there is none, each call asks the loader for the shader and answers null.
    Engine::Material* material();

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    int iterations = 2;
    float blurSpread = 0.6f;  ///< How much wider each iteration is than the one before.
    int downSample = 5;
    int depthBuffer = 0;
    Engine::RenderTextureFormat rtFormat = Engine::RenderTextureFormat::Default;
    bool isOpen = true;

private:
    void OnDestroy() override;

    Engine::Ref<Engine::Material> _material;
};
