/*
 * Registers Lua-facing behaviours, two components, a level enum and a set of helper functions in a
 * `Types` registry under dotted names such as "Velmor.Utility.LuaHelper". `DescribeBehaviourTypes`
 * is the entry point and hands the same registry to three file-local functions, one for each
 * group. Nothing is kept here: each chain of calls ties a name in text to a member pointer, a free
 * function or a small adapting lambda. The text and the C++ name are independent, so renaming a
 * function leaves its registered name as it was.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SizeFitter.h"
#include "engine/widgets/SkeletonGraphic.h"
#include "engine/widgets/Toggle.h"
#include "luabridge/behaviours/CLuaAnimator.h"
#include "luabridge/behaviours/CLuaComponent.h"
#include "luabridge/behaviours/LuaBehaviour.h"
#include "luabridge/behaviours/LuaHelper.h"
#include "luabridge/buttons/ButtonExtension.h"
#include "luabridge/images/RawCircleImage.h"

using namespace Engine;
using Script::Function;
using Script::Table;

namespace {

// Stands in as the type argument of `Class` below, because the helper functions live in a
// namespace and a namespace cannot be a template argument. It holds no data.
struct LuaHelperScope {};

void DescribeLuaBehaviour(Types& types) {
    using B = Velmor::Behaviour::LuaBehaviour;
    // `AddClick` and `RemoveClick` are overloaded, so a bare member pointer would be ambiguous;
    // `Pick` names the exact signature, and both overloads are registered under one name.
    // `ButtonExtension` and `IPointExtension` derive from `PointerEvents` and so fit the second
    // form. The lambdas are template arguments and therefore cannot capture: whatever they need
    // must arrive as a parameter. Those with an unnamed `B&` wrap functions called on the class,
    // so they take an instance but do not use it.
    types.Component<B, GameBehaviour>("Velmor.Behaviour.LuaBehaviour")
        .Method<[](B&, const Transform& transform, bool isFgui) { return B::CheckCanClickUI(transform, isFgui); }>(
            "CheckCanClickUI")
        .Method<Pick<void(Button*, Table, Function, bool)>(&B::AddClick)>("AddClick", false)
        .Method<Pick<void(PointerEvents*, Table, Function, bool)>(&B::AddClick)>("AddClick", false)
        .Method<&B::AddToggleClick>("AddToggleClick")
        .Method<&B::AddPress>("AddPress", false)
        .Method<&B::AddDown>("AddDown", false, true)
        .Method<&B::AddUp>("AddUp", false, true)
        .Method<&B::AddInputFieldChangeEdit>("AddInputFieldChangeEdit")
        .Method<&B::AddInputFieldEndEdit>("AddInputFieldEndEdit")
        .Method<&B::AddInputFieldChangeEndEdit>("AddInputFieldChangeEndEdit")
        .Method<&B::AddScrollRectValueChanged>("AddScrollRectValueChanged")
        .Method<Pick<void(Button*)>(&B::RemoveClick)>("RemoveClick")
        .Method<Pick<void(PointerEvents*)>(&B::RemoveClick)>("RemoveClick")
        .Method<&B::RemoveToggleClick>("RemoveToggleClick")
        .Method<&B::RemovePress>("RemovePress")
        .Method<&B::RemoveDown>("RemoveDown")
        .Method<&B::RemoveUp>("RemoveUp")
        .Method<&B::RemoveInputFieldEndEdit>("RemoveInputFieldEndEdit")
        .Method<&B::ClearLuaEvent>("ClearLuaEvent")
        .Method<&B::ChangeContentSizeFitterHorizontalFit>("ChangeContentSizeFitterHorizontalFit")
        .Method<&B::ChangeContentSizeFitterVerticalFit>("ChangeContentSizeFitterVerticalFit")
        .Method<&B::ControllerParticleSystemSpeed>("ControllerParticleSystemSpeed")
        .Method<[](B& self, SceneObject* object, const std::optional<std::string>& /*name*/) {
            // The optional name is accepted so that calls may pass one, but it is dropped here:
            // only the object reaches `AddGameObject`.
            self.AddGameObject(object);
        }>("AddGameObject")
        .Method<&B::PlaySkeletonGraphic>("PlaySkeletonGraphic")
        .Method<&B::PlaySkeletonGraphicComplete>("PlaySkeletonGraphicComplete")
        .Method<[](B& self, SkeletonGraphic* graphic, const Function& /*complete*/) {
            // Removal goes by the graphic alone. The function passed as second argument is
            // ignored, so it does not select which handler goes.
            self.RemovePlaySkeletonGraphicComplete(graphic);
        }>("RemovePlaySkeletonGraphicComplete")
        .Method<[](B&, SkeletonGraphic*) {}>("RemovePlaySkeletonGraphicAllComplete")
        .Method<&B::SetImageNetResource>("SetImageNetResource")
        .Method<&B::SetCirCleImageNetResource>("SetCirCleImageNetResource")
        .Method<&B::SetRawImageNetResource>("SetRawImageNetResource")
        .Method<[](B&, Image* image, const std::string& url) { return B::DownSprite(image, url); }>("DownSprite")
        .Method<[](B&, RawCircleImage* image, const std::string& url) { return B::DownCircleSprite(image, url); }>(
            "DownCircleSprite")
        .Method<[](B&, RawImage* image, const std::string& url, const Function& endFun) {
            // Unlike the two sprite downloads above, this one also forwards a script function to
            // the download.
            return B::DownTexture(image, url, endFun);
        }>("DownTexture");
}

void DescribeComponents(Types& types) {
    using Velmor::Component::CLuaAnimator;
    using Velmor::Component::CLuaComponent;
    // Both fields carry the `Authored` flag alone, where the button types often combine it with
    // `Scripted`. No methods are registered for this component.
    types.Component<CLuaComponent>("Velmor.Component.CLuaComponent")
        .Unlisted()
        .Field<&CLuaComponent::componentName>("componentName", Authored)
        .Field<&CLuaComponent::autoCallLuaEvent>("autoCallLuaEvent", Authored);
    types.Component<CLuaAnimator>("Velmor.Component.CLuaAnimator")
        .Method<&CLuaAnimator::Initialize>("Initialize")
        .Method<&CLuaAnimator::Play>("Play")
        .Method<&CLuaAnimator::Dispose>("Dispose");
}

void DescribeLuaHelper(Types& types) {
    using enum Velmor::Data::LevelType;
    // The `using enum` above lets the pairs name the enumerators without their type, and keeps
    // those short names inside this function. The list is written by hand: a new enumerator
    // compiles without a pair here, but then has no registered name.
    types.Enum<Velmor::Data::LevelType>("Velmor.Data.LevelType", {{"Init", Init},
                                                                  {"Loader", Loader},
                                                                  {"Main", Main},
                                                                  {"Login", Login},
                                                                  {"Building", Building},
                                                                  {"WorldMap", WorldMap}});

    namespace LuaHelper = Velmor::Utility::LuaHelper;
    // These are free functions, so they are registered with `Static` and take no instance. The
    // namespace alias exists only within this function and shortens the pointers.
    types.Class<LuaHelperScope>("Velmor.Utility.LuaHelper")
        .Static<&LuaHelper::GetVersionInfo>("GetVersionInfo")
        .Static<&LuaHelper::AddButtonClick>("AddButtonClick")
        .Static<&LuaHelper::RemoveButtonClick>("RemoveButtonClick")
        .Static<&LuaHelper::DisableButton>("DisableButton")
        .Static<&LuaHelper::LoadLevel>("LoadLevel")
        .Static<&LuaHelper::LoadLevelMuti>("LoadLevelMuti")
        .Static<&LuaHelper::UnloadLevel>("UnloadLevel")
        .Static<&LuaHelper::AddGuideComponent>("AddGuideComponent")
        .Static<&LuaHelper::DestroyGuideComponent>("DestroyGuideComponent");
}

}  // namespace

void DescribeBehaviourTypes(Types& types) {
    DescribeLuaBehaviour(types);
    DescribeComponents(types);
    DescribeLuaHelper(types);
}
