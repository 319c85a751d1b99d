/*
 * Keeps a list of components for each hook and runs it in its loop phase. The `listed` bits
 * prevent double entries, and the `declined` bits keep a component off lists it has no use for.
 * `Prune` clears the `listed` bit, so that a component enabled again can return.
 */
#include "engine/scene/Ticker.h"

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"

namespace Engine {

Ticker::Ticker() {
    Loop::Add(Phase::FixedHooks, [this] { Run(fixedSteps); });
    Loop::Add(Phase::StartHooks, [this] { RunStarts(); });
    Loop::Add(Phase::FrameHooks, [this] { Run(frames); });
    Loop::Add(Phase::LateHooks, [this] { Run(lateFrames); });
    Loop::Add(Phase::Layout, [this] { Run(labels); });
}

void Ticker::Enlist(Component& component) {
    Ticker& ticker = Lasting<Ticker>();
    for (List* list : {&ticker.starts, &ticker.fixedSteps, &ticker.frames, &ticker.lateFrames, &ticker.labels}) {
        if ((component.listed | component.declined) & list->tick) continue;
        component.listed |= list->tick;
        list->components.emplace_back(component);
    }
}

void Ticker::RunStarts() {
    // A start hook may enable more components; they start in the same pass.
    for (std::size_t i = 0; i < starts.components.size(); ++i) {
        Component* component = starts.components[i];
        if (!component) continue;
        // Cleared before the test of `active`, so a component that was disabled before its start
        // can be enlisted again.
        component->listed &= ~Component::Starts;
        if (!component->active) continue;
        // This bit also marks the component as started, which `Run` requires. It is set before the
        // hook, so a start that fails is not repeated.
        component->declined |= Component::Starts;
        Guarded([&] { component->OnStart(); });
    }
    starts.components.clear();
}

void Ticker::Run(List& list) {
    RunStarts();
    bool stale = false;
    // The count is fixed beforehand, so components enlisted during the pass wait for the next one.
    for (std::size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i];
        const bool started = component && (component->declined & Component::Starts);
        if (started && component->active) Guarded([&] { (component->*list.hook)(); });
        stale = stale || !component || !component->active || (component->declined & list.tick);
    }
    if (stale) Prune(list);
}

void Ticker::Prune(List& list) {
    std::erase_if(list.components, [&](Component* component) {
        if (component && component->active && !(component->declined & list.tick)) return false;
        if (component) component->listed &= ~list.tick;
        return true;
    });
}

}  // namespace Engine
