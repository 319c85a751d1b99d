#pragma once

#include "core/fsm/IState.h"

namespace Velmor::Component::FSM {

/// A state that does nothing but what its class overrides.
class BaseState : public IState {
public:
    void Initialize() override {}
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}
};

}  // namespace Velmor::Component::FSM
