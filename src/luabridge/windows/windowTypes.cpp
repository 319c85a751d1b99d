/*
 * Describes two window types to the script bridge: `BaseFGUI`, and `LuaWindow`, which derives from
 * it. `DescribeLuaWindowTypes` fills in the base through three helpers and then the derived type,
 * which names `BaseFGUI` as its base and so lists just what it adds, apart from the native
 * `AddClick` forms. A script makes a window with `New`, hands over its table and functions by
 * `ConnectLua`, and wires its events with the Add methods.
 */
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Controller.h"
#include "engine/toolkit/Graph.h"
#include "engine/toolkit/Group.h"
#include "engine/toolkit/ListBox.h"
#include "engine/toolkit/Loader.h"
#include "engine/toolkit/PushButton.h"
#include "engine/toolkit/ScrollPane.h"
#include "engine/toolkit/TextInput.h"
#include "engine/toolkit/Transition.h"
#include "engine/types/Describer.h"
#include "engine/widgets/Button.h"
#include "luabridge/buttons/ButtonExtension.h"
#include "luabridge/windows/LuaWindow.h"

using namespace Engine;
using namespace Engine::Toolkit;

namespace {

// The describer is taken by value while the caller goes on using its own, so this relies on copies
// adding to one and the same description.
void DescribeLife(Describer<BaseFGUI> window) {
    using Self = BaseFGUI;
    // "Select" is a property despite its verb: reading it calls `IsSelected` and assigning to it
    // calls `Select`. `Show` and `Dispose` are virtual, so these entries run the `LuaWindow`
    // versions on such a window, and that type need not describe them again.
    window.Field<&Self::showLoadingInfo>("showLoadingInfo")
        .Field<&Self::isShowLoading>("isShowLoading")
        .Field<&Self::packName>("packName")
        .Field<&Self::ui>("ui")
        .Field<&Self::isDynamic>("isDynamic")
        .Field<&Self::FguiPackPath>("FguiPackPath")
        .Field<&Self::FguiPrefabPath>("FguiPrefabPath")
        .Field<&Self::scriptEnv>("scriptEnv")
        .Field<&Self::loadDic>("loadDic")
        .Field<&Self::IsOpen>("IsOpen")
        .Field<&Self::isInit>("isInit")
        .Field<&Self::isDispose>("isDispose")
        .Property<&Self::IsSelected, &Self::Select>("Select")
        .Property<&Self::IsShow>("isShow")
        .Method<&Self::SetUIPath>("SetUIPath")
        .Method<&Self::AddPack>("AddPack")
        .Method<&Self::AddShowPack>("AddShowPack")
        .Method<&Self::AddPrefab>("AddPrefab")
        .Method<&Self::SetUI>("SetUI")
        .Method<&Self::Show>("Show")
        .Method<&Self::ShowData>("ShowData", nullptr)
        .Method<&Self::OpenShow>("OpenShow")
        .Method<&Self::Dispose>("Dispose")
        .Method<&Self::LoadePrefabRes>("LoadePrefabRes")
        .Method<&Self::LoadePaskRes>("LoadePaskRes")
        .Method<&Self::AddLoadingRes>("AddLoadingRes")
        .Method<&Self::DeleteLoadingRes>("DeleteLoadingRes")
        .Method<&Self::ClearLoadingRes>("ClearLoadingRes")
        .Method<&Self::CheckLoadingUI>("CheckLoadingUI")
        .Method<&Self::AddTimer>("AddTimer")
        .Method<&Self::AddUpdate>("AddUpdate")
        .Method<&Self::SetTimerOut>("SetTimerOut")
        .Method<&Self::RemoveTimer>("RemoveTimer");
}

void DescribeContent(Describer<BaseFGUI> window) {
    using Self = BaseFGUI;
    // One template, `GetAs`, serves nine getters, and the script names do not all follow the
    // native types: "GetText" asks for a `TextField`, "GetImage" for a `Picture` and
    // "GetComponent" for a `Container`. Left out, their last argument is null, as in the call in
    // `LuaWindow::AddCloseButton`.
    window.Method<&Self::GetGObject>("GetGObject", nullptr)
        .Method<&Self::GetAs<Group>>("GetGroup", nullptr)
        .Method<&Self::GetAs<TextField>>("GetText", nullptr)
        .Method<&Self::GetAs<TextInput>>("GetInputField", nullptr)
        .Method<&Self::GetAs<Picture>>("GetImage", nullptr)
        .Method<&Self::GetAs<Loader>>("GetLoader", nullptr)
        .Method<&Self::GetAs<PushButton>>("GetButton", nullptr)
        .Method<&Self::GetAs<ListBox>>("GetList", nullptr)
        .Method<&Self::GetAs<Container>>("GetComponent", nullptr)
        .Method<&Self::GetAs<Graph>>("GetGraph", nullptr)
        .Method<&Self::GetChild>("GetChild")
        .Method<&Self::GetChildAt>("GetChildAt")
        .Method<&Self::GetTransition>("GetTransition")
        .Method<&Self::GetController>("GetController")
        .Method<&Self::BringDownFront>("BringDownFront")
        .Method<&Self::SetChildIndex>("SetChildIndex")
        .Method<&Self::GetChildIndex>("GetChildIndex")
        .Method<&Self::ShowStage>("ShowStage")
        .Method<&Self::AddUiClick>("AddUiClick")
        .Method<&Self::RemoveUiClick>("RemoveUiClick")
        .Method<&Self::CreateUIPrefabDynamic>("CreateUIPrefabDynamic", nullptr)
        .Method<&Self::CreateUIPrefab>("CreateUIPrefab");
}

/// A derived type's methods hide those of its base, so both window types describe these.
template <class Self>
void DescribeNativeClicks(Describer<Self>& window) {
    // The cast leaves just the base's `AddClick` overloads in view. For a `LuaWindow`, the nullptr
    // in `plain` could otherwise also be taken for an absent Lua function.
    constexpr auto withAction = [](Self& self, std::string_view name, BaseFGUI::ClickAction action, Container* uiObj) {
        static_cast<BaseFGUI&>(self).AddClick(name, action, uiObj);
    };
    // For scripts that give a name and a container but no action, so the container moves up to
    // second place.
    constexpr auto plain = [](Self& self, std::string_view name, Container* uiObj) {
        static_cast<BaseFGUI&>(self).AddClick(name, nullptr, uiObj);
    };
    // The type of `window` depends on `Self`, so `template` is needed for the `<` to be read as
    // the start of template arguments. The lambdas are constexpr and capture nothing because they
    // are passed as such arguments.
    window.template Method<withAction>("AddClick").template Method<plain>("AddClick");
}

void DescribeLuaWindow(Types& types) {
    using Self = Fgui::LuaWindow;
    using Script::Function;
    auto window = types.Component<Self, BaseFGUI>("Fgui.LuaWindow");
    // `ConnectLua` has one nullptr for each of its eight functions, so only the table is required.
    // `Pick` selects an overload by its signature where the bare name would be ambiguous. With its
    // defaults, `AddClick` on an element sends the click to `OnClick` and keeps earlier listeners.
    // The scroll and touch methods have no default for their function, because `Forward` calls it
    // untested.
    window.Static<[]() -> Self& { return Element::Make<Self>(); }>("New")
        .Field<&Self::isDoAnimation>("isDoAnimation")
        .Field<&Self::isHideDispose>("isHideDispose")
        .Property<&Self::GetObject>("gameObject")
        .Method<&Self::ConnectLua>("ConnectLua", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
        .Method<Pick<void(Element&, Function, bool)>(&Self::AddClick)>("AddClick", nullptr, false)
        .Method<Pick<void(std::string_view, Function, Container*)>(&Self::AddClick)>("AddClick", nullptr, nullptr)
        .Method<&Self::AddClick2Head>("AddClick2Head", nullptr, false)
        .Method<&Self::AddListClick>("AddListClick", nullptr)
        .Method<&Self::AddListClickItem>("AddListClickItem", nullptr)
        .Method<&Self::AddOnScroll>("AddOnScroll")
        .Method<&Self::AddOnScrollEnd>("AddOnScrollEnd")
        .Method<&Self::AddScrollPaneTouchBegin>("AddScrollPaneTouchBegin")
        .Method<&Self::AddScrollPaneTouchMove>("AddScrollPaneTouchMove")
        .Method<&Self::AddScrollPaneTouchEnd>("AddScrollPaneTouchEnd")
        .Method<&Self::AddTouchBegin>("AddTouchBegin", false)
        .Method<&Self::AddTouchMove>("AddTouchMove", false)
        .Method<Pick<void(Button*, Function)>(&Self::AddButtonClick)>("AddButtonClick")
        .Method<Pick<void(ButtonExtension*, Function)>(&Self::AddButtonClick)>("AddButtonClick")
        .Method<&Self::AddButtonUp>("AddButtonUp")
        .Method<&Self::AddButtonDown>("AddButtonDown")
        .Method<&Self::AddTweenerOnComplete>("AddTweenerOnComplete")
        .Method<&Self::AddCloseButton>("AddCloseButton")
        .Method<&Self::CreatMask>("CreatMask")
        .Method<&Self::RemoveMask>("RemoveMask");
    DescribeNativeClicks(window);
}

}  // namespace

void DescribeLuaWindowTypes(Types& types) {
    auto base = types.Component<BaseFGUI, Window>("BaseFGUI");
    DescribeLife(base);
    DescribeContent(base);
    DescribeNativeClicks(base);
    DescribeLuaWindow(types);
}
