#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/math/Vector.h"
#include "engine/types/Object.h"

namespace Engine::Toolkit {

class Element;

/// What a listener learns of one event.
struct EventContext {
    /// The listeners of this sender still run; those of its ancestors do not.
    void StopPropagation() { stopped = true; }

    Ref<Element> sender;     ///< Whose listeners are running.
    Ref<Element> initiator;  ///< Where the event began.
    Ref<Element> item;       ///< For a click on an item of a list.
    Vec2 position;           ///< Of the touch, in screen pixels.
    int touchId = 0;
    bool stopped = false;
};

using Context = std::shared_ptr<EventContext>;
using Signal = Event<const Context&>;

/// Raises an event that does not travel.
void Emit(const Signal& signal, Element& sender);

}  // namespace Engine::Toolkit
