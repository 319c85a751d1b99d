/*
 * Drives a machine through its states: `Initialize` prepares them and enters the initial one,
 * `OnExecute` runs the current one, and `ChangeState` swaps them.
 */
#include "core/fsm/BaseFSM.h"

#include "engine/base/Lasting.h"
#include "engine/types/Type.h"

namespace Velmor::Component::FSM {

using Engine::Require;

void BaseFSM::Initialize() {
    std::string className = Engine::NativeName(typeid(*this));
    className.erase(0, className.rfind(':') + 1);
    if (MachineName.empty()) MachineName = className;

    AddStates();
    CurrentState = InitialState;
    if (!CurrentState)
        throw Engine::Error("\n{}Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n",
                            className);

    // `GetStates` returns a copy of the list, so a state may add or remove states here without
    // upsetting the loop.
    for (const State& state : GetStates<IState>()) {
        state->Machine = this;
        state->Initialize();
    }
    if (const State current = CurrentState) current->Enter();
}

void BaseFSM::OnExecute(float deltaTime) {
    _updateFrequencyTime += deltaTime;
    if (updateFrequency > _updateFrequencyTime) return;
    // The excess is dropped, not carried over. With a frequency of 0.5 and steps of 0.2, the state
    // runs at 0.6 and counting restarts from 0.
    _updateFrequencyTime = 0;
    if (const State current = CurrentState) current->Execute();
}

void BaseFSM::ChangeState(std::type_index type) {
    // An unknown type raises here, before a slot has changed. The local pointers keep both states
    // alive even if `Exit` or `Enter` removes them.
    const State target = States.at(type), leaving = CurrentState;
    PreviousState = leaving;
    NextState = target;
    if (leaving) leaving->Exit();
    CurrentState = target;
    NextState = nullptr;
    target->Enter();
}

void BaseFSM::GoToPreviousState() {
    const IState& previous = Require(PreviousState, "the previous state");
    ChangeState(typeid(previous));
}

void BaseFSM::RemoveAllStates() {
    States.clear();
    NextState = CurrentState = PreviousState = nullptr;
}

void BaseFSM::SetUpdateFrequency(float seconds) {
    if (seconds >= 0) updateFrequency = seconds;
}

FsmVariable& BaseFSM::GlobalVar() { return Engine::Lasting<FsmVariable>(); }

}  // namespace Velmor::Component::FSM
