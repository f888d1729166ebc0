/*
 * Runs a state machine over states that log each call as a plus, star or minus mark and over
 * transitions with a fixed answer, so that one string shows both which hooks ran and in what
 * order. The second test asks for named parameters before they are set, afterwards, and once a
 * text has been taken away again.
 */
#include <gtest/gtest.h>

#include "island/characters/state_machine.h"
#include "support/expected_errors.h"

namespace quintaro::SMachine {
namespace {

/// Writes what it does into a shared account.
class Noted : public IState {
public:
    Noted(std::string name, std::string& account) : name_(std::move(name)), account_(account) {}
    void Enter() override { account_ += "+" + name_; }
    void Execute() override { account_ += "*" + name_; }
    void Exit() override { account_ += "-" + name_; }

private:
    std::string name_;
    std::string& account_;
};

class Fixed : public ITransition {
public:
    explicit Fixed(bool valid) : valid_(valid) {}
    bool IsValid() override { return valid_; }

private:
    bool valid_;
};

TEST(StateMachine, TakesTheFirstValidTransitionAfterTheStatesWork) {
    std::string account;
    StateMachine machine;
    for (const char* name : {"A", "B", "C"}) machine.RegisterState(name, std::make_unique<Noted>(name, account));
    machine.RegisterTransition("A", "B", std::make_shared<Fixed>(false));
    machine.RegisterTransition("A", "C", std::make_shared<Fixed>(true));
    // No state has been entered yet, so this pass must add nothing; any mark here would show up at
    // the front of the account.
    machine.Loop();
    machine.EnterState("A");
    machine.Loop();
    EXPECT_EQ(account, "+A*A-A+C");

    account.clear();
    machine.EnterState("nowhere");
    ExpectLoggedErrors("未找到状态:nowhere");
    machine.EnterState(*machine.GetState("A"));  // by the object: no transitions
    // The valid transition from A to C is not taken on this pass, so the account only grows from
    // -C+A to -C+A*A.
    machine.Loop();
    machine.EnterState("A");
    EXPECT_EQ(account, "-C+A*A-A+A") << "an unknown name changes nothing; the same state is left and entered";
    EXPECT_EQ(machine.GetState("nowhere"), nullptr);
}

TEST(StateMachine, ParametersHaveDefaultsAndAbsentTextRemovesOne) {
    StateMachine machine;
    machine.SetStringParameter("who", "role1");
    EXPECT_EQ(machine.GetStringParameter("who"), "role1");
    machine.SetStringParameter("who", std::nullopt);
    EXPECT_EQ(machine.GetStringParameter("who"), std::nullopt);
    EXPECT_FALSE(machine.GetBoolParameter("tired"));
    EXPECT_EQ(machine.GetFloatParameter("speed"), 0);
    machine.SetFloatParameter("speed", 2.5f);
    EXPECT_EQ(machine.GetFloatParameter("speed"), 2.5f);
}

}  // namespace
}  // namespace quintaro::SMachine
