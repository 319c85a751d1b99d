/*
 * Registers the toolkit's elements, containers and services, so that content files and scripts can
 * use them by name. Each call on a describer ties a public name to a member pointer or a small
 * lambda, and the flags say where a property may be used. DescribeToolkitTypes at the end runs the
 * parts in turn, from Element through the leaf types and containers to the services. The importer
 * for UI package files is added along the way, so this code does more than describe.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/Font.h"
#include "engine/assets/Importer.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Controller.h"
#include "engine/toolkit/Fonts.h"
#include "engine/toolkit/Group.h"
#include "engine/toolkit/ListBox.h"
#include "engine/toolkit/Options.h"
#include "engine/toolkit/PushButton.h"
#include "engine/toolkit/ScrollPane.h"
#include "engine/toolkit/Stage.h"
#include "engine/toolkit/Timers.h"
#include "engine/toolkit/Transition.h"
#include "engine/toolkit/UiPackage.h"
#include "engine/toolkit/Window.h"
#include "engine/types/Describer.h"

namespace Engine::Toolkit {

// Defined in leafTypes.cpp and declared here by hand, so a change to its signature has to be made
// in both places.
void DescribeLeafTypes(Types&);

namespace {

// Empty tags for the Stage, Timers and Fonts entries below. Class needs a C++ type to describe,
// and everything in those entries is static, so the tags hold no data.
struct StageScope {};
struct TimersScope {};
struct FontsScope {};

/// One coordinate of an element's vector, as a property of its own.
template <auto get, auto set, float Vec2::* axis>
void DescribeCoordinate(Describer<Element>& element, std::string_view name) {
    // The accessors deal in whole vectors, so this picks one part out of a fresh value.
    constexpr auto read = [](Element& self) { return (self.*get)().*axis; };
    // The whole vector is read, changed in one part and set again, so the element's own setter
    // still runs and the other part is kept. With a size of {200, 80}, setting width to 300 calls
    // SetSize with {300, 80}.
    constexpr auto write = [](Element& self, float value) {
        Vec2 whole = (self.*get)();
        whole.*axis = value;
        (self.*set)(whole);
    };
    element.Property<read, write>(name);
}

void DescribeElement(Types& types) {
    // Event data is read-only here; StopPropagation is the one entry through which a handler acts
    // on the event.
    types.Class<EventContext>("Engine.Toolkit.EventContext")
        .Field<&EventContext::sender>("sender", ReadOnly)
        .Field<&EventContext::initiator>("initiator", ReadOnly)
        .Field<&EventContext::item>("item", ReadOnly)
        .Field<&EventContext::position>("position", ReadOnly)
        .Field<&EventContext::touchId>("touchId", ReadOnly)
        .Method<&EventContext::StopPropagation>("StopPropagation");

    // For the properties that a content file may set as well as a script. State that comes from
    // the running scene, such as parent, onStage or screenCenter, is described without it.
    constexpr auto both = Authored | Scripted;
    auto element = types.Component<Element, Widget>("Engine.Toolkit.Element");
    // Note that "at" and "position" are two different properties: the first uses the offset and
    // carries both flags, the second uses GetPosition and SetPosition. Make is overloaded, so Pick
    // names the signature that is meant.
    element.Property<&Element::GetOffset, &Element::SetOffset>("at", both)
        .Property<&Element::GetSize, &Element::SetSize>("size", both)
        .Property<&Element::GetAnchor, &Element::SetAnchor>("anchor", both)
        .Property<&Element::GetStretch, &Element::SetStretch>("stretch", both)
        .Property<&Element::GetPivot, &Element::SetPivot>("pivot", both)
        .Property<&Element::GetScale, &Element::SetScale>("scale", both)
        .Property<&Element::GetRotation, &Element::SetRotation>("rotation", both)
        .Property<&Element::GetAlpha, &Element::SetAlpha>("alpha", both)
        .Property<&Element::IsVisible, &Element::SetVisible>("visible", both)
        .Property<&Element::GetText, &Element::SetText>("text", both)
        .Field<&Element::touchable>("touchable", both)
        .Property<&Element::GetPosition, &Element::SetPosition>("position")
        .Property<&Element::GetGroup, &Element::SetGroup>("group")
        .Property<&Element::GetParent>("parent")
        .Property<&Element::IsOnStage>("onStage")
        .Property<&Element::IsDiscarded>("isDiscarded")
        .Property<&Element::GetScreenCenter>("screenCenter")
        .Field<&Element::resourceUrl>("resourceUrl", ReadOnly)
        .Field<&Element::onClick>("onClick", ReadOnly)
        .Field<&Element::onTouchBegin>("onTouchBegin", ReadOnly)
        .Field<&Element::onTouchMove>("onTouchMove", ReadOnly)
        .Field<&Element::onTouchEnd>("onTouchEnd", ReadOnly)
        .Method<&Element::Center>("Center")
        .Method<&Element::RemoveFromParent>("RemoveFromParent")
        .Method<&Element::Discard>("Discard")
        .Static<Pick<Element&(const Type&, std::string_view)>(&Element::Make)>("Make", "");
    // x and y follow "position" and not "at", so a script that sets x goes through SetPosition and
    // leaves y as it was.
    DescribeCoordinate<&Element::GetPosition, &Element::SetPosition, &Vec2::x>(element, "x");
    DescribeCoordinate<&Element::GetPosition, &Element::SetPosition, &Vec2::y>(element, "y");
    // Width and height are the two parts of "size". Setting both one after the other calls SetSize
    // twice.
    DescribeCoordinate<&Element::GetSize, &Element::SetSize, &Vec2::x>(element, "width");
    DescribeCoordinate<&Element::GetSize, &Element::SetSize, &Vec2::y>(element, "height");
    types.Component<Group, Element>("Engine.Toolkit.Group");
}

void DescribeContainer(Types& types) {
    // The texts are the names for the values, so renaming one breaks content that uses it, while
    // renaming only the C++ value does not.
    types.Enum<Overflow>("Engine.Toolkit.Overflow", {{"Visible", Overflow::Visible},
                                                     {"Hidden", Overflow::Hidden},
                                                     {"ScrollVertical", Overflow::ScrollVertical},
                                                     {"ScrollHorizontal", Overflow::ScrollHorizontal},
                                                     {"ScrollBoth", Overflow::ScrollBoth}});
    // Children, controllers and transitions are reached through methods, since each lookup takes
    // an argument. The scroll pane has no setter; what can be set is the overflow.
    types.Component<Container, Element>("Engine.Toolkit.Container")
        .Property<&Container::IsOpaque, &Container::SetOpaque>("opaque", Authored | Scripted)
        .Property<&Container::GetOverflow, &Container::SetOverflow>("overflow", Authored | Scripted)
        .Property<&Container::GetScrollPane>("scrollPane")
        .Property<&Container::GetChildCount>("childCount")
        .Method<&Container::GetChild>("GetChild")
        .Method<&Container::Find>("Find")
        .Method<&Container::GetChildAt>("GetChildAt")
        .Method<&Container::GetChildIndex>("GetChildIndex")
        .Method<&Container::SetChildIndex>("SetChildIndex")
        .Method<&Container::AddChild>("AddChild")
        .Method<&Container::AddChildAt>("AddChildAt")
        .Method<&Container::RemoveChild>("RemoveChild")
        .Method<&Container::DiscardChildren>("DiscardChildren")
        .Method<&Container::GetController>("GetController")
        .Method<&Container::GetTransition>("GetTransition")
        .Method<&Container::GetTransitionAt>("GetTransitionAt");

    // The selection can be read and set either by index or by page.
    types.Class<Controller>("Engine.Toolkit.Controller")
        .Field<&Controller::name>("name")
        .Field<&Controller::onChanged>("onChanged", ReadOnly)
        .Property<&Controller::GetPageCount>("pageCount")
        .Property<&Controller::GetSelectedIndex, &Controller::SetSelectedIndex>("selectedIndex")
        .Property<&Controller::GetSelectedPage, &Controller::SetSelectedPage>("selectedPage");

    // Play reads times when it starts its tween, so a change made while it is playing counts from
    // the next Play. Default arguments are not part of a member pointer, so the nullptr for
    // onComplete is given here beside the name.
    types.Class<Transition>("Engine.Toolkit.Transition")
        .Field<&Transition::name>("name")
        .Field<&Transition::times>("times")
        .Property<&Transition::IsPlaying>("isPlaying")
        .Method<&Transition::Play>("Play", nullptr)
        .Method<&Transition::Stop>("Stop");

    types.Component<ScrollPane, ScrollView>("Engine.Toolkit.ScrollPane")
        .Property<&ScrollPane::GetOwner>("owner")
        .Property<&ScrollPane::GetScrollPosition, &ScrollPane::SetScrollPosition>("scrollPosition")
        .Property<&ScrollPane::GetContentSize>("contentSize")
        .Field<&ScrollPane::onScroll>("onScroll", ReadOnly)
        .Field<&ScrollPane::onScrollEnd>("onScrollEnd", ReadOnly);
    // Clears the type's creation hook, so that a pane is not made on its own through it; one is
    // reached through a container's scrollPane. It has to follow the description above, which sets
    // the type up.
    TypeOf<ScrollPane>().createObject = nullptr;
}

void DescribeContainerKinds(Types& types) {
    // Only what a button adds is described; its size, text and children come from the bases.
    types.Component<PushButton, Container>("Engine.Toolkit.PushButton")
        .Field<&PushButton::toggles>("toggles", Authored | Scripted)
        .Property<&PushButton::IsSelected, &PushButton::SetSelected>("selected", Authored | Scripted)
        .Property<&PushButton::IsClickable, &PushButton::SetClickable>("clickable", Authored | Scripted)
        .Field<&PushButton::onChanged>("onChanged", ReadOnly);

    types.Enum<ListLayout>("Engine.Toolkit.ListLayout",
                           {{"Column", ListLayout::Column}, {"Row", ListLayout::Row}, {"Flow", ListLayout::Flow}});
    // "item" holds the address of an item and not an element. The itemCount property pairs two
    // differently named members: it reads the number of children and writes through SetItemCount.
    types.Component<ListBox, Container>("Engine.Toolkit.ListBox")
        .Property<&ListBox::GetLayout, &ListBox::SetLayout>("layout", Authored | Scripted)
        .Property<&ListBox::GetGap, &ListBox::SetGap>("gap", Authored | Scripted)
        .Field<&ListBox::itemUrl>("item", Authored | Scripted)
        .Field<&ListBox::itemRenderer>("itemRenderer")
        .Field<&ListBox::onClickItem>("onClickItem", ReadOnly)
        .Property<&ListBox::GetChildCount, &ListBox::SetItemCount>("itemCount")
        .Method<&ListBox::AddItem>("AddItem", "");

    // The base that Root and Window share comes before them, and its waiting methods are therefore
    // not repeated in either.
    types.Component<WaitingContainer, Container>("Engine.Toolkit.WaitingContainer")
        .Method<&WaitingContainer::ShowModalWait>("ShowModalWait")
        .Method<&WaitingContainer::CloseModalWait>("CloseModalWait")
        .Property<&WaitingContainer::IsWaiting>("isWaiting");
    // The root is offered as a static property, so a script gets at it through the type and needs
    // no object first.
    types.Component<Root, WaitingContainer>("Engine.Toolkit.Root").StaticProperty<&Root::Instance>("instance");
    // Hide is virtual, and a call through a member pointer still reaches the override, so a
    // derived window's Hide runs. For a plain Window it does nothing, whereas Dismiss and
    // HideImmediately take it off its parent.
    types.Component<Window, WaitingContainer>("Engine.Toolkit.Window")
        .Method<&Window::Present>("Present")
        .Method<&Window::Hide>("Hide")
        .Method<&Window::Dismiss>("Dismiss")
        .Method<&Window::HideImmediately>("HideImmediately")
        .Property<&Window::IsShowing>("isShowing")
        .Property<&Window::GetContentPane, &Window::SetContentPane>("contentPane")
        .Property<&Window::GetCloseButton, &Window::SetCloseButton>("closeButton");
}

void DescribeServices(Types& types) {
    // Both overloads of Add go under one name, told apart by their argument: a path or a bundle.
    // Load is left out, since it belongs to the importer below.
    types.Class<UiPackage, Object>("Engine.Toolkit.UiPackage")
        .Static<Pick<UiPackage&(std::string_view)>(&UiPackage::Add)>("Add")
        .Static<Pick<UiPackage&(Bundle&)>(&UiPackage::Add)>("Add")
        .Static<&UiPackage::Remove>("Remove")
        .Static<&UiPackage::Find>("Find")
        .Static<&UiPackage::CreateObject>("CreateObject")
        .Static<&UiPackage::CreateFromUrl>("CreateFromUrl")
        .Static<&UiPackage::GetItemUrl>("GetItemUrl");
    // A file with this ending becomes a new package that is loaded at once from its JSON. Load
    // checks every component, so a fault in one raises here, during the import, and not when an
    // element is first made.
    Importers::Add(".ui.json", [](Import& import) { import.Make<UiPackage>().Load(import.Json()); });

    // Only y has a setter; the other stage properties can be read but not replaced.
    types.Class<StageScope>("Engine.Toolkit.Stage")
        .StaticProperty<&Stage::GetObject>("object")
        .StaticProperty<&Stage::GetCamera>("camera")
        .StaticProperty<&Stage::GetContainer>("container")
        .StaticProperty<&Stage::GetY, &Stage::SetY>("y")
        .StaticProperty<&Stage::GetTouchTarget>("touchTarget");

    // Options is described as itself and needs no tag. None of its fields is marked read-only.
    types.Class<Options>("Engine.Toolkit.Options")
        .Field<&Options::designSize>("designSize")
        .Field<&Options::enhancedTextOutline>("enhancedTextOutline")
        .Field<&Options::defaultFont>("defaultFont")
        .Field<&Options::globalModalWaiting>("globalModalWaiting");

    types.Class<TimersScope>("Engine.Toolkit.Timers")
        .Static<&Timers::Add>("Add")
        .Static<&Timers::AddUpdate>("AddUpdate")
        .Static<&Timers::Remove>("Remove")
        .Static<&Timers::Exists>("Exists");

    types.Class<FontsScope>("Engine.Toolkit.Fonts")
        .Static<&Fonts::Register>("Register")
        .Static<&Fonts::Clear>("Clear")
        .Static<&Fonts::Find>("Find");
}

}  // namespace
}  // namespace Engine::Toolkit

namespace Engine {

// It stands outside the Toolkit namespace, yet the qualified calls find the functions in the
// unnamed namespace there. The order puts bases first: Element before the leaf types and
// Container, and Container before the button, list and window kinds.
void DescribeToolkitTypes(Types& types) {
    Toolkit::DescribeElement(types);
    Toolkit::DescribeLeafTypes(types);
    Toolkit::DescribeContainer(types);
    Toolkit::DescribeContainerKinds(types);
    Toolkit::DescribeServices(types);
}

}  // namespace Engine
