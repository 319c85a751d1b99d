/*
 * Makes ComponentUtil known to scripts, tying each method to the name that scripts call it by.
 * DescribeComponentUtil registers the class with its general methods, then lets one function for
 * each family add the rest to the same class. The values after a name are defaults for the
 * method's last parameters, so they have to follow the order of its signature. A method that is
 * added to the class but not listed here stays out of reach of scripts.
 */
#include "engine/assets/Atlas.h"
#include "engine/toolkit/Picture.h"
#include "engine/toolkit/TextField.h"
#include "engine/types/Describer.h"
#include "luabridge/facades/ComponentUtil.h"

using namespace Engine;

namespace {

using Self = ComponentUtil;

// The default for a Path: None, so a script that leaves the path out acts on `trans` itself.
constexpr std::nullptr_t noPath = nullptr;

// All of these end in the path, so the single default covers it. SetActive(true, trans), for
// example, runs as SetActive(true, trans, None).
void DescribeTransforms(Describer<Self> type) {
    type.Static<&Self::InitTrans>("InitTrans", noPath)
        .Static<&Self::SetTransLocalPos>("SetTransLocalPos", noPath)
        .Static<&Self::SetTransLocalPosX>("SetTransLocalPosX", noPath)
        .Static<&Self::SetTransLocalPosY>("SetTransLocalPosY", noPath)
        .Static<&Self::SetTransLocalPosZ>("SetTransLocalPosZ", noPath)
        .Static<&Self::SetTransWorldPos>("SetTransWorldPos", noPath)
        .Static<&Self::SetTransLocalScale>("SetTransLocalScale", noPath)
        .Static<&Self::SetTransLocalRotation>("SetTransLocalRotation", noPath)
        .Static<&Self::SetEulerAngles>("SetEulerAngles", noPath)
        .Static<&Self::SetRTAnchor>("SetRTAnchor", noPath)
        .Static<&Self::SetAnchorPosition>("SetAnchorPosition", noPath)
        .Static<&Self::SetAnchorPositionX>("SetAnchorPositionX", noPath)
        .Static<&Self::SetAnchorPositionY>("SetAnchorPositionY", noPath)
        .Static<&Self::SetRTSize>("SetRTSize", noPath)
        .Static<&Self::SetRTWidth>("SetRTWidth", noPath)
        .Static<&Self::SetRTHeight>("SetRTHeight", noPath)
        .Static<&Self::SetPivot>("SetPivot", noPath)
        .Static<&Self::SetPivotX>("SetPivotX", noPath)
        .Static<&Self::SetPivotY>("SetPivotY", noPath)
        .Static<&Self::SetActive>("SetActive", noPath)
        .Static<&Self::SetAsFirstSibling>("SetAsFirstSibling", noPath)
        .Static<&Self::SetAsLastSibling>("SetAsLastSibling", noPath)
        .Static<&Self::SetSiblingIndex>("SetSiblingIndex", noPath)
        .Static<&Self::SetParent>("SetParent", noPath);
}

void DescribeIcons(Describer<Self> type) {
    // These two defaults are for luaT and luaFunc, not for a path. LoadAtlas calls back only when
    // it has both, so a call with the path alone loads the atlas without an answer.
    type.Static<&Self::LoadAtlas>("LoadAtlas", nullptr, nullptr)
        .Static<&Self::SetIcon>("SetIcon", noPath)
        .Static<&Self::SetIconAndNativeSize>("SetIconAndNativeSize", noPath)
        .Static<&Self::SetIconAndNativeSize2>("SetIconAndNativeSize2", noPath)
        .Static<&Self::SetIconAndNativeSizeBySprite>("SetIconAndNativeSizeBySprite", noPath);
}

void DescribeImages(Describer<Self> type) {
    // SetImageBloom and SetImageFillAmount have no default, so scripts have to pass their path,
    // even if it is None.
    type.Static<&Self::SetImgColor>("SetImgColor", noPath)
        .Static<&Self::SetImgGrey>("SetImgGrey", noPath)
        .Static<&Self::SetImgGreyEx>("SetImgGreyEx", noPath)
        .Static<&Self::SetImageBloom>("SetImageBloom")
        .Static<&Self::SetImageFillAmount>("SetImageFillAmount")
        .Static<&Self::SetGraphicColor>("SetGraphicColor", noPath)
        .Static<&Self::SetGraphicAlpha>("SetGraphicAlpha", noPath)
        .Static<&Self::SetRaycastTarget>("SetRaycastTarget", noPath)
        .Static<&Self::SetSldValue>("SetSldValue", noPath)
        .Static<&Self::SetLayoutConstraintCount>("SetLayoutConstraintCount", noPath);
}

void DescribeTexts(Describer<Self> type) {
    // The two methods that end in includeChild need a default for the path as well, because
    // defaults fill from the end. Left out, they mean the target's own text without its children.
    // The stencil and mask methods take the widget itself and have no path to leave out.
    type.Static<&Self::SetText>("SetText", noPath)
        .Static<&Self::SetTextColor>("SetTextColor", noPath)
        .Static<&Self::SetTextAlpha>("SetTextAlpha", noPath)
        .Static<&Self::SetShadowColor>("SetShadowColor", noPath)
        .Static<&Self::SetShadowAlpha>("SetShadowAlpha", noPath)
        .Static<&Self::SetOutLineColor>("SetOutLineColor", noPath)
        .Static<&Self::SetOutLineAlpha>("SetOutLineAlpha", noPath)
        .Static<&Self::SetOutLineWidth>("SetOutLineWidth", noPath)
        .Static<&Self::SetOutLineAddColor>("SetOutLineAddColor", noPath, false)
        .Static<&Self::SetOutLineFinalAlpha>("SetOutLineFinalAlpha", noPath, false)
        .Static<&Self::ApplyUGUITextStencil>("ApplyUGUITextStencil")
        .Static<&Self::ApplyUGUIImageStencil>("ApplyUGUIImageStencil")
        .Static<&Self::ApplyToolkitMaskFont>("ApplyToolkitMaskFont")
        .Static<&Self::ApplyToolkitMaskImage>("ApplyToolkitMaskImage");
}

void DescribeModels(Describer<Self> type) {
    // SetModelColor and PlaySpineAni take no defaults. In PlaySpineAni the path stands before the
    // animation's name and the loop flag, so it could not be left out without giving defaults to
    // those too.
    type.Static<&Self::SetModelOutline>("SetModelOutline", noPath)
        .Static<&Self::SetModelOutlineColor>("SetModelOutlineColor", noPath)
        .Static<&Self::SetModelOutlineWidth>("SetModelOutlineWidth", noPath)
        .Static<&Self::SetModelOutlineMode>("SetModelOutlineMode", noPath)
        .Static<&Self::SetModelFade>("SetModelFade", noPath)
        .Static<&Self::SetModelColor>("SetModelColor")
        .Static<&Self::PlaySpineAni>("PlaySpineAni")
        .Static<&Self::SetParticleOrderInChildren>("SetParticleOrderInChildren", noPath)
        .Static<&Self::SetParticleOrder>("SetParticleOrder", noPath)
        .Static<&Self::PlayAnimation>("PlayAnimation", noPath)
        .Static<&Self::StopAnimation>("StopAnimation", noPath);
}

}  // namespace

void DescribeComponentUtil(Types& types) {
    // Comes before the loop, which extends the class registered here. The constructor lets scripts
    // create an instance, though the methods are all static and need none.
    types.Class<Self>("ComponentUtil")
        .Constructor<>()
        .Static<&Self::SetErrorLevel>("SetErrorLevel")
        .Static<&Self::GetTrans>("GetTrans")
        .Static<&Self::GetComponent>("GetComponent")
        .Static<&Self::IsExist>("IsExist");
    // The functions share one signature, which lets them stand in one list. A new family takes
    // effect only once its function is added here.
    for (const auto family : {DescribeTransforms, DescribeIcons, DescribeImages, DescribeTexts, DescribeModels})
        family(types.Extend<Self>());
}
