/*
 * Runs behaviour trees from one shared ticker that lists each enabled tree once. SetAsset only
 * stores a plan and declares its variables; Instance builds the tasks when they are first needed.
 * Hooks can swap or stop a tree from within, so calls go through a local shared pointer that keeps
 * the instance alive.
 */
#include "engine/trees/BehaviourTree.h"

#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/trees/Describing.h"
#include "engine/trees/TreeInstance.h"

namespace Engine {

/// Ticks the active trees, in the order in which they were enabled.
class TreeTicker {
public:
    TreeTicker() {
        Loop::Add(Phase::Trees, [this] { Run(); });
    }

    void Enlist(BehaviourTree& tree) {
        if (!std::exchange(tree.listed, true)) trees.emplace_back(tree);
    }

private:
    void Run() {
        // The count is fixed first, so a tree enabled during this pass waits for the next one;
        // indexing survives the list growing.
        for (std::size_t i = 0, count = trees.size(); i < count; ++i) {
            BehaviourTree* tree = trees[i];
            if (const auto instance = tree && tree->IsActive() ? tree->Instance() : nullptr) instance->Tick();
        }
        // The assignment inside the test clears the mark of a tree that is dropped, so enabling it
        // can list it again.
        std::erase_if(trees, [](BehaviourTree* tree) { return !tree || !(tree->listed = tree->IsActive()); });
    }

    std::vector<Ref<BehaviourTree>> trees;
};

void BehaviourTree::SetAsset(Ref<TreeAsset> value) {
    if (const auto previous = std::exchange(instance, nullptr)) previous->Stop();
    instance = nullptr;  // An end hook may have given it other tasks.
    asset = value;
    plan = value ? value->GetPlan() : nullptr;
    if (!plan) return;

    for (const auto& [name, variable] : plan->variables.Entries()) variables.Declare(name, variable->Get());
    for (const auto& [name, variable] : plan->globals.Entries())
        if (!Variables::Global().Find(name)) Variables::Global().Set(name, variable->Get());
}

std::shared_ptr<TreeInstance> BehaviourTree::Instance() {
    if (plan) {
        VariableScope scope(variables, Variables::Global());
        // The plan is taken before building, so a failed build is not tried again every frame.
        const ContentNode root = std::exchange(plan, nullptr)->root.With(&scope);
        Guarded([&] { instance = std::make_shared<TreeInstance>(root, this); });
    }
    return instance;
}

void BehaviourTree::Start() {
    if (const auto current = IsActive() ? Instance() : nullptr) current->Start();
}

void BehaviourTree::Stop(FunctionRef<void(Task&)> afterEnd) {
    if (const auto current = instance) current->Stop(afterEnd);
}

void BehaviourTree::Disable() {
    const bool before = std::exchange(mayPause, false);
    SetEnabled(false);
    mayPause = before;
    // A tree that was already inactive gets no OnDisable, yet may hold paused tasks.
    if (!IsActive()) Stop();
}

std::vector<std::shared_ptr<Task>> BehaviourTree::GetActiveTasks() const {
    return instance ? instance->ActiveTasks() : std::vector<std::shared_ptr<Task>>();
}

void BehaviourTree::OnEnable() {
    Lasting<TreeTicker>().Enlist(*this);
    if (const auto current = instance) current->SetPaused(false);
}

void BehaviourTree::OnDisable() {
    if (const auto current = instance) pauseWhenDisabled&& mayPause ? current->SetPaused(true) : current->Stop();
}

}  // namespace Engine
