#pragma once

#include "core/statemachine/State.h"

namespace StateMachine {

// The current state of an owner. The machine lives inside its owner, so it keeps a plain
// pointer to it; states are shared instances that outlive every machine using them.
template <class T>
class StateMachine {
public:
    explicit StateMachine(T& _Owner) : Owner(&_Owner) {}

    // None until the first ChangeState.
    State<T>* currentState() const { return current; }

    // Exit the current state, then enter the new one; changing to the current state runs both.
    void ChangeState(State<T>& _newState) {
        if (current != nullptr) {
            current->ExitState(*Owner);
        }
        current = &_newState;
        current->EnterState(*Owner);
    }

    void UpdateMachine() {
        if (current != nullptr) {
            current->UpdateState(*Owner);
        }
    }

    T* Owner;

private:
    State<T>* current = nullptr;
};

}  // namespace StateMachine
