/*
 * Checks the order in which a StateMachine calls its states, by letting each state write its id
 * and the call into a journal kept by the owner.
 */
#include "core/statemachine/State.h"
#include "core/statemachine/StateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Tree {
    std::vector<std::string> journal;
};

class Recording : public StateMachine::State<Tree> {
public:
    explicit Recording(std::string id_) : id(std::move(id_)) {}
    void EnterState(Tree& owner) override { owner.journal.push_back(id + ".Enter"); }
    void ExitState(Tree& owner) override { owner.journal.push_back(id + ".Exit"); }
    void UpdateState(Tree& owner) override { owner.journal.push_back(id + ".Update"); }
    std::string id;
};

}  // namespace

TEST(StateMachineTest, ChangesExitTheOldStateBeforeEnteringTheNew) {
    Tree tree;
    Recording a("A");
    Recording b("B");
    StateMachine::StateMachine<Tree> machine(tree);
    EXPECT_EQ(machine.Owner, &tree);

    // No state is set yet, so an update has nothing to call and must not fail.
    machine.UpdateMachine();
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_TRUE(tree.journal.empty());

    machine.ChangeState(a);
    machine.UpdateMachine();
    machine.ChangeState(b);
    // Changing to the current state is not ignored: it is left and entered again, which gives the
    // final B.Exit and B.Enter.
    machine.ChangeState(b);
    EXPECT_EQ(machine.currentState(), &b);
    EXPECT_EQ(tree.journal, (std::vector<std::string>{"A.Enter", "A.Update", "A.Exit", "B.Enter", "B.Exit", "B.Enter"}));
}
