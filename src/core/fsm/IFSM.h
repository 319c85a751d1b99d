#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "core/fsm/IState.h"
#include "engine/base/OrderedMap.h"

namespace Velmor::Component::FSM {

/// A machine as its states see it: one state of each class, and four slots. Asking for a class that is not held
/// raises, and so does asking for a state as a class that it is not.
class IFSM {
public:
    using State = std::shared_ptr<IState>;

    IFSM() = default;
    IFSM(const IFSM&) = delete;
    IFSM& operator=(const IFSM&) = delete;
    virtual ~IFSM() = default;

    virtual void AddStates() = 0;
    virtual void Initialize() = 0;
    virtual void OnExecute(float deltaTime) = 0;
    virtual void GoToPreviousState() = 0;
    virtual void SetInitialStateToCurrentState() = 0;
    virtual void RemoveAllStates() = 0;

    template <class T>
    void AddState() {
        if (ContainsState<T>()) return;
        const State state = std::make_shared<T>();
        state->Machine = this;
        States.emplace(typeid(T), state);
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetStates() const {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& [type, state] : States) all.push_back(As<T>(state));
        return all;
    }

    // clang-format off
    template <class T> void RemoveState() { States.erase(typeid(T)); }
    template <class T> bool ContainsState() const { return States.contains(typeid(T)); }
    template <class T> std::shared_ptr<T> GetState() const { return As<T>(States.at(typeid(T))); }

    // Null for an empty slot.
    template <class T> std::shared_ptr<T> GetCurrentState() const { return As<T>(CurrentState); }
    template <class T> std::shared_ptr<T> GetInitialState() const { return As<T>(InitialState); }
    template <class T> std::shared_ptr<T> GetPreviousState() const { return As<T>(PreviousState); }

    // Exactly that class.
    template <class T> bool IsCurrentState() const { return Is(CurrentState.get(), typeid(T)); }
    template <class T> bool IsPreviousState() const { return Is(PreviousState.get(), typeid(T)); }

    // Without `Exit` or `Enter`.
    template <class T> void SetCurrentState() { CurrentState = GetState<T>(); }
    template <class T> void SetInitialState() { InitialState = GetState<T>(); }

    /// Exits the current state and enters that one, even when they are the same.
    template <class T> void ChangeState() { ChangeState(typeid(T)); }
    // clang-format on

    std::string MachineName;
    Engine::OrderedMap<std::type_index, State> States;
    State CurrentState, InitialState, NextState, PreviousState;

protected:
    virtual void ChangeState(std::type_index type) = 0;

private:
    static bool Is(const IState* state, const std::type_info& type) { return state && typeid(*state) == type; }

    template <class T>
    static std::shared_ptr<T> As(const State& state) {
        auto typed = std::dynamic_pointer_cast<T>(state);
        if (state && !typed) throw Engine::Error("the state is of another class");
        return typed;
    }
};

}  // namespace Velmor::Component::FSM
