/*
 * Registers the button components, with their fields, events and methods, in a `Types` registry.
 * Each chain describes one class, and the second template argument names the base it builds on.
 * The flags on a field separate what is `Authored` from what is also `Scripted`, while methods
 * carry no flags here.
 */
#include "engine/types/Describer.h"
#include "luabridge/buttons/ButtonAni.h"
#include "luabridge/buttons/ButtonExtension.h"
#include "luabridge/buttons/CCanvasAlpha.h"
#include "luabridge/buttons/IPointExtension.h"
#include "luabridge/buttons/ScaleButton.h"

using namespace Engine;

void DescribeButtonTypes(Types& types) {
    // The flags are joined bit by bit, so one constant can mark a field with both.
    constexpr auto both = Authored | Scripted;

    // The four events are described once, on the base; the two components below name it as their
    // base and do not repeat them.
    types.Component<PointerEvents>("PointerEvents")
        .Unlisted()
        .Field<&PointerEvents::onPress>("onPress", both)
        .Field<&PointerEvents::onClick>("onClick", both)
        .Field<&PointerEvents::onDown>("onDown", both)
        .Field<&PointerEvents::onUp>("onUp", both);
    types.Component<IPointExtension, PointerEvents>("IPointExtension");
    types.Component<ButtonExtension, PointerEvents>("ButtonExtension")
        .Field<&ButtonExtension::pressDurationTime>("pressDurationTime", both)
        .Method<&ButtonExtension::GetDownStatu>("GetDownStatu");

    // Both fields are plain data that the component polls, so a new value shows at its next frame
    // without a setter.
    types.Component<CCanvasAlpha>("CCanvasAlpha")
        .Unlisted()
        .Field<&CCanvasAlpha::alpha>("alpha", Authored)
        .Field<&CCanvasAlpha::blocksRaycasts>("blocksRaycasts", Authored);

    // The pointer handlers are registered too, so the press effect can be started by name as well
    // as by real input.
    types.Component<ButtonAni>("ButtonAni")
        .Field<&ButtonAni::clickGraphic>("clickGraphic", both)
        .Field<&ButtonAni::aniGraphicList>("aniGraphicList", both)
        .Field<&ButtonAni::color>("color", both)
        .Field<&ButtonAni::aniTime>("aniTime", both)
        .Method<&ButtonAni::OnPointerDown>("OnPointerDown")
        .Method<&ButtonAni::OnPointerUp>("OnPointerUp")
        .Method<&ButtonAni::DoBack>("DoBack")
        .Method<&ButtonAni::SetClickValid>("SetClickValid");

    // The three scale vectors are `Authored` only; the setters registered below take them as three
    // separate numbers. `SetPointUpMakeEffect` is `Static` because it changes one value shared by
    // all scale buttons.
    types.Component<ScaleButton, Button>("ScaleButton")
        .Field<&ScaleButton::soundName>("soundName", both)
        .Field<&ScaleButton::downScaleTime>("downScaleTime", both)
        .Field<&ScaleButton::upScaleTime>("upScaleTime", both)
        .Field<&ScaleButton::bigScaleTime>("bigScaleTime", both)
        .Field<&ScaleButton::bDoUpScaleRevert>("bDoUpScaleRevert", both)
        .Field<&ScaleButton::bCheckClickFgui>("bCheckClickFgui", both)
        .Field<&ScaleButton::downScale>("downScale", Authored)
        .Field<&ScaleButton::upScale>("upScale", Authored)
        .Field<&ScaleButton::bigScale>("bigScale", Authored)
        .Method<&ScaleButton::SetDownScale>("SetDownScale")
        .Method<&ScaleButton::SetUpScale>("SetUpScale")
        .Method<&ScaleButton::SetBigScale>("SetBigScale")
        .Method<&ScaleButton::SetDoUpScaleRevert>("SetDoUpScaleRevert")
        .Method<&ScaleButton::SetScaleTime>("SetScaleTime")
        .Static<&ScaleButton::SetPointUpMakeEffect>("SetPointUpMakeEffect")
        .Method<&ScaleButton::SetCheckEvent>("SetCheckEvent")
        .Method<&ScaleButton::AddClick>("AddClick")
        .Method<&ScaleButton::CheckCanMakeEf>("CheckCanMakeEf")
        .Method<&ScaleButton::DoPointerUpScaleEF>("DoPointerUpScaleEF")
        .Method<&ScaleButton::IsPointEffectMakeEffect>("IsPointEffectMakeEffect");
}
