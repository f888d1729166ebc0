/*
 * Registers the six states of a character's machine, starts it patrolling and offers a way to send
 * it to a point.
 */
#include "island/characters/common_role_ai.h"

#include "island/characters/role_states.h"

namespace quintaro {

REGISTER_COMPONENT(CommonRoleAI);

void CommonRoleAI::Start() {
    RegisterState(AIStateConst::PATROL, std::make_unique<PatrolState>());
    RegisterState(AIStateConst::IDLE, std::make_unique<IdleState>());
    RegisterState(AIStateConst::MOVE, std::make_unique<MoveState>());
    RegisterState(AIStateConst::CELEBRATE, std::make_unique<CelebrateState>());
    RegisterState(AIStateConst::DISPIRITED, std::make_unique<DispiritedState>());
    RegisterState(AIStateConst::GOAWAY, std::make_unique<RunAwayState>());
    smachine().EnterState(std::string(AIStateConst::PATROL));
    // The default is looked up by name, so this must follow the registration.
    SetDefaultState(AIStateConst::PATROL);
}

void CommonRoleAI::MoveTo(Vec2 _pos) {
    if (auto* move = GetState<MoveState>(AIStateConst::MOVE)) {
        // Set before the state is entered, since its Enter reads the target.
        move->mMovePos = _pos;
        EnterState(*move);
    }
}

}  // namespace quintaro
