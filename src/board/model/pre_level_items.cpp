/*
 * Flies the chosen boosters onto ordinary pieces, then hands the board over to the win streak's
 * gifts or to play. A flight shows a loose piece, and the cell itself changes only on landing, in
 * `ReplacePiece`. When gifts are offered, the board stays in `waitToOfferGift` until
 * `OfferGiftEnd` moves it on to `waitToPlay`.
 */
#include "board/model/pre_level_items.h"

#include "board/effects/explosion_effect.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/end_of_turn.h"
#include "board/engine/match_finder.h"
#include "board/engine/piece_removal.h"
#include "board/engine/target_finder.h"
#include "board/model/board_builder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/effects/pool_master.h"
#include "core/events/activity_types.h"
#include "core/save/progress.h"
#include "core/save/run_state.h"
#include "core/save/win_streak.h"
#include "engine/engine.h"
#include "level/hud/level_menu.h"
#include "level/rules/moves.h"

namespace quintaro {
namespace {

/// What boosters 1 to 3 are.
constexpr M_ItemType kBoosters[] = {M_ItemType::FourMarch_Column, M_ItemType::CrossMarch, M_ItemType::FiveMarch};
constexpr int kFlyingOrder = 200;
constexpr float kFlyInSeconds = 1;
constexpr float kGiftSeconds = 0.2f;
constexpr int kGiftMoves = 3;

// Only `PreItemCol` looks at `isRow`. A type that brings no piece, such as `Step`, gives nothing.
std::optional<M_ItemType> GiftKind(ActivityRewardType type, bool isRow) {
    switch (type) {
        case ActivityRewardType::PreItemCol: return isRow ? M_ItemType::FourMarch_Row : M_ItemType::FourMarch_Column;
        case ActivityRewardType::PreItemCross: return M_ItemType::CrossMarch;
        case ActivityRewardType::PreItemFive: return M_ItemType::FiveMarch;
        default: return std::nullopt;
    }
}

}  // namespace

bool PreLevelItems::AreDue() {
    return Contains(M_GameData::State().m_PreItemUse, true) || M_GameData::GetIsHaveMapsActivtyEnergyReward();
}

void PreLevelItems::PreItemsIn() {
    _havePreItem = true;
    StartRoutine(_PreItemsIn());
}

Routine PreLevelItems::_PreItemsIn() {
    M_GamePlay& board = owner();
    board.finder().targets.refreshNormalItemList(M_ItemColor::Color_Null);
    for (int booster = 1; booster <= SizeOf(kBoosters); ++booster) {
        // `m_PreItemUse` is read from index 1 and `kBoosters` from 0, so booster 2 is
        // `CrossMarch`.
        if (!M_GameData::State().m_PreItemUse[booster]) continue;
        const std::optional<Cell> cell = board.finder().targets.FindANormalItem(true);
        if (!cell) continue;
        co_await NextFrame();
        BeginPreFlyItem(kBoosters[booster - 1], *cell, booster);
    }
    // The last flight starts just before this wait and takes at most 0.3 + 0.6 = 0.9 seconds for
    // booster 3, so the pieces are due to land before the board changes state.
    co_await Seconds(kFlyInSeconds);

    _havePreItem = false;
    // Without a reward, a new level or a menu to offer the gifts, play starts here and does not
    // depend on `OfferGiftEnd`.
    if (M_GameData::GetIsHaveMapsActivtyEnergyReward() && M_GameData::IsNewLevel() && LevelMenu::Instance) {
        board.ChangeState(M_GameState::waitToOfferGift);
        LevelMenu::Instance->OfferActiveGifts();
    } else {
        board.ChangeState(M_GameState::waitToPlay);
        board.waitTime = 0;
    }
}

void PreLevelItems::BeginPreFlyItem(M_ItemType kind, Cell cell, int index) {
    const float seconds = Random::Range(0.4f, 0.6f);
    const float size = Random::Looks().Range(5.5f, 7.5f);
    const float delay = 0.1f * static_cast<float>(index);
    const float scatter = Random::Looks().Range(0.0f, 200.0f);

    const Ref<Object> flier = MakeColouredPiece(kind, owner().ItemPool[cell]->m_Color)->object();
    flier->SetOrder(kFlyingOrder);
    // Odd boosters start at a negative x and even ones at a positive x: with a scatter of 100,
    // booster 1 starts at (-1300, -1800) and booster 2 at (1300, -1800).
    flier->SetLocalPosition(Vec2((index % 2 == 1 ? -1.0f : 1.0f) * (scatter + 1200), scatter - 1900));
    const Ref<Object> trail = PoolMaster::SpawnItem(PoolType::fx_yuanjian_fly, flier->position());
    PoolMaster::SetFollowTarget(trail, flier);
    // The trail outlasts the flight by 0.2 seconds, so it does not vanish before the piece lands.
    PoolMaster::DespawnAfter(trail, delay + seconds + 0.2f);
    for (Ref<Object> shrinking : {flier, trail}) {
        shrinking->SetScale(size);
        tween::Scale(shrinking, 1.0f, seconds).SetDelay(delay).SetEase(Ease::InCubic);
    }
    tween::LocalMove(flier, IndexToPixel(cell), seconds)
        .SetDelay(delay)
        .SetEase(Ease::OutCubic)
        .OnComplete(this, [this, flier, kind, cell] {
            Destroy(flier);
            _havePreItem = false;
            ReplacePiece(kind, cell);
        });
}

void PreLevelItems::ReplacePiece(M_ItemType kind, Cell cell) {
    M_GamePlay& board = owner();
    // The old piece is fetched before the cell gets its new one: its colour is passed on, and it
    // is then removed by this reference.
    const Ref<ItemManager> old = board.ItemPool[cell];
    board.builder.CreateColouredPiece(kind, old->m_Color, cell, 0, true, true);
    board.effects().removal.removeItem(old, cell);
    PoolMaster::SpawnItem(PoolType::fx_yuanjian_yan, WorldPosition(cell));
}

void PreLevelItems::SetActivityPreItem(ActivityRewardType type, Cell cell, int colourIndex, bool isRow) {
    M_GamePlay& board = owner();
    if (type == ActivityRewardType::Step) board.level().moves.AddSteps(kGiftMoves);
    // `Step` has no kind, so it adds its moves above and leaves the cell alone.
    if (const std::optional<M_ItemType> kind = GiftKind(type, isRow)) {
        const Ref<ItemManager> old = board.ItemPool[cell];
        MultyExPlosionEffect::Play("YZ_RC", WorldPosition(cell));
        board.builder.CreateColouredPiece(*kind, As<M_ItemColor>(colourIndex + 1), cell, 0, true, true);
        // The old piece goes 0.2 seconds after the new one is made, so the callback holds on to it
        // instead of looking the cell up again.
        delayCall(old, kGiftSeconds, [old, cell] { MoveEffectManager::Instance->removal.removeItem(old, cell); });
    }
    OfferGiftEnd();
}

void PreLevelItems::OfferGiftEnd() {
    delayCall(this, kGiftSeconds, [this] {
        M_GamePlay& board = owner();
        // Every gift schedules this call, so several can be pending. The first to run leaves
        // `waitToOfferGift`, and the later ones stop here.
        if (board.m_gameState() != M_GameState::waitToOfferGift) return;
        board.ChangeState(M_GameState::waitToPlay);
        board.waitTime = 0;
        board.endOfTurn.guideDelay = 0;
    });
}

}  // namespace quintaro
