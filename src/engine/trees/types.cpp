/*
 * Describes the tree types, with their fields and methods, under `Engine` names, and ties
 * `.tree.json` files to `TreeAsset`. `DescribeTreeTypes` is the way in: variables come first, then
 * tasks, then the asset and the component. Small adapters turn script arguments into the variant
 * that a variable holds.
 */
#include "engine/assets/Importer.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/BehaviourTree.h"
#include "engine/trees/CompositeTask.h"
#include "engine/trees/Describing.h"
#include "engine/trees/VariableTasks.h"
#include "engine/trees/WaitTask.h"

namespace Engine {
namespace {

/// A number takes the variable's own type, since Lua has only one kind.
void SetNumber(Variable& variable, double number) {
    // Given 3, an int variable holds the int 3 and a float variable 3.0. A bool, text or vector
    // variable is handed a float, so `Set` raises.
    variable.Set(variable.HasTypeOf(0) ? Variable::Value(ToInt(number)) : static_cast<float>(number));
}

template <class T>
void SetTyped(Variable& variable, T value) {
    // `Variable::Set` still checks the type, so text for an int variable raises.
    variable.Set(std::move(value));
}

void DescribeVariables(Types& types) {
    // `SetNumber` serves both int and float, so four overloads cover the five types.
    types.Class<Variable>("Engine.TreeVariable")
        .Property<&Variable::Get>("value")
        .Method<&SetNumber>("Set")
        .Method<&SetTyped<bool>>("Set")
        .Method<&SetTyped<std::string>>("Set")
        .Method<&SetTyped<Vec3>>("Set");
}

void DescribeTasks(Types& types) {
    types.Enum<TaskStatus>("Engine.TaskStatus", {{"Inactive", TaskStatus::Inactive},
                                                 {"Failure", TaskStatus::Failure},
                                                 {"Success", TaskStatus::Success},
                                                 {"Running", TaskStatus::Running}});

    types.Class<Task>("Engine.Task")
        .Field<&Task::displayName>("displayName", Authored | Scripted)
        .Property<&Task::GetId>("id")
        .Property<&Task::IsRunning>("isRunning")
        .Property<&Task::GetTree>("tree")
        .Property<&Task::GetObject>("object")
        .Method<&Task::OnWake>("OnWake")
        .Method<&Task::OnStart>("OnStart")
        .Method<&Task::OnTick>("OnTick")
        .Method<&Task::OnEnd>("OnEnd")
        .Method<&Task::OnPause>("OnPause")
        .Method<&Task::GetPriority>("GetPriority")
        .Method<&Task::OnTreeRestart>("OnTreeRestart")
        .Method<&Task::OnTreeComplete>("OnTreeComplete")
        .Method<&Task::OnReset>("OnReset");

    types.Class<ActionTask, Task>("Engine.ActionTask");
    types.Class<ConditionalTask, Task>("Engine.ConditionalTask");
    types.Class<CompositeTask, Task>("Engine.CompositeTask");
    types.Class<SequenceTask, CompositeTask>("Engine.SequenceTask");
    types.Class<SelectorTask, CompositeTask>("Engine.SelectorTask");
    types.Class<PrioritySelectorTask, SelectorTask>("Engine.PrioritySelectorTask");

    // These fields are `Shared`, so content gives `waitTime` a number, or `{"variable": "delay"}`
    // to bind it to the float variable of that name.
    types.Class<WaitTask, ActionTask>("Engine.WaitTask")
        .Field<&WaitTask::waitTime>("waitTime", Authored)
        .Field<&WaitTask::randomWait>("randomWait", Authored)
        .Field<&WaitTask::randomWaitMin>("randomWaitMin", Authored)
        .Field<&WaitTask::randomWaitMax>("randomWaitMax", Authored);

    // `variable` is a plain name, looked up on each tick, so a wrong one shows when the task runs
    // and not when the file is read. `value` names its type, as in `{"int": 3}`.
    types.Class<SetTask, ActionTask>("Engine.SetTask")
        .Field<&SetTask::variable>("variable", Authored)
        .Field<&SetTask::value>("value", Authored);

    // Values of different types are unequal, so an int 1 against a float variable at 1 makes the
    // task fail without an error.
    types.Class<EqualsTask, ConditionalTask>("Engine.EqualsTask")
        .Field<&EqualsTask::variable>("variable", Authored)
        .Field<&EqualsTask::value>("value", Authored);
}

}  // namespace

void DescribeTreeTypes(Types& types) {
    DescribeVariables(types);
    DescribeTasks(types);

    types.Class<TreeAsset, Object>("Engine.TreeAsset");
    // `Read` makes each task once, so a file with a fault raises before an asset is made.
    Importers::Add(".tree.json", [](Import& import) { import.Make<TreeAsset>(TreeAsset::Read(import.Json())); });

    // `GetVariable` and `GetGlobalVariable` use `Find`, which gives null for an unknown name where
    // `At` would raise.
    types.Component<BehaviourTree>("Engine.BehaviourTree")
        .Field<&BehaviourTree::variables>("variables", Authored)
        .Property<&BehaviourTree::GetAsset, &BehaviourTree::SetAsset>("asset", Authored | Scripted)
        .Field<&BehaviourTree::pauseWhenDisabled>("pauseWhenDisabled", Authored | Scripted)
        .Field<&BehaviourTree::onStarted>("onStarted", ReadOnly)
        .Field<&BehaviourTree::onEnded>("onEnded", ReadOnly)
        .Property<&BehaviourTree::GetActiveTasks>("activeTasks")
        .Method<[](BehaviourTree& tree, std::string_view name) { return tree.variables.Find(name); }>("GetVariable")
        .Static<[](std::string_view name) { return Variables::Global().Find(name); }>("GetGlobalVariable");
}

}  // namespace Engine
