/*
 * Runs queued hand-outs one after another. The front entry is the one at work, and it stays in the
 * queue until its pieces are out. A bottle starts its routine directly, whereas a gift first plays
 * its clip, which has to call back through `PositiveCreate_SantaGift`.
 */
#include "level/rules/hand_outs.h"

#include "board/blockers/stone_manager.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_creation.h"
#include "board/engine/game_play.h"
#include "board/engine/match_finder.h"
#include "board/engine/target_finder.h"
#include "board/model/geometry.h"
#include "engine/engine.h"

namespace quintaro {

void HandOuts::AddPositiveCreate_SantaGift(Ref<StoneManager> gift) {
    if (std::ranges::count(m_PCLists, gift, &HandOut::gift) == 0) {
        m_PCLists.push_back({gift, CellAt(gift->object()->localPosition()), {}, M_ItemColor::Color_R});
    }
    if (owner().board().m_gameState() == M_GameState::playing) TryDoPC();
}

// Only queues; the bottle waits for a later `TryDoPC`.
void HandOuts::AddMagicBottle(Cell from, std::vector<Cell> targets, M_ItemColor colour) {
    m_PCLists.push_back({nullptr, from, std::move(targets), colour});
}

bool HandOuts::TryDoPC() {
    // Emptiness is tested first, so that an empty queue does not leave `isPCing` set and block
    // later hand-outs.
    if (m_PCLists.empty() || std::exchange(isPCing, true)) return false;
    if (const Ref<StoneManager> gift = m_PCLists.front().gift) {
        gift->SantaGiftPCing();
    } else {
        StartRoutine(HandOutFirst());
    }
    return true;
}

void HandOuts::PositiveCreate_SantaGift() {
    if (isPCing && m_PCLists.front().gift) StartRoutine(HandOutFirst());
}

Routine HandOuts::HandOutFirst() {
    constexpr float kPauseSeconds = 0.1f;
    M_GamePlay& board = owner().board();
    HandOut& first = m_PCLists.front();
    // Taking the gift out of the entry also makes a repeated callback from its clip harmless,
    // since the front then has no gift.
    if (std::exchange(first.gift, nullptr)) {
        const std::optional<Cell> target = board.finder().targets.FindColorTarget(first.colour, {}, first.from, true);
        if (target) first.targets.push_back(*target);
    }
    board.effects().creation.tryPC(first.targets, first.colour, WorldPosition(first.from));

    co_await Seconds(Random::Range(0.0f, kPauseSeconds));
    m_PCLists.pop_front();
    // Must be cleared before `TryDoPC`, which would otherwise refuse the next entry.
    isPCing = false;
    if (TryDoPC()) co_return;
    board.ChangeState(M_GameState::waitToCheck);
    board.waitTime = kPauseSeconds;
}

}  // namespace quintaro
