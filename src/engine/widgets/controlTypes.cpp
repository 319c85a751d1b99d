/*
 * Registers the controls, the scroll view and the authored calls of events, so that content and
 * scripts reach their members by name. Each entry ties a name to a field, a getter and setter, or
 * a method. The three groups run in turn, with Control in the first because types in the other two
 * derive from it.
 */
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"

// Each control's event is described after its value, so that loading and copying the value report to nobody.
namespace Engine {
namespace {

constexpr auto both = Authored | Scripted;
// Loading or copying an event touches only its authored calls, so listeners added in code are not
// carried over to a copy.
constexpr auto event = Authored | ReadOnly;

void DescribeButtons(Types& types) {
    // These are the fields that AuthoredCall::Run reads. Leaving out active keeps the target's
    // activity as it is, whereas false switches it off. An empty message sends nothing.
    types.Class<AuthoredCall>("Engine.AuthoredCall")
        .Unlisted()
        .Field<&AuthoredCall::target>("target", Authored)
        .Field<&AuthoredCall::active>("active", Authored)
        .Field<&AuthoredCall::message>("message", Authored)
        .Field<&AuthoredCall::text>("text", Authored);

    // A new interactable passes through its setter, while the graphic and the tints are written
    // straight to their fields.
    types.Component<Control, Widget>("Engine.Control")
        .Property<&Control::IsInteractable, &Control::SetInteractable>("interactable", both)
        .Field<&Control::targetGraphic>("targetGraphic", both)
        .Field<&Control::normalTint>("normalTint", both)
        .Field<&Control::pressedTint>("pressedTint", both)
        .Field<&Control::disabledTint>("disabledTint", both);

    types.Component<Button, Control>("Engine.Button").Field<&Button::onClick>("onClick", event);

    // The check mark stands before isOn because SetOn enables or disables it when the state
    // changes.
    types.Component<Toggle, Control>("Engine.Toggle")
        .Field<&Toggle::checkMark>("checkMark", both)
        .Property<&Toggle::IsOn, &Toggle::SetOn>("isOn", both)
        .Field<&Toggle::onValueChanged>("onValueChanged", event);
}

void DescribeScrolling(Types& types) {
    // The range and wholeNumbers must precede the value, since SetValue clamps and rounds with
    // them. Under the default range of 0 to 1, a value of 5 meant for 0 to 10 would be stored as
    // 1. The fill and the handle may follow, as ShowValue passes over missing parts and OnEnable
    // shows the value again.
    types.Component<Slider, Control>("Engine.Slider")
        .Field<&Slider::minValue>("minValue", both)
        .Field<&Slider::maxValue>("maxValue", both)
        .Field<&Slider::wholeNumbers>("wholeNumbers", both)
        .Field<&Slider::vertical>("vertical", both)
        .Property<&Slider::GetValue, &Slider::SetValue>("value", both)
        .Property<&Slider::GetNormalizedValue>("normalizedValue")
        .Field<&Slider::fill>("fill", both)
        .Field<&Slider::handle>("handle", both)
        .Field<&Slider::onValueChanged>("onValueChanged", event);
    types.Component<Scrollbar, Slider>("Engine.Scrollbar")
        .Property<&Scrollbar::GetSize, &Scrollbar::SetSize>("size", both);

    using View = ScrollView;
    types.Enum<ScrollMovement>("Engine.ScrollMovement", {{"Unrestricted", ScrollMovement::Unrestricted},
                                                         {"Elastic", ScrollMovement::Elastic},
                                                         {"Clamped", ScrollMovement::Clamped}});
    // Described on Widget rather than Control, so it has no interactable or tints. The velocity
    // and the positions lack the Authored flag, as they change while it scrolls.
    types.Component<View, Widget>("Engine.ScrollView")
        .Field<&View::content>("content", both)
        .Field<&View::viewport>("viewport", both)
        .Field<&View::horizontalScrollbar>("horizontalScrollbar", both)
        .Field<&View::verticalScrollbar>("verticalScrollbar", both)
        .Field<&View::horizontal>("horizontal", both)
        .Field<&View::vertical>("vertical", both)
        .Field<&View::movement>("movement", both)
        .Field<&View::elasticity>("elasticity", both)
        .Field<&View::inertia>("inertia", both)
        .Field<&View::decelerationRate>("decelerationRate", both)
        .Field<&View::wheelStep>("wheelStep", both)
        .Field<&View::velocity>("velocity")
        .Field<&View::onValueChanged>("onValueChanged", event)
        .Property<&View::GetNormalizedPosition, &View::SetNormalizedPosition>("normalizedPosition")
        .Property<&View::GetHorizontalPosition, &View::SetHorizontalPosition>("horizontalPosition")
        .Property<&View::GetVerticalPosition, &View::SetVerticalPosition>("verticalPosition")
        .Method<&View::StopMovement>("StopMovement");
}

void DescribeTextControls(Types& types) {
    // The limit and the two modes stand before the text, so they are in place when SetText runs.
    // Editing is started and ended through the methods, as isEditing has no setter.
    types.Component<InputField, Control>("Engine.InputField")
        .Field<&InputField::characterLimit>("characterLimit", both)
        .Field<&InputField::multiline>("multiline", both)
        .Field<&InputField::password>("password", both)
        .Property<&InputField::GetText, &InputField::SetText>("text", both)
        .Field<&InputField::label>("label", both)
        .Field<&InputField::placeholder>("placeholder", both)
        .Field<&InputField::onValueChanged>("onValueChanged", event)
        .Field<&InputField::onEndEdit>("onEndEdit", event)
        .Property<&InputField::IsEditing>("isEditing")
        .Method<&InputField::BeginEditing>("BeginEditing")
        .Method<&InputField::EndEditing>("EndEditing");

    // The options stand before the value, so that SetValue runs with the list already filled.
    types.Component<Dropdown, Control>("Engine.Dropdown")
        .Property<&Dropdown::GetOptions, &Dropdown::SetOptions>("options", both)
        .Property<&Dropdown::GetValue, &Dropdown::SetValue>("value", both)
        .Field<&Dropdown::caption>("caption", both)
        .Field<&Dropdown::item>("item", both)
        .Field<&Dropdown::onValueChanged>("onValueChanged", event)
        .Property<&Dropdown::IsOpen>("isOpen")
        .Method<&Dropdown::AddOption>("AddOption")
        .Method<&Dropdown::ClearOptions>("ClearOptions")
        .Method<&Dropdown::Open>("Open")
        .Method<&Dropdown::Close>("Close");
}

}  // namespace

void DescribeControlTypes(Types& types) {
    DescribeButtons(types);
    DescribeScrolling(types);
    DescribeTextControls(types);
}

}  // namespace Engine
