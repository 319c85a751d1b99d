#pragma once

#include <vector>

#include "engine/trees/Task.h"

namespace Engine {

/// Runs its children, one at a time. Before each child the tree asks `CanExecute` and then, once, `CurrentChildIndex`.
/// The composite's result is that of the last child; its own `OnTick` gives the result when no child has run.
class CompositeTask : public Task {
public:
    /// From `CurrentChildIndex`: fail without running another child.
    static constexpr int noChild = -1;

    virtual bool CanExecute() const = 0;
    virtual int CurrentChildIndex() { return runs; }

    int GetChildCount() const { return static_cast<int>(children.size()); }

    /// Raises when there is no such child, or it is no `T`.
    template <class T = Task>
    T& GetChild(int index) const {
        T* child = dynamic_cast<T*>(&ChildAt(index));
        if (!child) RaiseWrongChild(index, typeid(T));
        return *child;
    }

protected:
    /// Of children, since this composite started.
    int GetRunCount() const { return runs; }

    /// Fewer runs than children so far, and the last did not end in `decisive`.
    bool IsUndecided(TaskStatus decisive) const { return runs < GetChildCount() && last != decisive; }

private:
    friend class TreeInstance;

    CompositeTask* AsComposite() final { return this; }
    Task& ChildAt(int index) const;
    [[noreturn]] void RaiseWrongChild(int index, const std::type_info& wanted) const;

    std::vector<std::shared_ptr<Task>> children;
    int runs = 0;
    TaskStatus last = TaskStatus::Inactive;
};

/// Runs its children in order until one fails.
class SequenceTask : public CompositeTask {
public:
    bool CanExecute() const override { return IsUndecided(TaskStatus::Failure); }
};

/// Runs its children in order until one succeeds.
class SelectorTask : public CompositeTask {
public:
    bool CanExecute() const override { return IsUndecided(TaskStatus::Success); }
    TaskStatus OnTick() override { return TaskStatus::Failure; }
};

/// A selector that tries the child of the highest priority first.
class PrioritySelectorTask : public SelectorTask {
public:
    void OnStart() override;
    int CurrentChildIndex() override;

private:
    std::vector<int> order;
};

}  // namespace Engine
