/*
 * Turns struck yellow flowers into fields of up to three by three cells and clears the fields
 * again. Strikes are only noted during the turn; RunEndOfTurn then removes each flower and lays a
 * field around the place where it now stands. What lies on the field's cells is hidden and
 * recorded, not destroyed. Strike takes petals off, and when a cell reports that it is done, the
 * whole field goes and the recorded pieces return.
 */
#include "board/blockers/grown_fields.h"

#include "board/blockers/coconut_fields.h"
#include "board/blockers/coconut_view.h"
#include "board/blockers/cross_walls.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/goal_flights.h"
#include "board/effects/move_effect_manager.h"
#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/effects/pool_master.h"
#include "engine/engine.h"
#include "level/rules/level_manager.h"

namespace quintaro {

namespace {

/// The cells around the centre in the order in which their flowers unfold and are released: a wave from the top right.
constexpr std::array<Cell, 9> indexOrder{
    {{1, 1}, {0, 1}, {1, 0}, {-1, 1}, {0, 0}, {1, -1}, {-1, 0}, {0, -1}, {-1, -1}}};

constexpr int kMostPetals = 4;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kFlowerInterval = 0.1f;
constexpr float kSproutEffectSeconds = 2;

/// Blockers that belong to something larger, which would reach under the field for them.
bool IsPartOfMore(M_SquareState code) {
    using enum M_SquareState;
    return IsAnyOf(code, ColorBomb, CookieDog, Macaroon, TataGum, Lamp) ||
           Between(code, Big_Col_IceBear, Small_Col_IceBear);
}

// Diagonal neighbours need the corner between them open, straight ones the edge they share. Meant
// for cells at most one step from the centre.
bool WallsLetThrough(Cell cell, Cell centre) {
    if (cell == centre) return true;
    const CrossWallBlockManager& walls = CrossWallBlockManager::Instance();
    const bool diagonal = cell.x != centre.x && cell.y != centre.y;
    return diagonal ? walls.CheckTwoItemsAngle(cell, centre) : walls.CheckTwoItemsCanSwap(cell, centre);
}

}  // namespace

bool GrownFields::IsStruck(Ref<ItemManager> flower) const {
    return std::ranges::any_of(yellowFlowerList, [&](const StruckFlower& struck) { return struck.flower == flower; });
}

void GrownFields::SetCocoFieldItem(Ref<ItemManager> flower, Cell cell, int slot) {
    yellowFlowerList.push_back({flower, cell, slot});
}

bool GrownFields::RunEndOfTurn() {
    // Grow works on a reference to the last entry, so the entry is removed only afterwards. The
    // flower struck last grows first.
    for (; !yellowFlowerList.empty(); yellowFlowerList.pop_back()) Grow(yellowFlowerList.back());
    return false;
}

void GrownFields::Grow(const StruckFlower& struck) {
    // Setting the cover again works the flags out anew, which lifts the block that held the flower in place.
    SquareManager& held = *owner().FloorPool[struck.cell];
    held.setState_Top(held.SquareState_Top);

    // A conveyor may have carried it on since the strike.
    if (!struck.flower || owner().CheckGetItem(struck.flower->cell) != struck.flower) return;
    // The field grows where the flower is now, while the block was lifted from the cell where it
    // was struck.
    const Cell centre = struck.flower->cell;

    StoneManager& view = *struck.flower->Get<StoneManager>();
    view.YellowFlowerShrink();
    if (struck.slot > 0) {
        owner().effects().flights.CollectItem(struck.flower, centre, 0, struck.slot, false);
    } else {
        view.ClearBlock();
    }
    // Has to come before the field is laid, or Cover would record the flower as a piece to bring
    // back later.
    owner().SetItemPoolNull(centre);
    const Ref<Object> sprout = PoolMaster::SpawnItem(PoolType::fx_chocolate_chuxian, WorldPosition(centre));
    PoolMaster::DespawnAfter(sprout, kSproutEffectSeconds);
    CreateCocoField(centre);
}

void GrownFields::CreateCocoField(Cell centre) {
    CocoFieldItem& field = m_CocoItemList.emplace_back();
    for (Cell offset : indexOrder) {
        const Cell cell = centre + offset;
        // Cells that fail are left out, so a field at a wall or at the board's edge is smaller
        // than nine.
        if (CheckToCreateCocoField(cell, centre) && WallsLetThrough(cell, centre)) field.OccupyPos.push_back(cell);
    }

    float unfoldDelay = kSpreadSeconds;
    // A second loop, because PlaceCell is given the complete list of the field's cells.
    for (Cell cell : field.OccupyPos) {
        // Notes the piece and the floor state as they are before the field takes the cell.
        Cover(field, cell);
        // Petals are drawn for each cell, so the cells of one field can differ.
        const Ref<SingleCocoManager> view = owner().cocoFields.PlaceCell(cell, field.OccupyPos, PetalCount());
        tween::Scale(view->object(), 0.0f, kSpreadSeconds).From();
        view->Unfold(unfoldDelay);
        // The first flower unfolds at 0.3 seconds, when the cells have spread, the next at 0.4,
        // then 0.5.
        unfoldDelay += kFlowerInterval;
    }
}

bool GrownFields::CheckToCreateCocoField(Cell cell, Cell centre) const {
    const Ref<SquareManager> square = owner().CheckGetSquare(cell);
    // Compares by the order of the enumeration: states listed after CocoField are not covered.
    if (!square || square->isEmpty || square->SquareState > M_SquareState::CocoField) return false;
    if (square->SquareState != M_SquareState::Normal) {
        // A blocker may be covered if it has no lock and is not part of a larger one.
        return !square->isLock && square->isBlocked && !IsPartOfMore(square->SquareState);
    }
    // A neighbouring flower that was struck too stays out, so that it can still grow a field of
    // its own.
    return !square->IsInLock() && (cell == centre || !IsStruck(owner().ItemPool[cell]));
}

void GrownFields::Cover(CocoFieldItem& field, Cell cell) {
    const Ref<ItemManager> piece = owner().ItemPool[cell];
    if (!piece) return;
    const Ref<Object> covered = piece->object();
    // Without its tag, neither the sweep for strays nor the steps at the end of a turn take notice of it.
    field.coveredItemList.push_back(
        {piece, cell, std::exchange(covered->tag, {}), owner().FloorPool[cell]->SquareState});
    if (piece->isDrop()) piece->DropKill();
    piece->SetEnabled(false);
    // Running tweens are stopped before the piece is put at rest, or they would go on moving it.
    // Uncover relies on this, as it restores neither scale nor position.
    tween::Kill(covered);
    covered->SetScale(1.0f);
    covered->SetLocalPosition(RestPosition(cell));
    covered->catchesPointer = false;
    covered->alpha = 0;
}

void GrownFields::Uncover(const CoveredItem& covered) {
    const Ref<ItemManager> piece = covered.coveredObj;
    // A piece that was destroyed under the field has nothing to bring back, and its floor state is
    // not restored.
    if (!piece) return;
    piece->object()->tag = covered.coveredTag;
    piece->object()->catchesPointer = true;
    piece->object()->alpha = 1;
    piece->SetEnabled(true);
    owner().ItemPool[covered.cell] = piece;
    owner().FloorPool[covered.cell]->setState_Upper(covered.squareState);
}

void GrownFields::Strike(Cell cell) {
    const auto field =
        std::ranges::find_if(m_CocoItemList, [cell](auto& each) { return Contains(each.OccupyPos, cell); });
    if (field == m_CocoItemList.end()) return;
    // One finished cell is enough to clear the whole field; until then the other cells only
    // shiver.
    if (!SingleCocoManager::At(cell)->DisappearOnePetal()) {
        for (Cell other : field->OccupyPos) {
            if (other != cell) SingleCocoManager::At(other)->Shiver();
        }
        return;
    }
    for (Cell part : field->OccupyPos) owner().cocoFields.RemoveCell(part);
    // Runs after all cells of the field are removed, since it writes the earlier floor states
    // back.
    for (const CoveredItem& covered : field->coveredItemList) Uncover(covered);
    // Moves the cell list out of the field, so nothing may read it afterwards; the record itself
    // is erased last.
    owner().cocoFields.Burst(cell, std::move(field->OccupyPos), kFlowerInterval);
    m_CocoItemList.erase(field);
}

/// Drawn by the level's weights; none without weights, or for a weight beyond the fourth.
int GrownFields::PetalCount() const {
    const std::vector<int>& weights = owner().level().yellowFlowerVals;
    // With weights 2, 3 and 5 the sum is 10. A draw of 4 becomes 2 after the first weight and -1
    // after the second, which gives 2 petals. A weight of 0 is not chosen.
    int64_t draw = Random::Range(0, static_cast<int>(std::reduce(weights.begin(), weights.end(), int64_t{0})));
    for (int i = 0; i < std::min(SizeOf(weights), kMostPetals); ++i) {
        if ((draw -= weights[i]) < 0) return i + 1;
    }
    return 0;
}

}  // namespace quintaro
