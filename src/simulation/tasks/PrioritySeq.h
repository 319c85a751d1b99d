#pragma once

#include "engine/trees/CompositeTask.h"
#include "simulation/ai/Vocabulary.h"

/// A sequence with a weight and an action code: the child of the selectors that choose at random.
class PrioritySeq : public Engine::SequenceTask {
public:
    float GetPriority() const override { return priority; }
    ChefActionEnum GetChefAction() const { return chefAction; }
    CustomerActionEnum GetCustomerAction() const { return customerAction; }

    float priority = 0.1f;
    ChefActionEnum chefAction = ChefActionEnum::None;
    CustomerActionEnum customerAction{};
};
