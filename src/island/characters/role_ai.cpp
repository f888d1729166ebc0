/*
 * Binds states to the AI that owns them and passes changes of state on to its machine.
 */
#include "island/characters/role_ai.h"

#include "island/characters/role.h"

namespace quintaro {

void ABaseRoleAIState::Init(ARoleAI& stateAI) {
    _stateAI = stateAI;
    _role = stateAI.role();
}

void ABaseRoleAIState::EnterState(const std::string& toState) {
    _stateAI->smachine().EnterState(toState);
}

Ref<ARole> ARoleAI::role() {
    if (!_role) _role = Get<ARole>();
    return _role;
}

void ARoleAI::RegisterState(const std::string& sateName, std::unique_ptr<IRoleAIState> state) {
    state->SetStateName(sateName);
    // Bound here because an entry by name goes straight to the machine, past the Init in
    // EnterState.
    state->Init(*this);
    _smachine.RegisterState(sateName, std::move(state));
}

void ARoleAI::EnterState(IRoleAIState& state) {
    state.Init(*this);
    _smachine.EnterState(state);
}

void ARoleAI::TurnToDefaultState() {
    // With no default set the cast gives null, and the current state stays.
    if (auto* state = dynamic_cast<IRoleAIState*>(mDefaultState)) EnterState(*state);
}

void ARoleAI::CompleteState(const std::string& stateName) {
    // A state without a registered transition completes with no effect.
    if (const auto found = _completeTransMap.find(stateName); found != _completeTransMap.end()) {
        _smachine.EnterState(std::string(found->second));
    }
}

}  // namespace quintaro
