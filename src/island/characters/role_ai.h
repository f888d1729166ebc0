#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "island/characters/state_machine.h"

namespace quintaro {

class ARole;
class ARoleAI;

/// The names of the role's states, compared exactly.
namespace AIStateConst {
inline constexpr char IDLE[] = "idle";
inline constexpr char PATROL[] = "patrol";
inline constexpr char MOVE[] = "move";
inline constexpr char CELEBRATE[] = "Celebrate";
inline constexpr char DISPIRITED[] = "Dispirited";
inline constexpr char GOAWAY[] = "goaway";
}  // namespace AIStateConst

/// A state of a role's machine, bound to the role and to the AI that owns it.
class IRoleAIState : public SMachine::IState {
public:
    virtual const std::string& stateName() const = 0;
    virtual void SetStateName(std::string name) = 0;
    virtual void Init(ARoleAI& stateAI) = 0;
};

/// What every role state shares. Leaving a state undoes nothing that it started: a run in progress goes on. A state
/// owns the callbacks that it leaves with the behaviour and the animations, so that none outlives it.
class ABaseRoleAIState : public IRoleAIState, public Entity {
public:
    const std::string& stateName() const override { return stateName_; }
    void SetStateName(std::string name) override { stateName_ = std::move(name); }
    void Init(ARoleAI& stateAI) override;
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

    Ref<ARole> role() const { return _role; }

protected:
    /// By name, through the owning AI's machine.
    void EnterState(const std::string& toState);
    ARoleAI& stateAI() const { return *_stateAI; }

private:
    std::string stateName_;
    Ref<ARole> _role;
    Ref<ARoleAI> _stateAI;
};

/// Runs a role's machine once a frame, and keeps the state to fall back to.
class ARoleAI : public Component {
public:
    void Update() override { _smachine.Loop(); }

    /// The role component of the same object.
    Ref<ARole> role();
    SMachine::IState* GetState(const std::string& stateName) const { return _smachine.GetState(stateName); }
    /// The state of that name when it is a `T`, else null.
    template <class T>
    T* GetState(const std::string& stateName) const {
        return dynamic_cast<T*>(GetState(stateName));
    }
    void SetDefaultState(const std::string& sateName) { mDefaultState = _smachine.GetState(sateName); }
    void RegisterState(const std::string& sateName, std::unique_ptr<IRoleAIState> state);
    /// By the object, without its transitions.
    void EnterState(IRoleAIState& state);
    void TurnToDefaultState();
    void SetStateCompleteTrans(const std::string& stateName, const std::string& toState) {
        _completeTransMap[stateName] = toState;
    }
    void CompleteState(const std::string& stateName);
    SMachine::StateMachine& smachine() { return _smachine; }

private:
    Ref<ARole> _role;
    SMachine::IState* mDefaultState = nullptr;
    std::map<std::string, std::string> _completeTransMap;
    SMachine::StateMachine _smachine;
};

}  // namespace quintaro
