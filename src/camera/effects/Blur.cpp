/*
 * Shrinks the picture, blurs the small copy back and forth between temporary textures, and
 * stretches it over the destination. The material arrives asynchronously through `material`, so
 * the first pictures pass straight through.
 */
#include "camera/effects/Blur.h"

#include "content/bundles/ResourceManager.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"

using namespace Engine;

namespace {

constexpr int passCount = 2;

RenderTextureFormat CheapestFormat() {
    for (const auto format : {RenderTextureFormat::Rgb565, RenderTextureFormat::RgbaHalf})
        if (RenderTexture::Supports(format)) return format;
    return RenderTextureFormat::Rgba32;
}

}  // namespace

Material* Blur::material() {
    if (_material) return _material;
    const auto onLoaded = [self = Ref(this)](const std::vector<Ref<Object>>& objects, bool) {
        // Several requests can be under way before the first one ends. Only the first to deliver
        // makes a material, and none does once the component is gone.
        if (!self || self->_material || objects.empty()) return;
        self->_material = CreateMaterial(dynamic_cast<Shader*>(objects.front().Get()));
    };
    Require(BaseBehaviour::resMgr(), "the resource manager")
        .LoadAssetAsync<Shader>("Shaders/Blur", {}, onLoaded, DownLevel::High);
    return nullptr;
}

void Blur::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    if (!isOpen || !material()) return Graphics::Copy(&source, destination);
    if (downSample == 0) throw Error("the blur of {} has a downSample of 0", GetName());
    // The choice is stored, so the formats are tried just once.
    if (rtFormat == RenderTextureFormat::Default) rtFormat = CheapestFormat();

    // A `downSample` of 5 turns 1920 by 1080 into 384 by 216.
    const int width = source.GetWidth() / downSample, height = source.GetHeight() / downSample;
    RenderTexture* current = &RenderTexture::GetTemporary(width, height, depthBuffer, rtFormat);
    Graphics::Copy(&source, *current);
    for (int i = 0; i < iterations; ++i) {
        // With a `blurSpread` of 0.6 the iterations use 1, 1.6, 2.2 and so on.
        _material->SetFloat("_BlurSpread", blurSpread * static_cast<float>(i) + 1);
        for (int pass = 0; pass < passCount; ++pass) {
            RenderTexture& next = RenderTexture::GetTemporary(width, height, depthBuffer, rtFormat);
            Graphics::Copy(current, next, _material, pass);
            // The result becomes the next input and the old input goes back, so at most two
            // temporaries are held.
            RenderTexture::ReleaseTemporary(std::exchange(current, &next));
        }
    }
    Graphics::Copy(current, destination);
    RenderTexture::ReleaseTemporary(current);
}

void Blur::OnDestroy() { Destroy(_material); }
