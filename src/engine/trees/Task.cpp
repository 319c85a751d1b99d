/*
 * Reaches a task's object, transform and variables through its tree, so each of those getters
 * raises in `GetTree` when the tree is gone.
 */
#include "engine/trees/Task.h"

#include "engine/base/Clock.h"
#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/trees/BehaviourTree.h"

namespace Engine {

BehaviourTree& Task::GetTree() const { return Require(tree.Get(), "the task's tree"); }

SceneObject& Task::GetObject() const { return GetTree().GetObject(); }

Transform& Task::GetTransform() const { return GetObject().GetTransform(); }

Variables& Task::GetVariables() const { return GetTree().variables; }

float Task::Now() { return static_cast<float>(Clock::Time()); }

}  // namespace Engine
