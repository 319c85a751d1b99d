#pragma once

#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/trees/Task.h"

namespace Engine {

class ContentNode;

/// The tasks of one tree, and how far they have got. Every operation may be called from inside a task's hook, but for
/// `Tick`; so the caller keeps the instance alive through each call.
class TreeInstance {
public:
    /// The node's resolver is the `VariableScope` that fields are bound in. Raises for a fault in it.
    TreeInstance(const ContentNode& root, BehaviourTree* tree);
    TreeInstance(const TreeInstance&) = delete;
    TreeInstance& operator=(const TreeInstance&) = delete;
    ~TreeInstance();

    /// Wakes the tasks the first time, and restarts them from then on. Nothing when the tree is under way.
    void Start();

    /// Runs tasks until one answers that it is running, the root finishes, or the tree is interrupted.
    void Tick();

    void SetPaused(bool value);

    /// Ends the running tasks, the innermost first.
    void Stop(FunctionRef<void(Task&)> afterEnd = [](Task&) {});

    /// The innermost first.
    std::vector<std::shared_ptr<Task>> ActiveTasks() const;

    /// Logs an error that escapes `work`, with the task's name and object. Answers whether there was none.
    static bool Attempt(const Task& task, FunctionRef<void()> work);

private:
    std::shared_ptr<Task> Make(const ContentNode& node, BehaviourTree* tree, int depth);
    bool Advance();
    void Enter(Task& task);
    void Finish(TaskStatus result);
    void Report(TaskStatus result);
    Task& EndInnermost();

    std::vector<std::shared_ptr<Task>> tasks;  ///< Parents first.
    std::vector<Task*> path;                   ///< The running tasks, from the root down.
    bool hasRun = false;
    bool underWay = false;
    bool paused = false;
    bool interrupted = false;  ///< Stopped or paused since this tick began.
};

}  // namespace Engine
