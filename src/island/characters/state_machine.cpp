/*
 * Runs one current state at a time and changes it by reference, by name or through guarded
 * transitions. Loop lets the state work first, then tries the transitions loaded when it was
 * entered by name, in their order of registration. The old state's Exit runs before the new one's
 * Enter.
 */
#include "island/characters/state_machine.h"

#include "engine/base/log.h"

namespace quintaro::SMachine {

void StateMachine::RegisterState(const std::string& stateName, std::unique_ptr<IState> state) {
    _statesMap[stateName] = state.get();
    _ownedStates.push_back(std::move(state));
}

IState* StateMachine::GetState(const std::string& stateName) const {
    const auto found = _statesMap.find(stateName);
    return found == _statesMap.end() ? nullptr : found->second;
}

void StateMachine::RegisterTransition(const std::string& fromState, const std::string& toState,
                                      std::shared_ptr<ITransition> trans) {
    // A running state sees a transition added now only if it already had a list when entered by
    // name; a list created later is picked up at the next entry.
    _transMap[fromState].push_back({fromState, toState, std::move(trans)});
}

void StateMachine::EnterState(IState& state) {
    if (_nowState) _nowState->Exit();
    _nowState = &state;
    _nowTransList = nullptr;
    state.Enter();
}

void StateMachine::EnterState(const std::string& stateName) {
    IState* const state = GetState(stateName);
    if (!state) {
        Log::Error("未找到状态:{}", stateName);
        return;
    }
    if (_nowState) _nowState->Exit();
    _nowTransList = nullptr;
    if (const auto list = _transMap.find(stateName); list != _transMap.end()) _nowTransList = &list->second;
    // Set before Enter, so that a state which enters another from its own Enter leaves that later
    // one current.
    _nowState = state;
    state->Enter();
}

void StateMachine::Loop() {
    if (!_nowState) return;
    _nowState->Execute();
    // Read after the work: a state that moved on by itself has left its transitions behind.
    const std::vector<TransitonData>* const list = _nowTransList;
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const TransitonData& transition = (*list)[i];
        // The name is copied because Exit or Enter may register transitions and so move the vector
        // that holds it.
        if (transition.trans->IsValid()) return EnterState(std::string(transition.toState));
    }
}

std::optional<std::string> StateMachine::GetStringParameter(const std::string& pName) const {
    const auto found = _stringPMap.find(pName);
    return found == _stringPMap.end() ? std::nullopt : std::optional(found->second);
}

void StateMachine::SetStringParameter(const std::string& pName, std::optional<std::string> value) {
    if (value) {
        _stringPMap[pName] = std::move(*value);
    } else {
        _stringPMap.erase(pName);
    }
}

bool StateMachine::GetBoolParameter(const std::string& pName) const {
    const auto found = _boolPMap.find(pName);
    return found != _boolPMap.end() && found->second;
}

float StateMachine::GetFloatParameter(const std::string& pName) const {
    const auto found = _floatPMap.find(pName);
    return found == _floatPMap.end() ? 0 : found->second;
}

}  // namespace quintaro::SMachine
