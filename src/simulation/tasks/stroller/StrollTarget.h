#pragma once

#include "engine/base/Random.h"
#include "luabridge/facades/CSUtilManager.h"
#include "simulation/tasks/Character.h"

/// Makes a random mesh point some way off the stroller's "TargetPosition"; the zero vector when there is none.
inline void PickStrollTarget(const Engine::Task& task) {
    constexpr int shortest = 10, longest = 39;
    const auto distance = static_cast<float>(Engine::Random::Range(shortest, longest + 1));
    const Engine::Vec3 target = CSUtilManager::RandomPoint(task.GetTransform().GetPosition(), distance);
    task.GetVariables().Set("TargetPosition", target);
}
