#pragma once

#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

namespace Engine {

/// Gives one of the tree's variables a value.
class SetTask : public ActionTask {
public:
    TaskStatus OnTick() override {
        GetVariables().At(variable).Set(value);
        return TaskStatus::Success;
    }

    std::string variable;
    Variable::Value value;
};

/// Succeeds when one of the tree's variables has a value.
class EqualsTask : public ConditionalTask {
public:
    TaskStatus OnTick() override { return SuccessIf(GetVariables().At(variable).Get() == value); }

    std::string variable;
    Variable::Value value;
};

}  // namespace Engine
