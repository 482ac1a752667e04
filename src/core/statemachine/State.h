#pragma once

namespace StateMachine {

// One state of an owner of class T. States hold no per-owner data, so one shared instance of
// each serves every owner.
template <class T>
class State {
public:
    virtual ~State() = default;
    virtual void EnterState(T& _owner) = 0;
    virtual void ExitState(T& _owner) = 0;
    virtual void UpdateState(T& _owner) = 0;

protected:
    State() = default;
};

}  // namespace StateMachine
