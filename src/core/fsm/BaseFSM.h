#pragma once

#include "core/fsm/FsmVariable.h"
#include "core/fsm/IFSM.h"

namespace Velmor::Component::FSM {

/// A state machine. Derive from it, add the states and choose the initial one in `AddStates`, call `Initialize`, and
/// then `OnExecute` in every frame. A state may change or remove states, itself included, from any of its steps.
class BaseFSM : public IFSM {
public:
    using IFSM::ChangeState;

    void AddStates() override {}

    /// Raises when there is no initial state.
    void Initialize() override;

    /// Runs the current state, once the update frequency has passed since it last did.
    void OnExecute(float deltaTime) override;
    void GoToPreviousState() override;
    void SetInitialStateToCurrentState() override { CurrentState = InitialState; }

    /// The initial slot keeps its state.
    void RemoveAllStates() override;

    /// In seconds. A negative value is ignored.
    void SetUpdateFrequency(float seconds);

    // clang-format off
    template <class T> void SetVar(const std::string& name, T value) { fsmVariable.Set(name, std::move(value)); }
    template <class T> auto GetVar(const std::string& name) const { return fsmVariable.Get<T>(name); }
    void RemoveVar(const std::string& name) { fsmVariable.Remove(name); }
    void ClearVars() { fsmVariable.Clear(); }

    // Shared by all machines.
    template <class T> static void SetGlobalVar(const std::string& name, T value) { GlobalVar().Set(name, std::move(value)); }
    template <class T> static auto GetGlobalVar(const std::string& name) { return GlobalVar().Get<T>(name); }
    static void RemoveGlobalVar(const std::string& name) { GlobalVar().Remove(name); }
    static void ClearGlobalVar() { GlobalVar().Clear(); }
    // clang-format on

protected:
    void ChangeState(std::type_index type) override;

private:
    static FsmVariable& GlobalVar();

    float updateFrequency = 0;
    float _updateFrequencyTime = 0;
    FsmVariable fsmVariable;
};

}  // namespace Velmor::Component::FSM
