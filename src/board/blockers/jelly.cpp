/*
 * Grows one new jelly beside an old one at the end of a turn, unless growth is already over for
 * that turn. RunEndOfTurn gathers the jellies in a random rotation, FindGrowth looks for a target
 * of one kind at a time, and CreateNewJelly places the piece and raises the goal. The flag
 * isAddJelly links these steps to the swap that allowed the growth.
 */
#include "board/blockers/jelly.h"

#include <optional>

#include "board/blockers/stone_manager.h"
#include "board/effects/board_access.h"
#include "board/effects/flight.h"
#include "board/model/board_builder.h"
#include "board/model/board_templates.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"

namespace quintaro {

namespace {

/// What a cell must hold for jelly to grow there, best first.
enum class JellyOrder { Normal, Empty, MultipleElimination };

constexpr int kFirstUpperRow = 5;

struct Growth {
    Cell cell;
    Forward way;
    /// It goes into the crowded half for want of another place, and does so without a sound.
    bool isLastResort = false;
};

// Each order accepts its own kind of cell only: an empty cell passes for Empty alone, and a normal
// piece for Normal alone. The square must be in its normal state and have nothing on top in either
// case.
bool bCanAddJelly(Cell cell, JellyOrder order) {
    const Ref<SquareManager> square = TheBoard().CheckGetSquare(cell);
    if (!square || square->SquareState != M_SquareState::Normal || square->SquareState_Top != M_SquareState::Normal)
        return false;
    const Ref<ItemManager> piece = TheBoard().ItemPool[cell];
    if (!piece) return order == JellyOrder::Empty;
    if (order == JellyOrder::Normal) return piece->ItemType == M_ItemType::Normal;
    return order == JellyOrder::MultipleElimination &&
           Between(piece->ItemType, M_ItemType::FiveMarch, M_ItemType::FourMarch_Column);
}

/// The first growth that `order` allows. With `avoidUpperHalf` one up there is taken only when there is no other.
std::optional<Growth> FindGrowth(const CellList& jellies, JellyOrder order, bool avoidUpperHalf) {
    std::optional<Growth> fallback;
    for (const Cell jelly : jellies) {
        // A jelly under Lock1 does not spread, though others may still grow around it.
        if (TheBoard().FloorPool[jelly]->SquareState_Top == M_SquareState::Lock1) continue;
        // The random start only turns the order of the ways. A start of 2 tries offsets 2, 3, 0
        // and 1 from Up, so each way is tried once.
        const int firstWay = Random::Range(0, 4);
        for (int turn = 0; turn < 4; ++turn) {
            const Forward way = Plus(Forward::Up, (firstWay + turn) % 4);
            const Growth growth{Towards(jelly, way), way};
            if (!bCanAddJelly(growth.cell, order)) continue;
            if (!avoidUpperHalf || growth.cell.y < kFirstUpperRow) return growth;
            // Only the first upper target is remembered, and the search goes on, as a later jelly
            // may still offer one in the lower rows.
            if (!fallback) fallback = Growth{growth.cell, way, true};
        }
    }
    return fallback;
}

Ref<ItemManager> CreateNewJelly(Growth growth) {
    M_GamePlay& board = TheBoard();
    // The old piece has to be fetched before Place puts the jelly on its cell. It is null when
    // jelly grows into an empty cell.
    const Ref<ItemManager> replaced = board.ItemPool[growth.cell];
    const Ref<ItemManager> jelly = board.builder.Place(Templates().m_Blocks.jelly, growth.cell);
    board.FloorPool[growth.cell]->setState_Upper(M_SquareState::Jelly);
    jelly->Get<StoneManager>()->SetJellyAnim(growth.way, replaced ? replaced->object() : nullptr);
    // Where the level has a jelly goal, each new jelly raises the number needed by one.
    if (const int slot = flight::SlotOf(Collections::Jelly)) UIHeadManager::Instance->goals.AddNeedCount(slot, 1);
    if (!growth.isLastResort) LevelSounds::PlayAudio(M_AudioName::Item_Jelly_Copy);
    return jelly;
}

}  // namespace

void JellyGrowth::RunEndOfTurn() {
    // Setting the flag first closes the turn, so a second run before the next swap does nothing,
    // even if no place was found.
    if (std::exchange(isAddJelly, true)) return;
    std::erase_if(Level_Jelly, [](Ref<ItemManager> jelly) { return !jelly; });
    CellList cells;
    for (const Ref<ItemManager> jelly : Level_Jelly) cells.push_back(jelly->cell);
    std::ranges::rotate(cells, cells.begin() + Random::Range(0, SizeOf(cells)));
    // Half is enough: with 2 of 4 jellies in row 5 or above, 4 >= 4 holds and the lower rows are
    // preferred.
    const bool isUpMore =
        2 * std::ranges::count_if(cells, [](Cell cell) { return cell.y >= kFirstUpperRow; }) >= SizeOf(cells);

    // The kind of target outranks its place. A normal piece in the upper rows is taken before an
    // empty cell further down, because the next order is tried only when this one finds nothing at
    // all.
    for (const JellyOrder order : {JellyOrder::Normal, JellyOrder::Empty, JellyOrder::MultipleElimination}) {
        if (const std::optional<Growth> growth = FindGrowth(cells, order, isUpMore))
            return Level_Jelly.push_back(CreateNewJelly(*growth));
    }
}

}  // namespace quintaro
