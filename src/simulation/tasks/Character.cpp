/*
 * Reads the variables and components that tasks need from their own tree and object, through
 * one-line helpers, so that a missing manager raises here and not in each task.
 */
#include "simulation/tasks/Character.h"

#include "engine/animation/Animator.h"

using namespace Engine;

namespace Character {

AIManager& Manager() { return Require(BaseBehaviour::aiManager(), "the AI manager"); }

int Id(const Task& task) { return task.GetVariables().Get<int>("MyId"); }

int Type(const Task& task) { return task.GetVariables().Get<int>("ManType"); }

int FoodId(const Task& task) { return task.GetVariables().Get<int>("FoodId"); }

void CrossFade(const Task& task, std::string_view state) {
    task.GetObject().RequireComponent<Animator>().CrossFade(state, quickFade);
}

}  // namespace Character
