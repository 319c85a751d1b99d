/*
 * Describes the component types, with the enums and records their fields need, to the engine's
 * type registry. DescribeComponentTypes passes one registry through five helpers, each covering a
 * related group. Every entry ties a string to a C++ member by hand, so renaming the member leaves
 * the string as it was, and a member without an entry is not described at all.
 */
#include "core/components/CAnimActor.h"
#include "core/components/CButton.h"
#include "core/components/CFPSDisplay.h"
#include "core/components/CMultiProgressBar.h"
#include "core/components/CObjectFollow.h"
#include "core/components/CParticleScale.h"
#include "core/components/CPrefabVar.h"
#include "core/components/CText.h"
#include "core/components/CUIParticle.h"
#include "core/components/CameraBase.h"
#include "core/components/CountdownClock.h"
#include "core/components/Delay.h"
#include "core/components/Rotate.h"
#include "core/components/SmoothFollow.h"
#include "core/components/TweenAnimation.h"
#include "core/components/TweenMove.h"
#include "core/components/UIFrameAnimation.h"
#include "engine/types/Describer.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

using namespace Engine;
using namespace Velmor::Component;

namespace {

// Works from the inside out: the enum, the record that holds it, then the component that holds a
// list of records.
void DescribeVariables(Types& types) {
    // A new VarType needs an entry here as well as a row in the table of CPrefabVar.cpp. These
    // strings are the enumerators' names, while that table holds field names.
    types.Enum<VarType>("Velmor.Component.VarType", {{"SceneObject", VarType::SceneObject},
                                                     {"TransformNode", VarType::TransformNode},
                                                     {"Image", VarType::Image},
                                                     {"Text", VarType::Text},
                                                     {"Button", VarType::Button},
                                                     {"TextInput", VarType::TextInput},
                                                     {"Toggle", VarType::Toggle},
                                                     {"Slider", VarType::Slider},
                                                     {"CMultiProgressBar", VarType::CMultiProgressBar}});
    // The value fields must keep the same strings as the table behind GetVarNameByType. For type
    // Text that method returns "txtValue", which is the name under which the field is found here.
    types.Class<VarData>("Velmor.Component.VarData")
        .Field<&VarData::name>("name", Authored | Scripted)
        .Field<&VarData::type>("type", Authored | Scripted)
        .Field<&VarData::lastType>("lastType", Authored | Scripted)
        .Field<&VarData::objValue>("objValue", Authored | Scripted)
        .Field<&VarData::tranValue>("tranValue", Authored | Scripted)
        .Field<&VarData::imgValue>("imgValue", Authored | Scripted)
        .Field<&VarData::txtValue>("txtValue", Authored | Scripted)
        .Field<&VarData::btnValue>("btnValue", Authored | Scripted)
        .Field<&VarData::inputValue>("inputValue", Authored | Scripted)
        .Field<&VarData::toggleValue>("toggleValue", Authored | Scripted)
        .Field<&VarData::sliderValue>("sliderValue", Authored | Scripted)
        .Field<&VarData::multiProgreValue>("multiProgreValue", Authored | Scripted)
        .Constructor<>();
    // One method name gets two entries, one taking a number and one taking the enum. The second
    // casts and forwards, so 3 and VarType::Text both give "txtValue". GetVarTypes is a method in
    // C++ but is described as the property "varTypes".
    types.Component<CPrefabVar>("Velmor.Component.CPrefabVar")
        .Field<&CPrefabVar::varData>("varData", Authored | Scripted)
        .Property<&CPrefabVar::GetVarTypes>("varTypes")
        .Method<&CPrefabVar::GetVarArray>("GetVarArray")
        .Method<&CPrefabVar::GetVarNameByType>("GetVarNameByType")
        .Method<[](const CPrefabVar& self, VarType type) { return self.GetVarNameByType(static_cast<int>(type)); }>(
            "GetVarNameByType");
}

// These types are described by their settings alone; playback methods such as Play and
// SwitchAnimation have no entry.
void DescribeAnimations(Types& types) {
    // The element type of the `animations` list below. The nested name is written with a dot where
    // C++ has a double colon.
    types.Class<CAnimActor::AntAnimation>("Velmor.Component.CAnimActor.AntAnimation")
        .Unlisted()
        .Field<&CAnimActor::AntAnimation::name>("name", Authored)
        .Field<&CAnimActor::AntAnimation::frames>("frames", Authored);
    types.Component<CAnimActor>("Velmor.Component.CAnimActor")
        .Unlisted()
        .Field<&CAnimActor::initialAnimation>("initialAnimation", Authored)
        .Field<&CAnimActor::animations>("animations", Authored)
        .Field<&CAnimActor::timeScale>("timeScale", Authored)
        .Field<&CAnimActor::reverse>("reverse", Authored)
        .Field<&CAnimActor::loop>("loop", Authored)
        .Field<&CAnimActor::loopDelay>("loopDelay", Authored);
    // The image has no entry, because OnCreate looks it up by the name of the child.
    types.Component<UIFrameAnimation>("Velmor.Component.UIFrameAnimation")
        .Unlisted()
        .Field<&UIFrameAnimation::time>("time", Authored)
        .Field<&UIFrameAnimation::loop>("loop", Authored)
        .Field<&UIFrameAnimation::sprites>("sprites", Authored);
    // The second template argument names the direct base; types that derive straight from
    // Component leave it out.
    types.Component<CUIParticle, Graphic>("Velmor.Component.CUIParticle")
        .Unlisted()
        .Field<&CUIParticle::particleTexture>("particleTexture", Authored)
        .Field<&CUIParticle::particleSprite>("particleSprite", Authored);
    // Has no settings, since it reads its starting sizes from the particle systems on creation.
    types.Component<CParticleScale>("Velmor.Component.CParticleScale").Unlisted();
}

void DescribeTweens(Types& types) {
    types.Enum<TweenType>(
        "Velmor.Component.TweenType",
        {{"None", TweenType::None}, {"SizeDelta", TweenType::SizeDelta}, {"AnchPos", TweenType::AnchPos}});
    // `tweenType` starts as None, for which PlayOn starts nothing, so it has to be set before
    // SetPlay has an effect. The LoopMode and Ease enums belong to the engine and are not
    // described here.
    types.Component<TweenAnimation, GameBehaviour>("Velmor.Component.TweenAnimation")
        .Unlisted()
        .Field<&TweenAnimation::tweenType>("tweenType", Authored)
        .Field<&TweenAnimation::loops>("loops", Authored)
        .Field<&TweenAnimation::type>("type", Authored)
        .Field<&TweenAnimation::duration>("duration", Authored)
        .Field<&TweenAnimation::delay>("delay", Authored)
        .Field<&TweenAnimation::endSizeMultiple>("endSizeMultiple", Authored)
        .Field<&TweenAnimation::endValue>("endValue", Authored)
        .Field<&TweenAnimation::ease>("ease", Authored)
        .Field<&TweenAnimation::Children>("Children", Authored);
    // Has methods but no fields: its whole state is set by DoAnchoredPosition. The class stands
    // outside the namespaces, so its name has no prefix.
    types.Component<TweenMove>("TweenMove")
        .Method<&TweenMove::Kill>("Kill")
        .Method<&TweenMove::IsMove>("IsMove")
        .Method<&TweenMove::DoAnchoredPosition>("DoAnchoredPosition");
    // The field names begin in lower case, while the children that OnStart searches for begin with
    // a capital, as in "fillMiddle" and "FillMiddle".
    types.Component<CMultiProgressBar>("Velmor.Component.CMultiProgressBar")
        .Unlisted()
        .Field<&CMultiProgressBar::fillMiddle>("fillMiddle", Authored)
        .Field<&CMultiProgressBar::fillTop>("fillTop", Authored)
        .Field<&CMultiProgressBar::background>("background", Authored);
}

void DescribeFollowers(Types& types) {
    types.Enum<TargetType>("Velmor.Component.TargetType", {{"Pet", TargetType::Pet}, {"Camera", TargetType::Camera}});
    types.Enum<FollowType>("Velmor.Component.FollowType", {{"ObjectFollowCamera", FollowType::ObjectFollowCamera},
                                                           {"CameraFollowRole", FollowType::CameraFollowRole}});
    // Described ahead of SmoothFollow, which names it as its base.
    types.Component<CameraBase, GameBehaviour>("Velmor.Component.CameraBase").Unlisted();
    // A target set here is followed without the jump that SetActiveTarget makes. A later call to
    // that method overwrites the target, both offsets and the speed, but leaves `dampTime` as
    // authored.
    types.Component<SmoothFollow, CameraBase>("Velmor.Component.SmoothFollow")
        .Unlisted()
        .Field<&SmoothFollow::dampTime>("dampTime", Authored)
        .Field<&SmoothFollow::xOffset>("xOffset", Authored)
        .Field<&SmoothFollow::yOffset>("yOffset", Authored)
        .Field<&SmoothFollow::maxSpeed>("maxSpeed", Authored)
        .Field<&SmoothFollow::mTarget>("mTarget", Authored)
        .Field<&SmoothFollow::type>("type", Authored);
    // Links authored in the list do not pass through AddItem, so their names are not checked for
    // duplicates and an empty camera is not replaced by the main one; such a link does nothing.
    // This is also where a link can get an `offset_Y`, which AddItem sets to 0.
    types.Class<FollowInfo>("Velmor.Component.FollowInfo")
        .Unlisted()
        .Field<&FollowInfo::itemName>("itemName", Authored)
        .Field<&FollowInfo::followType>("followType", Authored)
        .Field<&FollowInfo::offset_x>("offset_x", Authored)
        .Field<&FollowInfo::offset_Y>("offset_Y", Authored)
        .Field<&FollowInfo::cameraTarget>("cameraTarget", Authored)
        .Field<&FollowInfo::followTarget>("followTarget", Authored);
    types.Component<CObjectFollow>("Velmor.Component.CObjectFollow")
        .Unlisted()
        .Field<&CObjectFollow::follows>("follows", Authored);
    // The speed is a compile-time constant, so there is no field to set.
    types.Component<Rotate>("Rotate").Unlisted();
}

void DescribeSmallComponents(Types& types) {
    types.Enum<SoundType>("Velmor.Component.SoundType", {{"None", SoundType::None}, {"Button", SoundType::Button}});
    types.Component<CButton, Button>("Velmor.Component.CButton")
        .Unlisted()
        .Field<&CButton::btnSoundType>("btnSoundType", Authored);
    // The delay is read once, in OnStart, so a change after that has no effect on the running
    // wait.
    types.Component<Delay>("Delay").Unlisted().Field<&Delay::delayTime>("delayTime", Authored);
    types.Component<CText, TextLabel>("Velmor.Component.CText").Unlisted().Field<&CText::guid>("guid", Authored);
    types.Component<CFPSDisplay>("Velmor.Component.CFPSDisplay")
        .Unlisted()
        .Field<&CFPSDisplay::deltaTime>("deltaTime", Authored);
    // Init and Update have empty bodies, so calling them changes nothing, and `IsEnable` merely
    // keeps what is written to it.
    types.Component<CountdownClock>("CountdownClock")
        .Field<&CountdownClock::IsEnable>("IsEnable", Authored | Scripted)
        .Method<&CountdownClock::Init>("Init")
        .Method<&CountdownClock::Update>("Update");
}

}  // namespace

// The one function here with external linkage; the helpers are local to this source. A new
// component needs an entry in one of them, or a helper of its own that is called from here.
void DescribeComponentTypes(Types& types) {
    DescribeVariables(types);
    DescribeAnimations(types);
    DescribeTweens(types);
    DescribeFollowers(types);
    DescribeSmallComponents(types);
}
