#pragma once

#include "engine/scene/SceneObject.h"
#include "script/Value.h"

namespace Engine {
class Atlas;
class Image;
class Material;
class TextLabel;
}  // namespace Engine

namespace Engine::Toolkit {
class Picture;
class TextField;
}  // namespace Engine::Toolkit

/// Lets scripts change an object or a widget in one call. Each family has a source file of its own.
///
/// An operation's target is what `path` leads to from `trans`. A missing target is reported as the error level says,
/// and nothing changes. A null `trans` raises, and so does a target without the component that is needed.
class ComponentUtil {
public:
    using Transform = Engine::Transform;
    using Path = std::optional<std::string_view>;  ///< None, or empty, leads to `trans` itself.

    /// A report is an error line, or is raised. At any other level it is dropped.
    enum class ErrorLevel { Error = 0, Exception = 1 };

    static void SetErrorLevel(int level) { sErrorLevel = ErrorLevel{level}; }
    /// The target; null, without a report, when there is none.
    static Transform* GetTrans(Transform* trans, Path path);
    /// By a type's name, with or without its namespace. A search finds a match on an inactive object only if that is
    /// what the last child gives.
    static Engine::Component* GetComponent(Transform* trans, std::string_view type, bool bRecursive);
    /// Whether the package, not the data folder, has that file.
    static bool IsExist(std::string_view filePath);

    // Transforms, activity and the hierarchy: ComponentUtilTransforms.cpp.

    /// Logs a missing target whatever the error level is.
    static void InitTrans(Transform* trans, Path path);
    static void SetTransLocalPos(float x, float y, float z, Transform* trans, Path path);
    static void SetTransLocalPosX(float x, Transform* trans, Path path);
    static void SetTransLocalPosY(float y, Transform* trans, Path path);
    static void SetTransLocalPosZ(float z, Transform* trans, Path path);
    static void SetTransWorldPos(float x, float y, float z, Transform* trans, Path path);
    static void SetTransLocalScale(float x, float y, float z, Transform* trans, Path path);
    static void SetTransLocalRotation(float x, float y, float z, Transform* trans, Path path);
    static void SetEulerAngles(float x, float y, float z, Transform* trans, Path path);

    static void SetRTAnchor(float anchorMinX, float anchorMinY, float anchorMaxX, float anchorMaxY, float offsetMinX,
                            float offsetMinY, float offsetMaxX, float offsetMaxY, Transform* trans, Path path);
    static void SetAnchorPosition(float x, float y, Transform* trans, Path path);
    static void SetAnchorPositionX(float x, Transform* trans, Path path);
    static void SetAnchorPositionY(float y, Transform* trans, Path path);
    static void SetRTSize(float width, float height, Transform* trans, Path path);
    static void SetRTWidth(float width, Transform* trans, Path path);
    static void SetRTHeight(float height, Transform* trans, Path path);
    static void SetPivot(float x, float y, Transform* trans, Path path);
    static void SetPivotX(float x, Transform* trans, Path path);
    static void SetPivotY(float y, Transform* trans, Path path);

    static void SetActive(bool isActive, Transform* trans, Path path);
    static void SetAsFirstSibling(Transform* trans, Path path);
    static void SetAsLastSibling(Transform* trans, Path path);
    static void SetSiblingIndex(int index, Transform* trans, Path path);
    /// Keeps the world pose. A null parent is reported.
    static void SetParent(Transform* parent, Transform* trans, Path path);

    // Sprites from bundles: ComponentUtilIcons.cpp.

    /// Calls `luaFunc(atlas)`, given `luaT` too.
    static void LoadAtlas(const std::string& atlasPath, Script::Table luaT, Script::Function luaFunc);

    // These hide the image until its sprite has arrived. Of several calls for one target, the latest wins.
    static void SetIcon(const std::string& atlasPath, const std::string& spName, Transform* trans, Path path);
    static void SetIconAndNativeSize(const std::string& atlasPath, const std::string& spName, bool bNativeSize,
                                     Transform* trans, Path path);
    static void SetIconAndNativeSize2(Engine::Atlas& spriteAtlas, const std::string& spName, bool bNativeSize,
                                      Transform* trans, Path path);
    /// From the bundle named `spName`.
    static void SetIconAndNativeSizeBySprite(const std::string& spName, bool bNativeSize, Transform* trans, Path path);

    // Images and other widgets: ComponentUtilImages.cpp.

    static void SetImgColor(float r, float g, float b, float a, Transform* trans, Path path);
    static void SetImgGrey(bool isGray, Transform* trans, Path path);
    static void SetImgGreyEx(bool isGray, Transform* trans, Path path);
    static void SetImageBloom(bool isBloom, Transform* trans, Path path);
    static void SetImageFillAmount(float amount, Transform* trans, Path path);
    static void SetGraphicColor(float r, float g, float b, float a, Transform* trans, Path path);
    static void SetGraphicAlpha(float a, Transform* trans, Path path);
    static void SetRaycastTarget(bool raycastTarget, Transform* trans, Path path);
    static void SetSldValue(float value, Transform* trans, Path path);
    static void SetLayoutConstraintCount(int value, Transform* trans, Path path);

    // Texts, their effects, and stencils: ComponentUtilTexts.cpp.

    static void SetText(std::optional<std::string_view> content, Transform* trans, Path path);
    static void SetTextColor(float r, float g, float b, float a, Transform* trans, Path path);
    static void SetTextAlpha(float a, Transform* trans, Path path);
    static void SetShadowColor(float r, float g, float b, float a, Transform* trans, Path path);
    static void SetShadowAlpha(float a, Transform* trans, Path path);

    // These show when the text is next rebuilt.
    static void SetOutLineColor(float r, float g, float b, float a, Transform* trans, Path path);
    static void SetOutLineAlpha(float a, Transform* trans, Path path);
    static void SetOutLineWidth(float width, Transform* trans, Path path);

    // These write to whatever material a text has, even the default that other widgets share.
    static void SetOutLineAddColor(float r, float g, float b, float a, Transform* trans, Path path, bool includeChild);
    static void SetOutLineFinalAlpha(float a, Transform* trans, Path path, bool includeChild);
    static void ApplyUGUITextStencil(Engine::TextLabel& text, int stencilComp, int stencil, int stencilOp);
    static void ApplyUGUIImageStencil(Engine::Image& image, int stencilComp, int stencil, int stencilOp);

    /// The text marks the stencil where it draws.
    static void ApplyToolkitMaskFont(Engine::Toolkit::TextField& text);
    /// The image draws only where the stencil is marked, and wipes the mark.
    static void ApplyToolkitMaskImage(Engine::Toolkit::Picture& image);

    // Models, animation and particles: ComponentUtilModels.cpp.

    // These add the component when it is missing.
    static void SetModelOutline(bool bOutline, Transform* trans, Path path);
    static void SetModelOutlineColor(float r, float g, float b, float a, Transform* trans, Path path);
    static void SetModelOutlineWidth(float width, Transform* trans, Path path);
    static void SetModelOutlineMode(int mode, Transform* trans, Path path);
    static void SetModelFade(bool bFade, Transform* trans, Path path);

    // These do nothing when it is missing.
    static void SetModelColor(float r, float g, float b, float a, Transform* trans, Path path);
    static void PlaySpineAni(Transform* trans, Path path, const std::string& aniName, bool loop);
    /// Covers the whole subtree; its inactive objects only with `recursive`.
    static void SetParticleOrderInChildren(int value, bool recursive, Transform* trans, Path path);

    static void SetParticleOrder(int value, Transform* trans, Path path);
    static void PlayAnimation(Transform* trans, Path path);
    static void StopAnimation(Transform* trans, Path path);

private:
    static void Report(const std::string& text);
    /// The report that an operation's `what` is null. Raises when `trans` is.
    static std::string NullText(std::string_view operation, std::string_view what, Transform* trans, Path path);

    /// The target, or its component. Null after a report under the operation's name.
    static Transform* Target(std::string_view operation, Transform* trans, Path path);
    template <class T>
    static T* On(std::string_view operation, Transform* trans, Path path) {
        Transform* target = Target(operation, trans, path);
        return target ? &target->GetObject().RequireComponent<T>() : nullptr;
    }

    static inline ErrorLevel sErrorLevel = ErrorLevel::Error;
    static inline Engine::Ref<Engine::Material> greyMat, greyMatEx, bloomMat;
};
