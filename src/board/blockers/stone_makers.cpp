/*
 * Pushes new stones into lines of cells at the end of a turn. RunEndOfTurn drops spent makers,
 * lets Scan measure the lines, and starts CreateStone if there is anything to replace. That
 * routine serves the makers one after another: MakeRoom clears and packs the line, then SendStone
 * fills it from the far end towards the maker. Pieces are booked in ItemPool before their pictures
 * arrive, and SecondsFor keeps the delayed pictures in step. Load has to come before Place, and
 * Place before the first RunEndOfTurn, since it sets the Manager that the later steps use.
 */
#include "board/blockers/stone_makers.h"

#include "board/blockers/layer_hits.h"
#include "board/blockers/stone_maker_view.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/move_effect_manager.h"
#include "board/effects/piece_motions.h"
#include "board/engine/game_play.h"
#include "board/engine/piece_removal.h"
#include "board/engine/refill.h"
#include "board/model/board_builder.h"
#include "board/model/board_templates.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/levels/level_file.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"

namespace quintaro {

namespace {

const Curve Curve_StoneMake_ItemIn_Scale{Ease::OutBack};
/// How long a new stone takes to fade in and to grow, in cells travelled.
constexpr float kFadeInCells = 0.8f;
constexpr float kGrowCells = 1.2f;

// StoneMakeSpeed is multiplied by the distance, so it acts as seconds per cell and a larger value
// is slower. The clamp matters where lines cross: a shared cell adds to the depth of both makers
// but to the count of one, so the delays worked out from the two can fall below zero.
float SecondsFor(float cells) {
    return Vals::Inst().StoneMakeSpeed * std::max(cells, 0.0f);
}

/// A block takes only its code along; any other piece also its cover and, but for a machine or plain jam, its floor.
void CarryLayers(const SquareManager& from, SquareManager& to) {
    using enum M_SquareState;
    if (IsBlock(from.SquareState)) return to.setState_Upper(from.SquareState);
    const bool floorStays = IsAnyOf(from.SquareState_Down, Pudding_Mechine, Jam);
    to.setState_Upper(from.SquareState);
    if (!floorStays) to.setState_Bottom(from.SquareState_Down);
    to.setState_Top(from.SquareState_Top);
}

}  // namespace

void StoneMakers::Load(const LevelFile& level) {
    for (const StoneMakerCfg& setting : level.stoneMakers) Level_StoneMachineInfos.emplace_back().setting = setting;
}

void StoneMakers::Place() {
    for (StoneMakerInfo& maker : Level_StoneMachineInfos) {
        maker.Manager = Instantiate(makerTemplate_, object())->Get<StoneMakerManager>();
        maker.Manager->initMaker(maker.CellAt(-1), maker.setting.forward);
    }
}

// The assignment inside the return both puts the maker to rest and answers true. Where two lines
// share the cell, the first maker in the list is the one that rests.
bool StoneMakers::IsPosGenerateByStoneMaker(Cell cell) {
    for (StoneMakerInfo& maker : Level_StoneMachineInfos) {
        if (Contains(maker.filled, cell)) return maker.isResting = true;
    }
    return false;
}

void StoneMakers::OnSwap() {
    for (StoneMakerInfo& maker : Level_StoneMachineInfos) maker.isResting = false;
}

bool StoneMakers::RunEndOfTurn() {
    if (owner().isPrepareHarvest) return false;
    std::erase_if(Level_StoneMachineInfos, [this](const StoneMakerInfo& maker) {
        const bool spent = CheckStoneMechineCanDisppear(maker);
        if (spent) maker.Manager->Vanish();
        return spent;
    });

    // Shared by the scans of this turn, so the order of the makers decides which of them counts a
    // crossing cell.
    std::vector<Cell> counted;
    for (StoneMakerInfo& maker : Level_StoneMachineInfos) Scan(maker, counted);
    if (counted.empty()) return false;
    // The state changes before the routine starts; CreateStone moves it on when the last stone is
    // out.
    owner().ChangeState(M_GameState::waitToCreateStones);
    StartRoutine(CreateStone());
    return true;
}

bool StoneMakers::CheckStoneMechineCanDisppear(const StoneMakerInfo& maker) const {
    // A maker whose line has not yet been worked on is kept, even if the line holds no block.
    if (maker.filled.empty()) return false;
    for (int index = 0; OnBoard(maker.CellAt(index)); ++index) {
        if (IsBlock(owner().FloorPool[maker.CellAt(index)]->SquareState)) return false;
    }
    return true;
}

/// Counts the cells of the line that a stone can replace. A cell that two lines share counts for the first only.
void StoneMakers::Scan(StoneMakerInfo& maker, std::vector<Cell>& counted) const {
    maker._productCount = 0;
    if (maker.isResting) return;
    for (int index = 0; OnBoard(maker.CellAt(index)); ++index) {
        const Cell cell = maker.CellAt(index);
        const SquareManager& square = *owner().FloorPool[cell];
        if (IsSquareCanCreateStone(cell)) {
            // AddUnique answers whether the cell was new, which adds one or nothing. The depth
            // below grows either way, as it also does past blocks and movable pieces that will be
            // pushed along.
            maker._productCount += AddUnique(counted, cell);
        } else if (!square.CanMove && !IsBlock(square.SquareState)) {
            // A fixed obstacle ends the line. MakeDeepth keeps its older value if this happens at
            // index 0, but the count is then zero and CreateStone skips the maker.
            return;
        }
        maker.MakeDeepth = index;
    }
}

bool StoneMakers::IsSquareCanCreateStone(Cell cell) const {
    using enum M_SquareState;
    const SquareManager& square = *owner().FloorPool[cell];
    const Ref<ItemManager> piece = owner().ItemPool[cell];
    // An empty cell counts as replaceable, just like one with an ordinary piece.
    return !square.IsInLock() && IsAnyOf(square.SquareState, Normal, PearlShell, Jelly) &&
           (!piece || piece->ItemType == M_ItemType::Normal);
}

Routine StoneMakers::CreateStone() {
    bool hasDrop = false;
    for (StoneMakerInfo& maker : Level_StoneMachineInfos) {
        if (maker._productCount == 0) continue;
        hasDrop |= MakeRoom(maker);
        // A crossing maker may have changed the line since the check; the room that is left is what counts.
        for (; maker.MakeDeepth >= 0; --maker.MakeDeepth) {
            maker.Manager->DoMake();
            SendStone(maker);
            // One cell's time between stones makes them arrive together. With MakeDeepth 3, they
            // start at steps 0, 1, 2 and 3 and travel 4, 3, 2 and 1 cells, so all are in place at
            // step 4, when the loop ends.
            co_await Seconds(SecondsFor(1));
            maker.Manager->EndEffect();
        }
    }
    co_await NextFrame();
    owner().ChangeState(hasDrop ? M_GameState::waitToCreateNew : M_GameState::waitToCheck);
}

/// Crushes the ordinary pieces of the line and packs everything else at its far end, each as the stones reach it.
/// Leaves `MakeDeepth` at the last cell that is free; true when a collectable was pushed off the board.
bool StoneMakers::MakeRoom(StoneMakerInfo& maker) {
    bool hasDrop = false;
    for (int index = maker.MakeDeepth; index >= 0; --index) {
        const Cell cell = maker.CellAt(index);
        AddUnique(maker.filled, cell);
        if (!owner().ItemPool[cell]) continue;
        if (IsSquareCanCreateStone(cell)) {
            Crush(cell, SecondsFor(static_cast<float>(index + maker._productCount - maker.MakeDeepth - 1)));
            continue;
        }
        if (index < maker.MakeDeepth) hasDrop |= Push(maker, index);
        // The packed piece takes up this slot, moved or not, so the next one stops a cell nearer
        // to the maker.
        --maker.MakeDeepth;
    }
    return hasDrop;
}

void StoneMakers::Crush(Cell cell, float delay) {
    // The pool entry is emptied now, although the piece is removed after the delay; Push and
    // SendStone need the cell free at once.
    const Ref<ItemManager> piece = std::exchange(owner().ItemPool[cell], nullptr);
    delayCall(this, delay, [this, piece, cell] {
        if (piece) owner().effects().removal.removeItem(piece, cell);
        owner().effects().layerHits.checkSquare(cell);
    });
}

bool StoneMakers::Push(const StoneMakerInfo& maker, int index) {
    M_GamePlay& board = owner();
    const Cell from = maker.CellAt(index);
    const Cell to = maker.CellAt(maker.MakeDeepth);
    const Ref<ItemManager> piece = board.ItemPool[to] = std::exchange(board.ItemPool[from], nullptr);
    piece->cell = to;
    if (piece->isDrop()) piece->DropKill();
    // The old cell keeps its codes here; a later push or the stone sent to it overwrites the upper
    // one.
    CarryLayers(*board.FloorPool[from], *board.FloorPool[to]);

    const auto distance = static_cast<float>(maker.MakeDeepth - index);
    const float seconds = SecondsFor(distance);
    // The piece waits until the first stone is next to it. With a count of 3 and a distance of 2
    // it starts after 1 step and arrives after 3, together with that stone.
    const float delay = SecondsFor(static_cast<float>(maker._productCount) - distance);
    delayCall(piece, delay, [&motions = board.effects().motions, piece, from, to, seconds] {
        motions.CompressedMove(piece->object(), RestPosition(to), from.x == to.x, seconds);
    });
    return board.refill.CheckSpecial(piece, to, delay + seconds);
}

// The stone is built and booked in its final cell at once, with the same code given to the view
// and to the square. The tweens run `From` the maker's cell, so only the picture travels:
// MakeDeepth + 1 cells, as it starts at index -1.
void StoneMakers::SendStone(const StoneMakerInfo& maker) {
    const Cell target = maker.CellAt(maker.MakeDeepth);
    const Ref<ItemManager> stone = owner().builder.Place(Templates().m_Blocks.block, target);
    stone->Get<StoneManager>()->SetStone(maker.setting.StoneType);
    owner().FloorPool[target]->setState_Upper(maker.setting.StoneType);

    const Ref<Object> moving = stone->object();
    tween::LocalMove(moving, IndexToPixel(maker.CellAt(-1)), SecondsFor(static_cast<float>(maker.MakeDeepth + 1)))
        .From()
        .SetEase(Ease::Linear);
    tween::FadeGroup(moving, 0, SecondsFor(kFadeInCells)).From().SetEase(Ease::Linear);
    tween::Scale(moving, 0.0f, SecondsFor(kGrowCells)).From().SetEase(Curve_StoneMake_ItemIn_Scale);
}

}  // namespace quintaro
