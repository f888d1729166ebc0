/*
 * Brings hidden cells into play and lays keys under ice. Both `PendingSpace` and `OpenExtendBlock`
 * go through `Release`, which first places the waiting pre-placed pieces and then, cell by cell,
 * turns the codes into real ones and creates what they stand for. Released ice collects in the
 * level's `m_IcePoses`, from which `CreateKeys` picks its places, so cells must be released before
 * their keys are laid. `PlaceSunAndKeys` empties that list, which leaves the later keys only ice
 * uncovered since.
 */
#include "level/rules/hidden_cells.h"

#include "board/blockers/bones.h"
#include "board/blockers/cloud_cover.h"
#include "board/blockers/extension_areas.h"
#include "board/blockers/gold_keys.h"
#include "board/blockers/jam.h"
#include "board/model/board_builder.h"
#include "board/model/square.h"
#include "core/sound/level_sounds.h"
#include "engine/engine.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "level/rules/board_edges.h"
#include "level/rules/drop_rates.h"
#include "level/rules/goals.h"
#include "level/rules/ice_finds.h"

namespace quintaro {
namespace {

using State = M_SquareState;

constexpr float kLongestEntranceDelay = 0.5f;

// `SlotOf` gives 0 for a kind without a goal, so the larger number is the slot of whichever key
// goal exists, or 0 when there is none.
int KeySlot(const LevelManager& level) {
    return std::max(level.goals.SlotOf(Collections::Key_B), level.goals.SlotOf(Collections::Key_S));
}

void RefillAtOnce(M_GamePlay& board) {
    board.Change2WaitToCreateNew();
    board.waitTime = 0;
}

/// The piece that a released code stands for, where it comes in like a pre-placed one.
std::optional<PreLoadItem> ReleasedPiece(const LevelManager& level, State code, Cell cell) {
    using enum M_SquareState;
    constexpr State kFirstColour = Released(Pending_NormalG);
    // The draw gives 0 to 5 while coloured pieces are numbered from 1, hence the added 1.
    if (code == Normal) return PreLoadItem{M_ItemType::Normal, level.rates.RandomItemColor() + 1, cell};
    if (code == SpecialItem_P) return PreLoadItem{M_ItemType::Specail, Num(Collections::Specail_P), cell};
    if (code == Released(Pending_FiveMarch)) return PreLoadItem{M_ItemType::FiveMarch, 0, cell};
    if (Between(code, kFirstColour, Released(Pending_NormalO))) {
        // The first colour gives 1, and a code two further on gives 3.
        return PreLoadItem{M_ItemType::Normal, Num(code) - Num(kFirstColour) + 1, cell};
    }
    // For these ranges the code's own number serves as both the piece's type and its id, so
    // `M_SquareState` and `M_ItemType` must agree on them.
    if (Between(code, ColorBomb, Item_Hen) || Between(code, Big_Col_IceBear, GemBoxOpen) ||
        IsAnyOf(code, GopherBaseHole, GopherBaseCandy)) {
        return PreLoadItem{As<M_ItemType>(code), Num(code), cell};
    }
    return std::nullopt;
}

}  // namespace

void HiddenCells::PlaceSunAndKeys() {
    LevelManager& level = owner();
    // Ice that is still hidden is dropped here and comes back through `ReleaseCodes` when its cell
    // is released.
    std::erase_if(level.m_IcePoses,
                  [&](Cell cell) { return !level.edges.HasCell(cell) || IsHideId(level.map_Upper[cell]); });
    if (level.isModPending) level.board().cloudCover.CreateSun(FindSunPos(level.m_IcePoses).value_or(Cell{}));
    // The counts are zeroed as they are read, so the same keys cannot be laid twice.
    const bool allFit = CreateKeys(std::exchange(level.Key_B2, 0), std::exchange(level.Key_S2, 0));
    level.m_IcePoses.clear();
    // Lowering the goal may leave nothing to collect before play has begun, and such a level is
    // given up.
    if (!allFit && UIHeadManager::Instance->goals.IsTargetAllFull()) level.Abandon("its ice has no room for any key");
}

bool HiddenCells::CreateKeys(int big, int small) {
    LevelManager& level = owner();
    const std::vector<KeyPlace> keys = LayKeys(level.m_IcePoses, big, small);
    for (const KeyPlace& key : keys) level.board().goldKeys.CreateGoldKeys(key.isSmall, key.centre, key.degrees);

    // With two big keys and one small one wanted and two laid, 1 is missing: a need of 3 becomes
    // 2. The level and the display each hold the need, so both are lowered by the same amount.
    const int missing = big + small - SizeOf(keys);
    if (missing == 0) return true;
    Log::Warning("level {}: the ice has no room for {} of its keys, so the goal is lowered", level.MapCount, missing);
    if (const int slot = KeySlot(level); slot > 0) {
        level.needCounts[slot - 1] -= missing;
        UIHeadManager::Instance->goals.AddNeedCount(slot, -missing);
    }
    return false;
}

void HiddenCells::PendingSpace() {
    LevelManager& level = owner();
    if (std::exchange(isPendOver, true)) return;
    LevelSounds::PlayAudio(M_AudioName::Secret_Gift);
    if (Release({kCellsByColumn.begin(), kCellsByColumn.end()})) {
        level.edges.createEdgeAndShadow();
        // The sun rises whenever it is ready: this turn may be past its last refill and check.
        level.board().m_guarded_code_for_create_new = true;
        if (level.board().m_gameState() == M_GameState::playing) RefillAtOnce(level.board());
    }
    // Comes after `Release`, which has just added the uncovered ice to `m_IcePoses`.
    const bool allFit = CreateKeys(std::exchange(level.Key_B1, 0), std::exchange(level.Key_S1, 0));
    // The lowered goal may be met already, and only a collection notices that.
    if (!allFit && KeySlot(level) > 0) level.goals.AddCollection(KeySlot(level), 0);
}

void HiddenCells::PendDropItem() {
    M_GamePlay& board = owner().board();
    // The state is tested before the flag is set, so a call while the board is busy does not use
    // up the one chance.
    if (board.m_gameState() == M_GameState::playing && !std::exchange(isPendDropOver, true)) RefillAtOnce(board);
}

void HiddenCells::OpenExtendBlock() {
    M_GamePlay& board = owner().board();
    if (Release(board.extendAreas.CellsToOpen())) board.bones.RefreshBoneItemsSprite();
}

bool HiddenCells::IsHidden(Cell cell) const {
    return IsHideId(owner().board().FloorPool[cell]->SquareState);
}

bool HiddenCells::Release(const std::vector<Cell>& cells) {
    // Has to be asked before anything is released, because releasing a cell changes the very state
    // that `IsHidden` reads.
    const bool anyHidden = std::ranges::any_of(cells, [this](Cell cell) { return IsHidden(cell); });
    for (const PreLoadItem& item : m_PreloadPendingItems) {
        if (!Contains(cells, item.cell)) continue;
        // A bone lies under its cells, which still need their own content.
        if (!Between(item.kind, M_ItemType::Bone2_Row, M_ItemType::Bone8_Col)) {
            // Releasing the whole footprint here keeps the loop below from making a second content
            // in cells that the piece covers.
            for (Cell cell : Footprint(As<State>(item.kind), item.cell)) {
                if (IsHidden(cell)) RefreshPendingSpaceState(cell);
            }
        }
        owner().board().builder.CreateAnItemInStart(item, Random::Range(0.0f, kLongestEntranceDelay), true);
    }
    // Items whose cells are not in this batch stay and wait for a later release.
    std::erase_if(m_PreloadPendingItems, [&](const PreLoadItem& item) { return Contains(cells, item.cell); });

    // By columns, so that a large blocker's corner comes before the cells it covers.
    for (Cell cell : kCellsByColumn) {
        // Hiddenness is asked again for each cell, since the pre-placed pieces above may have
        // released it already.
        if (!Contains(cells, cell) || !IsHidden(cell)) continue;
        RefreshPendingSpaceState(cell);
        tryCreatePendingItem(cell);
    }
    return anyHidden;
}

// Converts the codes on all three layers and updates what the level derives from them. The flags
// are only ever switched on here, and ice is added once even if a cell comes by twice, as one
// under a large blocker can.
void HiddenCells::ReleaseCodes(Cell cell) {
    LevelManager& level = owner();
    for (auto* layer : {&level.map_Upper, &level.map_Bottom, &level.map_Top}) (*layer)[cell] = Released((*layer)[cell]);
    level.isMod_MagicGrass |= level.map_Bottom[cell] == State::MagicGrass;
    level.isMod_Scorched |= level.map_Bottom[cell] == State::ScorchedPlace;
    if (IsIce(level.map_Bottom[cell])) AddUnique(level.m_IcePoses, cell);
}

void HiddenCells::RefreshPendingSpaceState(Cell cell) {
    LevelManager& level = owner();
    const State code = Released(level.map_Upper[cell]);
    const bool isBone = Between(code, State::Bone2_Row, State::Bone8_Col);
    // The other cells of a bone keep their hidden codes until their own turn, as each has content
    // of its own. For anything else the footprint is converted together.
    for (Cell covered : isBone ? std::vector{cell} : Footprint(code, cell)) ReleaseCodes(covered);
    // Reads the bottom and top layers from the maps, so `ReleaseCodes` must have run for this cell
    // first.
    level.board().FloorPool[cell]->setState(code, level.map_Bottom[cell], level.map_Top[cell]);
    if (IsJam(level.map_Bottom[cell])) level.board().jam.Jam_OnRefreshPendingSpaceStateWithJam(cell);
}

// Expects `RefreshPendingSpaceState` to have run on the cell, as it reads the real code and the
// square's new state. Exactly one of three ways is taken: a random piece under a lock, the piece
// that the code names, or a blocker for the square.
void HiddenCells::tryCreatePendingItem(Cell cell) {
    LevelManager& level = owner();
    BoardBuilder& builder = level.board().builder;
    const SquareManager& square = *level.board().FloorPool[cell];
    const State code = level.map_Upper[cell];
    const bool isCollectable = IsAnyOf(code, State::SpecialItem_P, State::CookieClown);
    // Nothing can fall in under a lock, so it comes with a piece, unless a blocker or a goal holds the cell.
    if (square.IsInLock() && !isCollectable && (square.SquareState == State::Normal || IsLock(square.SquareState))) {
        builder.CreateANewItemInStart(level.rates.RandomItem(), cell, 0, false, true);
    } else if (const std::optional<PreLoadItem> piece = ReleasedPiece(level, code, cell)) {
        builder.CreateAnItemInStart(*piece, 0, true, true);
    } else {
        builder.TryCreateASquareItem(code, cell, false);
    }
}

}  // namespace quintaro
