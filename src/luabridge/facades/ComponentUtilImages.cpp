/*
 * Changes images, other graphics, sliders and grids, mostly by finding the component with On and
 * setting one property. The grey and bloom effects swap the image's material for one that Shared
 * makes once and keeps in a static member of ComponentUtil, so a change to such a material shows
 * on every image that uses it.
 */
#include "content/shaders/ShaderManager.h"
#include "engine/render/Material.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "luabridge/facades/ComponentUtil.h"

using namespace Engine;

namespace {

// Has the signature of Shader::Find, so that Shared can take either as its source of shaders.
Shader* ManagedShader(std::string_view name) {
    return Require(BaseBehaviour::shaderMgr(), "the shader manager").GetShader(std::string(name));
}

/// Makes the material at first use. Raises when its shader is not loaded.
Material* Shared(Ref<Material>& material, std::string_view shaderName, Shader* (*find)(std::string_view)) {
    if (!material) material = Create<Material>(&Require(find(shaderName), shaderName));
    return material;
}

}  // namespace

void ComponentUtil::SetImgColor(float r, float g, float b, float a, Transform* trans, Path path) {
    if (auto* image = On<Image>(__func__, trans, path)) image->SetColor({r, g, b, a});
}

// An image has one material, so the grey and bloom calls replace each other's effect, and
// switching any of them off removes whichever is set.
void ComponentUtil::SetImgGrey(bool isGray, Transform* trans, Path path) {
    if (auto* image = On<Image>(__func__, trans, path))
        image->SetMaterial(isGray ? Shared(greyMat, "UIEffect/ImageGray", &Shader::Find) : nullptr);
}

void ComponentUtil::SetImgGreyEx(bool isGray, Transform* trans, Path path) {
    if (auto* image = On<Image>(__func__, trans, path))
        image->SetMaterial(isGray ? Shared(greyMatEx, "UIEffect/ImageGrayEx", &ManagedShader) : nullptr);
}

void ComponentUtil::SetImageBloom(bool isBloom, Transform* trans, Path path) {
    auto* image = On<Image>(__func__, trans, path);
    if (!image) return;
    // Made before isBloom is looked at, so the shader has to be loaded even for a call that
    // switches bloom off.
    Material* bloom = Shared(bloomMat, "UIEffect/Bloom", &ManagedShader);
    image->SetMaterial(isBloom ? bloom : nullptr);
}

void ComponentUtil::SetImageFillAmount(float amount, Transform* trans, Path path) {
    if (auto* image = On<Image>(__func__, trans, path)) image->SetFillAmount(amount);
}

void ComponentUtil::SetGraphicColor(float r, float g, float b, float a, Transform* trans, Path path) {
    if (auto* graphic = On<Graphic>(__func__, trans, path)) graphic->SetColor({r, g, b, a});
}

void ComponentUtil::SetGraphicAlpha(float a, Transform* trans, Path path) {
    // Keeps the other channels: (0.2, 0.4, 0.6, 1) with an alpha of 0.5 becomes (0.2, 0.4, 0.6,
    // 0.5).
    if (auto* graphic = On<Graphic>(__func__, trans, path)) graphic->SetColor(graphic->GetColor().WithAlpha(a));
}

void ComponentUtil::SetRaycastTarget(bool raycastTarget, Transform* trans, Path path) {
    if (auto* graphic = On<Graphic>(__func__, trans, path)) graphic->raycastTarget = raycastTarget;
}

void ComponentUtil::SetSldValue(float value, Transform* trans, Path path) {
    if (auto* slider = On<Slider>(__func__, trans, path)) slider->SetValue(value);
}

void ComponentUtil::SetLayoutConstraintCount(int value, Transform* trans, Path path) {
    if (auto* grid = On<GridLayout>(__func__, trans, path)) grid->SetConstraintCount(value);
}
