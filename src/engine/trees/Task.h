#pragma once

#include <memory>
#include <string>

#include "engine/types/Object.h"

namespace Engine {

class BehaviourTree;
class CompositeTask;
class SceneObject;
class Transform;
class Variables;

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

constexpr TaskStatus SuccessIf(bool condition) { return condition ? TaskStatus::Success : TaskStatus::Failure; }

/// One node of a behaviour tree. An error that escapes a hook is logged, and fails the task.
///
/// Whatever a hook calls may stop, swap or destroy the tree. The task's `OnEnd` then runs inside that call, and the
/// task itself stays valid.
class Task : public std::enable_shared_from_this<Task> {
public:
    Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    virtual ~Task() = default;

    /// Once, when the tree first starts. After an error here or in `OnTreeRestart`, again before the task's next run.
    virtual void OnWake() {}

    /// Each time the task begins to run.
    virtual void OnStart() {}
    virtual TaskStatus OnTick() { return TaskStatus::Success; }

    /// Once for each start: the task has finished, or the tree has stopped it.
    virtual void OnEnd() {}

    /// Only for a running task.
    virtual void OnPause(bool /*paused*/) {}

    virtual float GetPriority() const { return 0; }

    /// For every task: the tree starts again, having finished or been stopped.
    virtual void OnTreeRestart() {}

    /// For every task: the root has finished.
    virtual void OnTreeComplete() {}

    /// Restores the task's fields. For scripts; the tree never calls it.
    virtual void OnReset() {}

    /// Its place in the asset, parents first, from 0; -1 for a task that no asset made.
    int GetId() const { return id; }

    /// From just before `OnStart` until just before `OnEnd`.
    bool IsRunning() const { return running; }

    // These raise when the task has no tree, or no longer has one.
    BehaviourTree& GetTree() const;
    SceneObject& GetObject() const;
    Transform& GetTransform() const;
    Variables& GetVariables() const;

    std::string displayName;

protected:
    /// The engine's time, in the precision that tasks and variables keep it in.
    static float Now();

private:
    friend class TreeInstance;

    virtual CompositeTask* AsComposite() { return nullptr; }

    Ref<BehaviourTree> tree;
    int id = -1;
    bool awake = false;
    bool running = false;
};

/// Does something, over as many ticks as it needs.
class ActionTask : public Task {};

/// Tests something, in one tick.
class ConditionalTask : public Task {};

}  // namespace Engine
