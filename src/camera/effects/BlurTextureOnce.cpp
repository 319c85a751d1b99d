/*
 * Renders the camera once into a small texture, blurs that into a second one and shows it until it
 * is released or replaced. `Init` must come before `GenerateRender`, as it finds the image,
 * material and camera. The component owns the blurred texture in `m_renderBuffer`; the sharp one
 * lives only during the call.
 */
#include "camera/effects/BlurTextureOnce.h"

#include "engine/base/ScopeExit.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RawImage.h"

using namespace Engine;

namespace {

constexpr float leastBlurSize = 1.2f;
constexpr auto format = RenderTextureFormat::Rgba32;

}  // namespace

void BlurTextureOnce::Init() {
    m_rawImage = GetObject().RequireComponent<RawImage>();
    m_blurMaterial = m_rawImage->GetMaterial();
    m_camera = Require(SceneObject::Find("UICamera"), "the object UICamera").RequireComponent<Camera>();
}

void BlurTextureOnce::GenerateRender() {
    if (DownSampleNum <= 0) throw Error("the DownSampleNum of {} is {}", GetName(), DownSampleNum);
    const Rect area = m_rawImage->GetRectTransform().GetRect();
    // An image of 1000 by 500 with a `DownSampleNum` of 5 gives 200 by 100.
    const int width = ToInt(area.width) / DownSampleNum, height = ToInt(area.height) / DownSampleNum;
    m_blurMaterial->SetFloat("_blurSize", BlurSize + leastBlurSize);

    // The old snapshot is released only after this succeeds, so a failed render leaves it showing.
    RenderTexture& sharp = RenderOnce(width, height);
    ReleaseRender();
    m_renderBuffer = RenderTexture::GetTemporary(width, height, 0, format);
    Graphics::Copy(&sharp, *m_renderBuffer, m_blurMaterial);
    RenderTexture::ReleaseTemporary(&sharp);
    m_rawImage->texture = m_renderBuffer;
}

RenderTexture& BlurTextureOnce::RenderOnce(int width, int height) {
    Camera& camera = *m_camera;
    RawImage& image = *m_rawImage;
    RenderTexture& texture = RenderTexture::GetTemporary(width, height, 0, format);
    texture.SetName("UIBlurTextureOne RT");

    // The image would otherwise appear in its own snapshot.
    image.SetEnabled(false);
    // Puts the camera's target and the image back on leaving, even when rendering throws.
    const ScopeExit restore([&, previous = std::exchange(camera.targetTexture, texture)] {
        camera.targetTexture = previous;
        image.SetEnabled(true);
    });
    camera.Render();
    return texture;
}

void BlurTextureOnce::ReleaseRender() {
    RenderTexture::ReleaseTemporary(std::exchange(m_renderBuffer, nullptr));
    // There is no image yet when the object is destroyed before `Init`.
    if (m_rawImage) m_rawImage->texture = nullptr;
}

void BlurTextureOnce::OnMessage(std::string_view method, const std::string&) {
    if (method == "Init") Init();
    if (method == "GenerateRender") GenerateRender();
    if (method == "ReleaseRender") ReleaseRender();
}

void BlurTextureOnce::OnDestroy() { ReleaseRender(); }
