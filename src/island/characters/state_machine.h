#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A small machine of named states, each with work on entering, every frame and on leaving, guarded transitions
/// between named states, and named parameters.
namespace quintaro::SMachine {

class IState {
public:
    virtual ~IState() = default;
    virtual void Exit() = 0;
    virtual void Enter() = 0;
    virtual void Execute() = 0;
};

class ITransition {
public:
    virtual ~ITransition() = default;
    /// Whether the transition is to be taken now.
    virtual bool IsValid() = 0;
};

/// One state is current from the first entry on. It keeps every state registered with it, also one replaced by a later
/// one of the same name, so that a state in use never goes.
class StateMachine {
public:
    struct TransitonData {
        std::string fromState;
        std::string toState;
        std::shared_ptr<ITransition> trans;
    };

    void RegisterState(const std::string& stateName, std::unique_ptr<IState> state);
    bool HasState(const std::string& stateName) const { return _statesMap.contains(stateName); }
    /// Null when no state has the name.
    IState* GetState(const std::string& stateName) const;
    void RegisterTransition(const std::string& fromState, const std::string& toState,
                            std::shared_ptr<ITransition> trans);

    /// Leaves the current state, also when it is this one, and enters this one without its transitions.
    void EnterState(IState& state);
    /// Enters the state of that name with its transitions; an unknown name is logged and changes nothing.
    void EnterState(const std::string& stateName);
    /// The frame's step: the current state's work, then the first of its transitions that holds.
    void Loop();
    IState* nowState() const { return _nowState; }

    std::optional<std::string> GetStringParameter(const std::string& pName) const;
    /// Nothing removes the entry.
    void SetStringParameter(const std::string& pName, std::optional<std::string> value);
    /// False when absent.
    bool GetBoolParameter(const std::string& pName) const;
    void SetBoolParameter(const std::string& pName, bool value) { _boolPMap[pName] = value; }
    /// 0 when absent.
    float GetFloatParameter(const std::string& pName) const;
    void SetFloatParameter(const std::string& pName, float value) { _floatPMap[pName] = value; }

private:
    std::map<std::string, std::string> _stringPMap;
    std::map<std::string, bool> _boolPMap;
    std::map<std::string, float> _floatPMap;
    std::map<std::string, IState*> _statesMap;
    std::map<std::string, std::vector<TransitonData>> _transMap;
    std::vector<std::unique_ptr<IState>> _ownedStates;
    IState* _nowState = nullptr;
    const std::vector<TransitonData>* _nowTransList = nullptr;
};

}  // namespace quintaro::SMachine
