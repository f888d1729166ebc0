/*
 * Counts removed pieces against groups of covered cells and uncovers a group when its need reaches
 * zero. `Load` keeps the settings, and `CreateExtendBlock` builds covers and counters from them.
 * Counting puts a finished area's index into `canOpenIndex`; `TryOpen` moves the indices to
 * `opening_` and starts `Open`, which plays the opening and releases the cells. Both lists index
 * `areas_`, so its order must not change during a level.
 */
#include "board/blockers/extension_areas.h"

#include "board/blockers/counted_pieces.h"
#include "board/blockers/extension_counter.h"
#include "board/blockers/extension_cover.h"
#include "board/effects/counter_flights.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "engine/engine.h"
#include "level/rules/hidden_cells.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

/// Covers lie just behind the things of their row.
constexpr float kCoverDepth = 0.5f;
constexpr float kCoverLiftsSeconds = 0.25f;
constexpr float kRevealDelay = 0.1f;
constexpr float kCounterLingers = 1;

}  // namespace

void ExtendAreas::Load(const LevelFile& level) {
    for (const ExtendAreaCfg& setting : level.extendAreas) {
        // Areas without cells are dropped, so an index into `areas_` can differ from the position
        // in the level's list.
        if (!setting.cells.empty()) areas_.push_back({setting, {}, nullptr});
    }
}

void ExtendAreas::CreateExtendBlock() {
    for (int index = 0; Area & area : areas_) {
        for (Cell cell : area.setting.cells) {
            const Ref<Object> cover = area.covers.emplace_back(Instantiate(coverTemplate_, object()));
            cover->SetLocalPosition(RestPosition(cell) + Vec3(0, 0, kCoverDepth));
            cover->Get<ExtendBlock>()->ChangeSprite(cell, area.setting, index);
        }
        area.extendBomb = Instantiate(counterTemplate_, object())->Get<ExtendBombManager>();
        area.extendBomb->object()->SetLocalPosition(RestPosition(area.setting.counter));
        area.extendBomb->Init(area.setting.needColour, area.setting.needNum);
        ++index;
    }
}

/// The first area that still needs the colour takes one piece.
Ref<ExtendBombManager> ExtendAreas::Count(M_ItemColor colour) {
    for (int index = 0; index < SizeOf(areas_); ++index) {
        const Ref<ExtendBombManager> counter = areas_[index].extendBomb;
        // Finished counters are passed over, so surplus goes to the next area of that colour: with
        // needs of 2 and 3, the third piece lowers the second area.
        if (areas_[index].setting.needColour != colour || !counter || counter->needCollectNum <= 0) continue;
        // Reached zero only once, as finished counters are skipped above, so an index is queued a
        // single time.
        if (--counter->needCollectNum == 0) canOpenIndex.push_back(index);
        return counter;
    }
    return nullptr;
}

Ref<ExtendBombManager> ExtendAreas::CountPiece(const ItemManager& piece) {
    return CountsForCounter(piece) ? Count(piece.m_Color) : nullptr;
}

void ExtendAreas::CountGroup(M_ItemColor colour, Cell centre, int size) {
    // Pieces are counted one by one because a group can finish one area and spill into another.
    // Those that no area needs are dropped.
    for (int i = 0; i < size; ++i) {
        const Ref<ExtendBombManager> counter = Count(colour);
        if (!counter) return;
        if (const Ref<ItemManager> standIn = StandInForCounter(colour, centre)) {
            owner().effects().counterFlights.CollectExtendItem(standIn, counter, true);
        } else {
            // No piece will fly to the counter, so its number is updated at once.
            counter->RefreshText();
        }
    }
}

bool ExtendAreas::TryOpen() {
    // The answer is also true while an earlier opening is still running, even if no further area
    // is ready.
    if (canOpenIndex.empty() && opening_.empty()) return false;
    owner().ChangeState(M_GameState::waitToOpenExtend);
    // The player may go on swapping during an opening; an area that this completes waits for the next check.
    if (opening_.empty()) {
        // Filled before the routine starts, which reads it; until cleared, it also keeps a second
        // `Open` from starting.
        opening_ = std::exchange(canOpenIndex, {});
        StartRoutine(Open());
    }
    return true;
}

// Lets the pieces in flight finish first, then bursts the counters, lifts the covers and releases
// the cells.
Routine ExtendAreas::Open() {
    while (std::ranges::any_of(flyItemToExtend, &Handle::entity)) co_await NextFrame();
    flyItemToExtend.clear();

    // All bursts start together before any is waited for, so several areas open side by side
    // rather than in turn.
    for (int index : opening_) areas_[index].extendBomb->Blast();
    for (int index : opening_) {
        const Area& area = areas_[index];
        while (!area.extendBomb->canDestory()) co_await NextFrame();
        for (Ref<Object> cover : area.covers) cover->Get<ExtendBlock>()->DestroySelf(kCoverLiftsSeconds);
        DestroyAfter(area.extendBomb->object(), kCounterLingers);
    }
    // The wait is shorter than the 0.25 seconds given to the covers, so the cells are released
    // while these are still going.
    co_await Seconds(kRevealDelay);

    owner().level().hidden.OpenExtendBlock();
    // Cleared only after `OpenExtendBlock`, which takes its cells from `CellsToOpen` and would
    // otherwise get none.
    opening_.clear();
    if (owner().m_gameState() == M_GameState::waitToOpenExtend) {
        owner().Change2WaitToCreateNew();
    } else {
        owner().m_guarded_code_for_create_new = true;  // a swap is under way, and must not be cut short
    }
}

std::vector<Cell> ExtendAreas::CellsToOpen() const {
    std::vector<Cell> cells;
    for (int index : opening_) std::ranges::copy(areas_[index].setting.cells, std::back_inserter(cells));
    return cells;
}

}  // namespace quintaro
