#pragma once

#include "engine/base/Event.h"
#include "engine/types/Authoring.h"
#include "engine/types/Containers.h"

namespace Engine {

class SceneObject;

/// A listener that content sets: it switches an object on or off, sends it a message, or both.
struct AuthoredCall {
    /// Nothing once the target is gone.
    void Run() const;

    Ref<SceneObject> target;
    std::optional<bool> active;
    std::string message, text;  ///< For `Component::OnMessage`.
};

/// A widget's event. The calls set by content run first, and `Clear` leaves them alone.
template <class... Args>
class WidgetEvent : public Event<Args...> {
public:
    void operator()(Args... args) const {
        const Event<Args...> added = *this;
        for (const AuthoredCall& call : std::vector(authored)) call.Run();
        added(args...);
    }

    std::vector<AuthoredCall> authored;
};

template <class... Args>
struct Authoring<WidgetEvent<Args...>> {
    using Calls = Authoring<std::vector<AuthoredCall>>;

    static void Load(const ContentNode& node, WidgetEvent<Args...>& event) { Calls::Load(node, event.authored); }

    static void Copy(const WidgetEvent<Args...>& from, WidgetEvent<Args...>& to, const CopyMap& copies) {
        Calls::Copy(from.authored, to.authored, copies);
    }
};

/// To scripts it is an event like any other.
template <class... Args>
struct Marshal<WidgetEvent<Args...>> {
    using Self = WidgetEvent<Args...>;

    static Fit Fits(Stack& stack, int slot) { return FitOfNative(stack, slot, Description()); }
    static Self& Read(Stack& stack, int slot) { return *static_cast<Self*>(stack.NativeAt(slot, Description())); }

    static const Type& Description() {
        static const Type& description = Describe(TypeOf<Self>());
        return description;
    }

private:
    static const Type& Describe(Type& type) {
        type.name = "event";
        type.base = &Marshal<Event<Args...>>::Description();
        type.toBase = [](void* event) -> void* { return static_cast<Event<Args...>*>(static_cast<Self*>(event)); };
        type.AddMethod("Raise", false, Detail::MakeOverload<Self, &Self::operator()>());
        return type;
    }
};

}  // namespace Engine
