/*
 * Describes the input enums, the touch record and the Input and Inject functions to the type
 * registry. Reading functions are registered as they are, while each injection is wrapped so that
 * it queues its event and then answers a wait.
 */
#include "engine/input/Input.h"
#include "engine/routines/Routine.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// Empty tags: Input and Inject are namespaces, and Class needs a type to hang their functions on.
struct InputScope {};
struct InjectScope {};

/// An injection that answers a wait for its end.
template <auto inject>
constexpr auto awaitable = []<class... Args>(void (*)(Args...)) {
    // The function to call is a template argument, so the lambda captures nothing and the plus can
    // turn it into a plain function pointer with the same parameters.
    return +[](Args... args) {
        inject(args...);
        // The wait looks at the whole queue, so it also lasts for events that others have
        // injected, before or after this one.
        return Until(Inject::IsDone);
    };
}(inject);

}  // namespace

void DescribeInputTypes(Types& types) {
    types.Enum<TouchPhase>("Engine.TouchPhase", {{"Began", TouchPhase::Began},
                                                 {"Moved", TouchPhase::Moved},
                                                 {"Stationary", TouchPhase::Stationary},
                                                 {"Ended", TouchPhase::Ended},
                                                 {"Canceled", TouchPhase::Canceled}});
    types.Enum<MouseButton>(
        "Engine.MouseButton",
        {{"Left", MouseButton::Left}, {"Right", MouseButton::Right}, {"Middle", MouseButton::Middle}});
    types.Enum<Key>("Engine.Key", {{"Backspace", Key::Backspace},
                                   {"Delete", Key::Delete},
                                   {"Left", Key::Left},
                                   {"Right", Key::Right},
                                   {"Home", Key::Home},
                                   {"End", Key::End},
                                   {"Enter", Key::Enter},
                                   {"Escape", Key::Escape}});

    // Touches are handed out as values of one frame, hence read-only fields.
    types.Value<Touch>("Engine.Touch")
        .Field<&Touch::fingerId>("fingerId", ReadOnly)
        .Field<&Touch::position>("position", ReadOnly)
        .Field<&Touch::deltaPosition>("deltaPosition", ReadOnly)
        .Field<&Touch::phase>("phase", ReadOnly);

    // The list of touches is reached by touchCount and GetTouch, whose index runs from 0 to one
    // below the count.
    types.Class<InputScope>("Engine.Input")
        .StaticProperty<&Input::TouchCount>("touchCount")
        .StaticProperty<&Input::IsMultiTouchEnabled, &Input::SetMultiTouchEnabled>("multiTouchEnabled")
        .StaticProperty<&Input::PointerPosition>("pointerPosition")
        .StaticProperty<&Input::MouseAxes>("mouseAxes")
        .StaticProperty<&Input::WheelAxis>("wheelAxis")
        .Static<&Input::GetTouch>("GetTouch")
        .Static<&Input::IsHeld>("IsHeld")
        .Static<&Input::WasPressed>("WasPressed")
        .Static<&Input::WasReleased>("WasReleased");

    // A function pointer carries no default arguments, so those of Input.h are repeated here for
    // the last parameter and must be kept equal: finger 0, the left button, 10 steps.
    types.Class<InjectScope>("Engine.Inject")
        .Static<awaitable<&Inject::TouchDown>>("TouchDown", 0)
        .Static<awaitable<&Inject::TouchMove>>("TouchMove", 0)
        .Static<awaitable<&Inject::TouchUp>>("TouchUp", 0)
        .Static<awaitable<&Inject::TouchUpAt>>("TouchUpAt", 0)
        .Static<awaitable<&Inject::TouchCancel>>("TouchCancel", 0)
        .Static<awaitable<&Inject::MouseMove>>("MouseMove")
        .Static<awaitable<&Inject::MouseDown>>("MouseDown", MouseButton::Left)
        .Static<awaitable<&Inject::MouseUp>>("MouseUp", MouseButton::Left)
        .Static<awaitable<&Inject::Wheel>>("Wheel")
        .Static<awaitable<&Inject::Type>>("Type")
        .Static<awaitable<&Inject::Press>>("Press")
        .Static<awaitable<&Inject::Tap>>("Tap")
        .Static<awaitable<&Inject::Drag>>("Drag", 10)
        .Static<awaitable<&Inject::Pinch>>("Pinch", 10);
}

}  // namespace Engine
