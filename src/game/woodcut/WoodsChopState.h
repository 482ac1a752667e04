#pragma once

#include "core/statemachine/State.h"

class TreeManager;

// The tree has fallen; the disk phase runs. Nothing happens on entry or exit.
class WoodsChopState : public StateMachine::State<TreeManager> {
public:
    static WoodsChopState& Instance();

    void EnterState(TreeManager& owner) override;
    void ExitState(TreeManager& owner) override;
    void UpdateState(TreeManager& owner) override;
};
