#pragma once

namespace Engine {
struct PointerEvent;
}

namespace Engine::Toolkit {

class Element;

/// Turns the event system's presses into the elements' touch and click events. It follows a pointer until it lifts,
/// also after a scroll pane has taken it over; such a press ends without a click.
namespace Touches {

void Press(Element& target, const PointerEvent& event);
void Release(const PointerEvent& event);

}  // namespace Touches
}  // namespace Engine::Toolkit
