#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/types/Object.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// A part of a scene object, and the base of everything that takes hooks. Constructors only set fields; the work
/// begins in `OnCreate`. An error that escapes a hook is logged and ends that hook alone.
class Component : public Object {
public:
    /// Good until the end of the frame in which the component is destroyed.
    SceneObject& GetObject() const { return *owner; }
    Transform& GetTransform() const;

    /// A component goes by its object's name.
    const std::string& GetName() const override;
    void SetName(std::string_view text) override;

    /// Copies the whole object, and answers this component's counterpart.
    Object& Clone() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);

    /// Enabled, on an object that is active in the hierarchy: true from `OnEnable` to `OnDisable`.
    bool IsActive() const { return active; }

    /// Runs the routine to its first wait, and answers it. It is stopped when this component is destroyed or its
    /// object is deactivated, but not when the component is only disabled. On an inactive object it does not
    /// start, and an error line says so.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after `delay` seconds of scaled time, on an inactive object too, unless the component is destroyed
    /// first. So the action may capture `this`. `key` is for cancelling.
    void CallLater(float delay, Action action, std::string_view key = {});
    void CallRepeatedly(float delay, float interval, Action action, std::string_view key = {});
    bool HasCall(std::string_view key) const;

    /// Without a key, all of them.
    void CancelCalls(std::string_view key = {});

    // Hooks that other modules send, through `SceneObject::Notify` and `Scene::NotifyAll`.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    virtual void OnMessage(std::string_view /*method*/, const std::string& /*text*/) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnColliderPressed() {}
    virtual void OnColliderDragged() {}
    virtual void OnColliderReleased() {}
    virtual void OnColliderClicked() {}
    virtual void OnColliderExited() {}

    /// After `Transform::ReportMoves`: the world pose is changing for the first time since it was last read.
    /// It comes from inside the change, so it only takes note.
    virtual void OnMoved() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnHierarchyChanged() {}

protected:
    /// Straight after being added, to a template too, and before authored fields are set: the place to add the
    /// components that this one cannot do without.
    virtual void OnAttach() {}

    /// Inside the add, or when the object first becomes active; even when the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Before the component's first fixed step or frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Only after `OnCreate` has run. References to the component and its object still hold.
    virtual void OnDestroy() {}

    void Dismantle() override;

private:
    friend class SceneObject;
    friend class Ticker;
    friend class TreeBuilder;

    enum Tick : std::uint8_t { Starts = 1, FixedSteps = 2, EveryFrame = 4, LateFrames = 8, Labels = 16 };

    // A component that does not override one of these is taken off that hook's list, and costs nothing there.
    virtual void OnFixedStep() { declined |= FixedSteps; }
    virtual void OnFrame() { declined |= EveryFrame; }
    virtual void OnLateFrame() { declined |= LateFrames; }
    virtual void OnLabelPass() { declined |= Labels; }

    /// Runs the hooks that lie between what the component was last told and what now holds.
    void Refresh();
    void Retire();

    struct Call {
        std::string key;
        Routine routine;
    };

    SceneObject* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool active = false;
    bool retired = false;
    std::uint8_t listed = 0;
    std::uint8_t declined = 0;
    std::vector<Routine> routines;
    std::vector<Call> calls;
};

}  // namespace Engine
