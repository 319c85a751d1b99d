#pragma once

#include <string>

#include "engine/base/Error.h"

namespace Velmor::Component::FSM {

class IFSM;

/// What a machine needs of a state.
class IState {
public:
    virtual ~IState() = default;

    virtual void Initialize() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
    virtual void Exit() = 0;

    /// Null when there is none; raises when it is no `T`.
    template <class T>
    T* GetMachine() const {
        return Machine ? &Engine::Require(dynamic_cast<T*>(Machine), "a machine of that class") : nullptr;
    }

    std::string StateName;
    IFSM* Machine = nullptr;
};

}  // namespace Velmor::Component::FSM
