/*
 * Carries a component through its life: created once, switched on and off with its object, then
 * retired for good. Refresh compares the wanted state with the current one and calls the hooks on
 * a change. Routines and delayed calls are kept in separate lists, because routines stop when the
 * object goes inactive and delayed calls last until cancelled or retired.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Ticker.h"
#include "engine/scene/TreeBuilder.h"

namespace Engine {
namespace {

Routine CallAfter(float delay, float interval, Action action) {
    co_await Seconds(delay);
    for (;;) {
        Guarded(action);
        // An interval of 0, as CallLater passes, ends this after one call.
        if (!(interval > 0)) co_return;
        co_await Seconds(interval);
    }
}

}  // namespace

Transform& Component::GetTransform() const { return owner->GetTransform(); }

const std::string& Component::GetName() const { return owner->GetName(); }

void Component::SetName(std::string_view text) { owner->SetName(text); }

Object& Component::Clone() const {
    CopyMap copies;
    SceneObject& copy = TreeBuilder::Copy(*owner, copies);
    copy.SetName(GetName() + "(Clone)");
    TreeBuilder::Place(copy, nullptr);
    // The map filled by the copying leads from this component to its counterpart in the new
    // object.
    return *copies(const_cast<Component*>(this));
}

void Component::SetEnabled(bool value) {
    if (std::exchange(enabled, value) != value) Refresh();
}

Routine Component::StartRoutine(Routine routine) {
    if (!owner->IsActiveInHierarchy() || retired) {
        Log::Error("a routine cannot start on the inactive object {}", GetName());
        return {};
    }
    // Pruning only when full keeps a start cheap however many routines run.
    if (routines.size() == routines.capacity()) std::erase_if(routines, [](const Routine& r) { return r.IsDone(); });
    // Listed before it starts, so that StopAllRoutines called in its first run reaches it too.
    routines.push_back(routine);
    routine.Start();
    return routine;
}

void Component::StopAllRoutines() {
    // The list is emptied first, so code that runs during a stop can change it without disturbing
    // this loop.
    for (const Routine& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::CallLater(float delay, Action action, std::string_view key) {
    CallRepeatedly(delay, 0, std::move(action), key);
}

void Component::CallRepeatedly(float delay, float interval, Action action, std::string_view key) {
    if (retired) return;
    std::erase_if(calls, [](const Call& call) { return call.routine.IsDone(); });
    calls.push_back({std::string(key), CallAfter(delay, interval, std::move(action))});
    calls.back().routine.Start();
}

bool Component::HasCall(std::string_view key) const {
    return std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.key == key && !c.routine.IsDone(); });
}

// Stopped calls stay listed until the next CallRepeatedly removes them, which is why HasCall also
// checks that a call is not done.
void Component::CancelCalls(std::string_view key) {
    for (const Call& call : calls)
        if (key.empty() || call.key == key) call.routine.Stop();
}

void Component::Refresh() {
    if (retired || !owner) return;
    if (owner->IsActiveInHierarchy() && !std::exchange(created, true)) Guarded([this] { OnCreate(); });

    // Worked out after OnCreate, which may itself disable or retire the component.
    const bool wanted = enabled && !retired && owner->IsActiveInHierarchy();
    if (std::exchange(active, wanted) != wanted) {
        if (wanted) Ticker::Enlist(*this);
        Guarded([&] { wanted ? OnEnable() : OnDisable(); });
    }
    // Disabling only the component leaves its routines running.
    if (!owner->IsActiveInHierarchy()) StopAllRoutines();
}

// The flag is set first, so a repeated call returns and the hooks can start no new routines or
// calls.
void Component::Retire() {
    if (std::exchange(retired, true)) return;
    if (std::exchange(active, false)) Guarded([this] { OnDisable(); });
    if (created) Guarded([this] { OnDestroy(); });
    StopAllRoutines();
    CancelCalls();
}

void Component::Dismantle() {
    Retire();
    if (owner) std::erase(owner->components, this);
}

}  // namespace Engine
