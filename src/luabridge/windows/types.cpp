/*
 * Tells the script bridge which native members Lua may use and under what names.
 * `DescribeWindowTypes` is the entry, and passes one `Types` registry through the helpers here and
 * on to windowTypes.cpp. Each chain binds a member, given as a template argument, to the name in
 * quotes; values after a name stand in for trailing arguments that a script leaves out. If a
 * native member is renamed, its quoted name has to stay, or scripts that use it break.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/navigation/NavAgent.h"
#include "engine/toolkit/Container.h"
#include "engine/toolkit/Graph.h"
#include "engine/types/Describer.h"
#include "luabridge/windows/FUIMgr.h"
#include "luabridge/windows/LoadingUIWin.h"
#include "luabridge/windows/PrefabObject.h"

using namespace Engine;
using namespace Fgui;

// Defined in windowTypes.cpp. It must be declared outside the unnamed namespace, where the same
// line would declare a different function, local to this file.
void DescribeLuaWindowTypes(Types&);

namespace {

void DescribeGlue(Types& types) {
    // The members described are all static, so there is no constructor. The nullptr stands for the
    // bundle in "AddPackage", the callback in "CreateUIPrefab" and the tips in "ShowModalWait".
    types.Class<FUIMgr>("Fgui.FUIMgr")
        .Field<&FUIMgr::IsLoadDic>("IsLoadDic")
        .Field<&FUIMgr::PackageDic>("PackageDic")
        .Field<&FUIMgr::ResPath>("ResPath")
        .Field<&FUIMgr::DynamicResPath>("DynamicResPath")
        .Field<&FUIMgr::FguiPath>("FguiPath")
        .Field<&FUIMgr::PrefabsPath>("PrefabsPath")
        .Static<&FUIMgr::Init>("Init")
        .Static<&FUIMgr::SetFont>("SetFont")
        .Static<&FUIMgr::IsClickUI>("IsClickUI")
        .Static<&FUIMgr::AddPackage>("AddPackage", nullptr)
        .Static<&FUIMgr::RemovePackage>("RemovePackage")
        .Static<&FUIMgr::AddLoadePack>("AddLoadePack")
        .Static<&FUIMgr::LoaderOtherPack>("LoaderOtherPack")
        .Static<&FUIMgr::RemoveOtherPackage>("RemoveOtherPackage")
        .Static<&FUIMgr::DelOtherPackage>("DelOtherPackage")
        .Static<&FUIMgr::CreateUIPrefab>("CreateUIPrefab", nullptr)
        .Static<&FUIMgr::SetGoWrapper>("SetGoWrapper")
        .Static<&FUIMgr::AddChildPrefab>("AddChildPrefab")
        .Static<&FUIMgr::ReplaceGameObject>("ReplaceGameObject")
        .Static<&FUIMgr::ReplaceGameObjectChild>("ReplaceGameObjectChild")
        .Static<&FUIMgr::LoadResourcesSprite>("LoadResourcesSprite")
        .Static<&FUIMgr::ShowModalWait>("ShowModalWait", nullptr)
        .Static<&FUIMgr::CloseModalWait>("CloseModalWait")
        .Static<&FUIMgr::ShowTextTip>("ShowTextTip")
        .Static<&FUIMgr::ShowPlayerImg>("ShowPlayerImg");

    // The two flags are plain fields: a change to one does not itself show or hide the overlay, as
    // `ShowUI` and `Hide` do.
    types.Class<LoadingUIWin>("Fgui.LoadingUIWin")
        .Field<&LoadingUIWin::win>("win")
        .Field<&LoadingUIWin::bFguiLoad>("bFguiLoad")
        .Field<&LoadingUIWin::bUguiLoad>("bUguiLoad")
        .Static<&LoadingUIWin::init>("init")
        .Static<&LoadingUIWin::ShowUI>("ShowUI", nullptr)
        .Static<&LoadingUIWin::ShowUguiUI>("ShowUguiUI")
        .Static<&LoadingUIWin::Hide>("Hide")
        .Static<&LoadingUIWin::HideUguiUI>("HideUguiUI")
        .Static<&LoadingUIWin::IsOpen>("IsOpen");
}

/// The engine knows no Lua values, so the scripts' view of the data slot is described here.
void DescribeDataSlot(Types& types) {
    constexpr auto read = [](Toolkit::Element& element) {
        // The pointer form of `any_cast` gives null instead of throwing when the slot is empty or
        // holds another type. An int stored by native code, for example, reads as an empty value.
        const auto* value = std::any_cast<Script::Value>(&element.data);
        return value ? *value : Script::Value();
    };
    // The slot then holds a `Script::Value`, the one type that `read` looks for, and whatever
    // native code kept there is replaced.
    constexpr auto write = [](Toolkit::Element& element, Script::Value value) { element.data = std::move(value); };
    types.Extend<Toolkit::Element>().Property<read, write>("data");
}

void DescribePrefabObject(Types& types) {
    using Self = PrefabObject;
    // `SetParent` and `AddChild` each come twice, for a bare scene object and for another wrapper,
    // whose `gameObject` is taken out first. Positions and rotations take a vector, three numbers
    // or one axis: `SetLocalPositionX(5)` turns {1, 2, 3} into {5, 2, 3}. `SetAllScale`
    // multiplies, so two calls with 2 make the scale 4 times as large. "visible" can be read and
    // set, "isShow" only read.
    types.Class<Self>("Fgui.PrefabObject")
        .Constructor<>()
        .Constructor<Transform&>()
        .Constructor<SceneObject&>()
        .Field<&Self::gameObject>("gameObject")
        .Field<&Self::transform>("transform")
        .Field<&Self::data>("data")
        .Property<&Self::IsVisible, &Self::SetVisible>("visible")
        .Property<&Self::IsVisible>("isShow")
        .Method<&Self::SetPrefab>("SetPrefab")
        .Method<&Self::InitPrefab>("InitPrefab", nullptr)
        .Method<&Self::CreatePrefab>("CreatePrefab", nullptr)
        .Method<&Self::Destroy>("Destroy")
        .Method<&Self::SetParent>("SetParent")
        .Method<[](Self& self, Self& parent) { self.SetParent(*parent.gameObject); }>("SetParent")
        .Method<&Self::AddChild>("AddChild")
        .Method<[](Self& self, Self& child) { self.AddChild(*child.gameObject); }>("AddChild")
        .Method<&Self::GetChild>("GetChild")
        .Method<&Self::GetChildAt>("GetChildAt")
        .Method<&Self::SetLocalPosition>("SetLocalPosition")
        .Method<[](Self& self, float x, float y, float z) { self.SetLocalPosition({x, y, z}); }>("SetLocalPosition")
        .Method<&Self::SetLocalPositionAlong<&Vec3::x>>("SetLocalPositionX")
        .Method<&Self::SetLocalPositionAlong<&Vec3::y>>("SetLocalPositionY")
        .Method<&Self::SetLocalPositionAlong<&Vec3::z>>("SetLocalPositionZ")
        .Method<&Self::SetLocalRotation>("SetLocalRotation")
        .Method<[](Self& self, float x, float y, float z) { self.SetLocalRotation({x, y, z}); }>("SetLocalRotation")
        .Method<&Self::SetLocalRotationAbout<&Vec3::x>>("SetLocalRotationX")
        .Method<&Self::SetLocalRotationAbout<&Vec3::y>>("SetLocalRotationY")
        .Method<&Self::SetLocalRotationAbout<&Vec3::z>>("SetLocalRotationZ")
        .Method<&Self::SetAllScale>("SetAllScale")
        .Method<&Self::IsRaycast>("IsRaycast")
        .Method<&Self::GetAnimation>("GetAnimation")
        .Method<&Self::GetNavMeshAgent>("GetNavMeshAgent");
}

}  // namespace

void DescribeWindowTypes(Types& types) {
    DescribeGlue(types);
    DescribeDataSlot(types);
    DescribePrefabObject(types);
    DescribeLuaWindowTypes(types);
}
