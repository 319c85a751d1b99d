#pragma once

#include "engine/base/Error.h"
#include "engine/trees/Task.h"
#include "engine/trees/Variables.h"

/// Succeeds while the kitchen is in a panic: the global "IsEscapeState".
class IsEscapeState : public Engine::ConditionalTask {
public:
    /// Through a field that is bound to the global, this ends the panic.
    void OnWake() override { isEscape.Set(false); }

    Engine::TaskStatus OnTick() override {
        const auto& global = Engine::Variables::Global().Find("IsEscapeState");
        Engine::Require(global, "the variable IsEscapeState");
        isEscape.Bind(global);
        return Engine::SuccessIf(isEscape.Get());
    }

    Engine::Shared<bool> isEscape;
};
