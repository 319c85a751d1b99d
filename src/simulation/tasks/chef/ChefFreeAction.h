#pragma once

#include "engine/base/Random.h"
#include "simulation/tasks/chef/ChefAction.h"

/// A chef's pastime. The bounds of its duration are variables of the tree, one pair for each action code.
class ChefFreeAction : public ChefAction {
    float DrawDuration() const override {
        const float least = Bound("FreeActionMinTime");
        return Engine::Random::Range(least, Bound("FreeActionMaxTime"));
    }

    float Bound(const std::string& name) const {
        return GetVariables().Get<float>(name + std::to_string(static_cast<int>(ChefActionType)));
    }
};
