/*
 * Sets texts, shadows and outlines, and the stencil values that let a text mask an image. Colours
 * go through the component, while the add colour, final alpha and stencil go straight into a
 * material. SetStencil writes to a material that is there already, and GiveStencilMaterial first
 * makes a new one, so the toolkit mask calls leave other widgets alone.
 */
#include "engine/render/Material.h"
#include "engine/toolkit/Picture.h"
#include "engine/toolkit/TextField.h"
#include "engine/widgets/Shadow.h"
#include "engine/widgets/TextLabel.h"
#include "luabridge/facades/ComponentUtil.h"
#include "luabridge/outline/OutlineCustom.h"

using namespace Engine;

namespace {

// A null target, which Target has reported by then, gives an empty list, so the callers' loops do
// nothing. Without includeChild the target itself must have a label or this raises; with it, a
// subtree without labels just gives an empty list.
std::vector<TextLabel*> TextsOf(const Transform* target, bool includeChild) {
    if (!target) return {};
    if (includeChild) return target->GetObject().GetComponentsInChildren<TextLabel>();
    return {&target->GetObject().RequireComponent<TextLabel>()};
}

// The stencil properties are set as floats, hence the casts from the whole numbers that callers
// pass.
void SetStencil(Material& material, int comparison, int reference, int operation) {
    material.SetFloat(Material::stencilTest, static_cast<float>(comparison));
    material.SetFloat(Material::stencil, static_cast<float>(reference));
    material.SetFloat(Material::stencilOperation, static_cast<float>(operation));
}

// Makes a new material at each call, replacing the one the graphic had along with any values set
// on it.
void GiveStencilMaterial(Graphic& graphic, Comparison comparison, int reference, StencilOperation operation) {
    auto& material = Create<Material>(Shader::Find(Shader::ui));
    SetStencil(material, static_cast<int>(comparison), reference, static_cast<int>(operation));
    graphic.SetMaterial(&material);
}

}  // namespace

void ComponentUtil::SetText(std::optional<std::string_view> content, Transform* trans, Path path) {
    // No content clears the text rather than leaving the old one.
    if (auto* text = On<TextLabel>(__func__, trans, path)) text->SetText(content.value_or(""));
}

void ComponentUtil::SetTextColor(float r, float g, float b, float a, Transform* trans, Path path) {
    if (auto* text = On<TextLabel>(__func__, trans, path)) text->SetColor({r, g, b, a});
}

void ComponentUtil::SetTextAlpha(float a, Transform* trans, Path path) {
    if (auto* text = On<TextLabel>(__func__, trans, path)) text->SetColor(text->GetColor().WithAlpha(a));
}

void ComponentUtil::SetShadowColor(float r, float g, float b, float a, Transform* trans, Path path) {
    if (auto* shadow = On<Shadow>(__func__, trans, path)) shadow->SetColor({r, g, b, a});
}

void ComponentUtil::SetShadowAlpha(float a, Transform* trans, Path path) {
    if (auto* shadow = On<Shadow>(__func__, trans, path)) shadow->SetColor(shadow->GetColor().WithAlpha(a));
}

void ComponentUtil::SetOutLineColor(float r, float g, float b, float a, Transform* trans, Path path) {
    if (auto* outline = On<OutlineCustom>(__func__, trans, path)) outline->OutlineColor = {r, g, b, a};
}

void ComponentUtil::SetOutLineAlpha(float a, Transform* trans, Path path) {
    // Writes the field in place, so the colour's other channels stay as they are.
    if (auto* outline = On<OutlineCustom>(__func__, trans, path)) outline->OutlineColor.a = a;
}

void ComponentUtil::SetOutLineWidth(float width, Transform* trans, Path path) {
    if (auto* outline = On<OutlineCustom>(__func__, trans, path)) outline->OutlineWidth = width;
}

void ComponentUtil::SetOutLineAddColor(float r, float g, float b, float a, Transform* trans, Path path,
                                       bool includeChild) {
    for (TextLabel* text : TextsOf(Target(__func__, trans, path), includeChild))
        text->GetMaterial()->SetVector("_FinalAddColor", {r, g, b, a});
}

void ComponentUtil::SetOutLineFinalAlpha(float a, Transform* trans, Path path, bool includeChild) {
    for (TextLabel* text : TextsOf(Target(__func__, trans, path), includeChild))
        text->GetMaterial()->SetFloat("_FinalAlpha", a);
}

void ComponentUtil::ApplyUGUITextStencil(TextLabel& text, int stencilComp, int stencil, int stencilOp) {
    SetStencil(*text.GetMaterial(), stencilComp, stencil, stencilOp);
}

void ComponentUtil::ApplyUGUIImageStencil(Image& image, int stencilComp, int stencil, int stencilOp) {
    SetStencil(*image.GetMaterial(), stencilComp, stencil, stencilOp);
}

void ComponentUtil::ApplyToolkitMaskFont(Toolkit::TextField& text) {
    // Always passes and adds one, so where the stencil was 0 it becomes 1, the value that
    // ApplyToolkitMaskImage tests for. The text therefore has to be drawn before the image.
    GiveStencilMaterial(text.GetGraphic(), Comparison::Always, 0, StencilOperation::Increment);
}

void ComponentUtil::ApplyToolkitMaskImage(Toolkit::Picture& image) {
    // Where the text has left 1 the image is drawn and the stencil goes back to 0; where it is
    // still 0 the test fails and nothing is drawn. The reference has to match what one increment
    // by the text gives.
    GiveStencilMaterial(image.GetGraphic(), Comparison::Equal, 1, StencilOperation::Zero);
}
