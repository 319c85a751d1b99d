/*
 * Makes the tasks of a tree and runs them step by step. `path` holds the running tasks as a stack:
 * each step looks at its top, and either enters a child, which pushes it, or finishes the task,
 * which pops it and hands its result to the parent below. A composite therefore gets its turn
 * again after each child. Hooks run through `Attempt`, and may stop the tree from inside.
 */
#include "engine/trees/TreeInstance.h"

#include "engine/trees/BehaviourTree.h"
#include "engine/trees/CompositeTask.h"
#include "engine/types/Authoring.h"

namespace Engine {
namespace {

// The root has depth 0, so a node at depth 64 is made and one at 65 fails.
constexpr int deepest = 64;

}  // namespace

TreeInstance::TreeInstance(const ContentNode& root, BehaviourTree* tree) { Make(root, tree, 0); }

TreeInstance::~TreeInstance() {
    // Others may still hold a task; without its tree, `GetTree` raises.
    for (const auto& task : tasks) task->tree = nullptr;
}

std::shared_ptr<Task> TreeInstance::Make(const ContentNode& node, BehaviourTree* tree, int depth) {
    if (depth > deepest) node.Fail("the tree is too deep");
    const Type& type = node["task"].NamedType(TypeOf<Task>());
    std::shared_ptr<Task> task = CreateShared<Task>(type);
    if (!task) node["task"].Fail(type.name + " cannot be made");
    task->tree = tree;
    task->id = static_cast<int>(tasks.size());
    task->displayName = type.ShortName();
    // Added before its children, so ids match positions: the root is 0, its first child 1, that
    // child's own first child 2.
    tasks.push_back(task);
    LoadFields(type, dynamic_cast<void*>(task.get()), node, {"task", "children"});

    if (const auto children = node.Find("children")) {
        CompositeTask* composite = task->AsComposite();
        if (!composite) children->Fail(type.name + " takes no children");
        for (const ContentNode& child : children->Elements())
            composite->children.push_back(Make(child, tree, depth + 1));
    }
    return task;
}

bool TreeInstance::Attempt(const Task& task, FunctionRef<void()> work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::string owner = task.tree.Get() ? task.tree->GetName() : "a destroyed object";
        Log::Write(LogKind::Exception, fmt::format("task {} of {}: {}", task.displayName, owner, error.what()));
        return false;
    }
}

void TreeInstance::Start() {
    // Set before the hooks run, so a hook that calls `Start` again changes nothing.
    if (std::exchange(underWay, true)) return;
    const bool again = std::exchange(hasRun, true);
    for (const auto& task : tasks) {
        if (!again)
            task->awake = Attempt(*task, [&] { task->OnWake(); });
        else if (!Attempt(*task, [&] { task->OnTreeRestart(); }))
            task->awake = false;
    }
}

void TreeInstance::Tick() {
    // Cleared before `Start`, so that a stop from `OnWake` there still holds back the root.
    interrupted = false;
    Start();
    if (path.empty() && !interrupted) Enter(*tasks.front());
    while (!interrupted && !path.empty() && Advance()) {
    }
}

/// One step of the innermost running task. False when that task goes on in the next tick.
bool TreeInstance::Advance() {
    Task& task = *path.back();
    Task* next = nullptr;
    // Stands when a hook throws or the composite answers `noChild`.
    TaskStatus result = TaskStatus::Failure;
    Attempt(task, [&] {
        CompositeTask* composite = task.AsComposite();
        // A sequence whose first child failed is decided after one run and gives `last`; one
        // without children answers by its own `OnTick`.
        if (!composite || !composite->CanExecute())
            result = composite && composite->runs > 0 ? composite->last : task.OnTick();
        else if (const int index = composite->CurrentChildIndex(); index != CompositeTask::noChild)
            next = &composite->ChildAt(index);
    });
    if (!task.running || result == TaskStatus::Running) return false;
    next ? Enter(*next) : Finish(result);
    return true;
}

void TreeInstance::Enter(Task& task) {
    if (!task.awake) task.awake = Attempt(task, [&] { task.OnWake(); });
    if (!task.awake) return Report(TaskStatus::Failure);

    if (CompositeTask* composite = task.AsComposite()) {
        composite->runs = 0;
        composite->last = TaskStatus::Inactive;
    }
    task.running = true;
    path.push_back(&task);
    // `OnStart` may have stopped the tree before it threw; the task has then ended already.
    if (!Attempt(task, [&] { task.OnStart(); }) && task.running) Finish(TaskStatus::Failure);
}

void TreeInstance::Finish(TaskStatus result) {
    const Task* parent = path.size() > 1 ? path[path.size() - 2] : nullptr;
    EndInnermost();
    // `OnEnd` may have stopped the tree. With `path` empty, a result reported then would count as
    // the root's.
    if (parent ? parent->running : underWay) Report(result);
}

/// Hands a task's result to its parent; the root's ends the tree.
void TreeInstance::Report(TaskStatus result) {
    if (!path.empty()) {
        CompositeTask& parent = *path.back()->AsComposite();
        ++parent.runs;
        parent.last = result;
        return;
    }
    // Cleared first, so that `OnTreeComplete` may start the tree again.
    underWay = false;
    for (const auto& task : tasks) Attempt(*task, [&] { task->OnTreeComplete(); });
}

Task& TreeInstance::EndInnermost() {
    Task& task = *path.back();
    // Popped before `OnEnd`, so that a stop from inside it does not end the task twice.
    path.pop_back();
    task.running = false;
    Attempt(task, [&] { task.OnEnd(); });
    return task;
}

void TreeInstance::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    interrupted = true;
    // Works on a list that owns its tasks, since `OnPause` may stop the tree; tasks that ended
    // that way are skipped.
    for (const auto& task : ActiveTasks())
        if (task->running) Attempt(*task, [&] { task->OnPause(value); });
}

void TreeInstance::Stop(FunctionRef<void(Task&)> afterEnd) {
    interrupted = true;
    underWay = false;
    paused = false;
    while (!path.empty()) {
        Task& task = EndInnermost();
        Attempt(task, [&] { afterEnd(task); });
    }
}

std::vector<std::shared_ptr<Task>> TreeInstance::ActiveTasks() const {
    std::vector<std::shared_ptr<Task>> active;
    for (auto task = path.rbegin(); task != path.rend(); ++task) active.push_back((*task)->shared_from_this());
    return active;
}

}  // namespace Engine
