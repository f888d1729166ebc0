/*
 * Spreads jam over the floor when clears are decided. The hooks look for a source cell whose jam
 * carries on for the clear's colour and work out the cells it reaches. They then either lay jam at
 * once through ChangeJamSquareImp or leave marks, which Jam_OnRemoveItem turns into jam as pieces
 * go. The squares hold the code of the jam that lies on them, while spots_ holds each cell's view,
 * mark and laying number.
 */
#include "board/blockers/jam.h"

#include "board/blockers/jam_view.h"
#include "board/engine/board_boosters.h"
#include "board/engine/game_play.h"
#include "board/engine/piece_swap.h"
#include "board/model/piece.h"
#include "board/model/square.h"
#include "core/tasks/task_manager.h"
#include "engine/engine.h"
#include "level/rules/goals.h"

namespace quintaro {

namespace {

// Piece types above SquareMarch count as blockers. A cell without a piece holds none, so jam may
// be laid there.
bool HoldsBlocker(const M_GamePlay& board, Cell cell) {
    const Ref<ItemManager> piece = board.CheckGetItem(cell);
    return piece && piece->ItemType > M_ItemType::SquareMarch;
}

}  // namespace

// The floor code must be set before this call, because the view takes its kind from
// SquareState_Down. The first view also turns on m_hasJam, without which most hooks return at
// once.
void Jam::ShowJam(SquareManager& square) {
    Spot& spot = spots_[square.cell];
    if (spot.m_jam) return;
    m_hasJam = true;
    spot.m_jam = Instantiate(viewTemplate_, square.object())->Get<JamManager>();
    spot.m_jam->Init(square.cell, square.SquareState_Down);
    Jam_Collect(square.cell);
}

// Shapes depend on the neighbours, so they are set in a pass of their own. Jam on the level's map
// that has no view yet is counted here; when ShowJam reaches it later, Jam_Collect sees the flag
// and does not count it twice.
void Jam::Jam_OnAfterInitFloor() {
    for (Cell cell : kCellsByColumn) {
        if (spots_[cell].m_jam) {
            spots_[cell].m_jam->ChangeJamStatus(*this);
        } else if (IsJam(owner().level().map_Bottom[cell])) {
            Jam_Collect(cell);  // it lies in an area that has yet to open
        }
    }
}

void Jam::Jam_OnRefreshPendingSpaceStateWithJam(Cell revealed) {
    if (!spots_[revealed].m_jam) return;
    // Raising the number without stamping a cell means that no jam counts as new any more, so
    // earlier layings do not affect how later growth looks.
    ++m_jam_create_version;
    RefreshJamStatusAround(revealed);
}

void Jam::Jam_OnOrderExplosion(std::span<const Cell> group) {
    if (!m_hasJam) return;
    M_ItemColor colour = M_ItemColor::Color_Null;
    std::vector<Cell> seeds;
    for (Cell cell : group) {
        // The colour stays that of the last piece found, so a cell without a piece is tested with
        // the colour of the one before it in the group.
        if (const Ref<ItemManager> piece = owner().CheckGetItem(cell)) colour = piece->m_Color;
        if (CarriesOn(cell, colour)) seeds.push_back(cell);
    }
    if (seeds.empty()) return;
    // When seeds lie on different jams, the one under the last seed spreads. It has to be read
    // before the seeds are moved into the search.
    const M_SquareState jam = FloorAt(seeds.back());
    ChangeJamSquareImp(jam, SearchJam(std::move(seeds), group, jam));
}

void Jam::Jam_OnMultyExplosion(const ExplosionEntry& entry) {
    if (!m_hasJam) return;
    const Ref<ItemManager> special = owner().CheckGetItem(entry.cell);
    if (!special) return;
    // Only for codes above FiveFive does the piece at the start of the last swap count too: its
    // colour can carry the jam on when the colour of the piece on the entry's cell does not.
    const Ref<ItemManager> partner =
        entry.code > ExplosionCode::FiveFive ? owner().CheckGetItem(owner().swap.last.from) : nullptr;
    if (CarriesOn(entry.cell, special->m_Color) || (partner && CarriesOn(entry.cell, partner->m_Color))) {
        Spread(entry.cell, entry.code, entry.struck);
    }
}

void Jam::Jam_OnFiveMarchShine(Cell five, M_ItemColor colour, std::span<const Cell> cleared) {
    if (!m_hasJam) return;
    // If the cell of the five has no fitting jam, the end cell of the last swap is tried instead.
    // That one may not fit either, hence the second test.
    const Cell source = CarriesOn(five, colour) ? five : owner().swap.last.to;
    if (CarriesOn(source, colour)) ChangeJamSquareImp(FloorAt(source), cleared);
}

// If the two by two cells hold different jams, the last one visited wins. Marks go over the whole
// board, and each is laid only when the piece on its cell is removed.
void Jam::Jam_OnColorBombStart(Cell bomb) {
    if (!m_hasJam) return;
    std::optional<M_SquareState> jam;
    for (Cell cell : CellsOfRectangle(bomb, 2, 2)) {
        if (IsJam(FloorAt(cell))) jam = FloorAt(cell);
    }
    if (jam) Mark(*jam, kCellsByColumn);
}

void Jam::Jam_OnLaunchTool() {
    const BoardBoosters& boosters = owner().boosters;
    if (!m_hasJam || !boosters.m_toolTarget) return;
    const Cell target = boosters.m_toolTargetPos;
    if (owner().FloorPool[target]->SquareState != M_SquareState::Normal) return;
    if (!CarriesOn(target, boosters.m_toolTarget->m_Color)) return;

    // The broom lays its jam at once along row and column, whereas the cap only marks its cells
    // and leaves the laying to Jam_OnRemoveItem.
    if (boosters.m_tool_Type == M_Tool_Type::FlyBroom) Spread(target, ExplosionCode::LineLine, {});
    if (boosters.m_tool_Type == M_Tool_Type::MagicCap) Mark(FloorAt(target), boosters.m_toolDestryItem);
}

void Jam::Jam_OnRemoveItem(Cell cell) {
    // A mark is used only on bare floor, so a cell that got jam in the meantime is left alone.
    if (!m_hasJam || FloorAt(cell) != M_SquareState::Normal) return;
    if (IsJam(spots_[cell].markForJam)) ChangeJamSquareImp(spots_[cell].markForJam, {&cell, 1});
}

// A cell without a square gives false, and the walks in Reach rely on that to stop at the edge.
// Jam of another code also gives false, so one jam does not replace another.
bool Jam::CanChange2JamOrIsSame(Cell cell, M_SquareState jam) const {
    const Ref<SquareManager> square = owner().CheckGetSquare(cell);
    return square && square->SquareState == M_SquareState::Normal && !square->isPassLine &&
           !HoldsBlocker(owner(), cell) && IsAnyOf(square->SquareState_Down, M_SquareState::Normal, jam);
}

void Jam::ChangeJamSquareImp(M_SquareState jam, std::span<const Cell> cells) {
    std::vector<Cell> laid;
    for (Cell cell : cells) {
        if (!OnBoard(cell)) continue;
        // The mark goes even when the cell turns out unable to take jam, so it cannot take effect
        // at a later removal.
        spots_[cell].markForJam = M_SquareState::Empty;
        if (spots_[cell].m_jam || !CanChange2JamOrIsSame(cell, jam)) continue;
        owner().FloorPool[cell]->CreateJam(jam);
        // The stamp is one ahead because the counter rises only if something was laid. With the
        // counter at 4, the new cells get 5, then the counter becomes 5 and IsNewJam holds for
        // just these cells.
        spots_[cell].m_create_version = m_jam_create_version + 1;
        laid.push_back(cell);
    }
    if (laid.empty()) return;

    ++m_jam_create_version;
    // Every shape first: a jam grows out of the side on which its shape is joined.
    for (Cell cell : laid) RefreshJamStatusAround(cell);
    // CreateJam must have led to ShowJam for the cell by now, since the view is used here without
    // a test.
    for (Cell cell : laid) spots_[cell].m_jam->ChangeJamAnimation(*this);
}

bool Jam::IsSameJam(Cell cell, M_SquareState jam) const {
    return FloorAt(cell) == jam;
}

bool Jam::IsNewJam(Cell cell) const {
    return OnBoard(cell) && spots_[cell].m_create_version == m_jam_create_version;
}

M_SquareState Jam::FloorAt(Cell cell) const {
    const Ref<SquareManager> square = owner().CheckGetSquare(cell);
    return square ? square->SquareState_Down : M_SquareState::Empty;
}

// Plain jam fits every colour, and Color_Multy fits every jam. Otherwise the codes must agree: a
// colour numbered 3 is carried on by Jam + 3 but not by Jam + 2.
bool Jam::CarriesOn(Cell source, M_ItemColor colour) const {
    const M_SquareState floor = FloorAt(source);
    if (!IsJam(floor)) return false;
    return colour == M_ItemColor::Color_Multy ||
           IsAnyOf(floor, M_SquareState::Jam, Plus(M_SquareState::Jam, Num(colour)));
}

/// The seeds, and every cell of the area that jam can reach from them through cells that can take it.
std::vector<Cell> Jam::SearchJam(std::vector<Cell> seeds, std::span<const Cell> area, M_SquareState jam) const {
    // The list grows while it is walked, so it is read by index; an iterator would not survive the
    // growth. AddUnique keeps cells from being added again, which ends the loop.
    for (size_t i = 0; i < seeds.size(); ++i) {
        const Ref<SquareManager> square = owner().CheckGetSquare(seeds[i]);
        // Only a seed can fail here, as added cells have passed the stricter test below. Such a
        // seed stays in the result but passes nothing on.
        if (!square || square->SquareState > M_SquareState::Normal) continue;
        for (Cell next : Neighbours(seeds[i])) {
            if (Contains(area, next) && CanChange2JamOrIsSame(next, jam)) AddUnique(seeds, next);
        }
    }
    return seeds;
}

// Line codes walk outwards and stop at the first cell that cannot take the jam. From row 4 with a
// blocker in row 7, a column reaches rows 5 and 6 above and goes down to the edge or the next
// obstacle.
std::vector<Cell> Jam::Reach(Cell start, ExplosionCode code, std::span<const Cell> area, M_SquareState jam) const {
    std::vector<Cell> cells;
    const auto walk = [&](std::initializer_list<Forward> ways) {
        for (Forward way : ways) {
            for (Cell cell = Towards(start, way); CanChange2JamOrIsSame(cell, jam); cell = Towards(cell, way)) {
                cells.push_back(cell);
            }
        }
        return cells;
    };

    using enum Forward;
    switch (code) {
        case ExplosionCode::Column: return walk({Down, Up});
        case ExplosionCode::Row: return walk({Left, Right});
        case ExplosionCode::LineLine: return walk({Down, Up, Left, Right});
        case ExplosionCode::Cross: cells = CellsOfRectangle(start - Cell{1, 1}, 3, 3); break;
        default: break;
    }
    // These cells are only candidates. SearchJam keeps those joined to the start through cells
    // that can take the jam, so a cut-off part of the area stays bare.
    cells.insert(cells.end(), area.begin(), area.end());
    return SearchJam({start}, cells, jam);
}

void Jam::Spread(Cell start, ExplosionCode code, std::span<const Cell> area) {
    const M_SquareState jam = FloorAt(start);
    ChangeJamSquareImp(jam, Reach(start, code, area, jam));
}

void Jam::Mark(M_SquareState jam, std::span<const Cell> cells) {
    for (Cell cell : cells) {
        if (CanChange2JamOrIsSame(cell, jam)) spots_[cell].markForJam = jam;
    }
}

void Jam::Jam_Collect(Cell cell) {
    if (std::exchange(spots_[cell].m_jam_collect, true)) return;
    Goals& goals = owner().level().goals;
    // Slot 0 means that the level has no jam goal; the task is still told of the jam.
    if (const int slot = goals.SlotOf(Collections::Jam)) goals.AddCollection(slot, 1);
    LF_TaskManager::GetInstance().AddData(LF_TaskDataType::Collect_Jam);
}

void Jam::RefreshJamStatusAround(Cell cell) {
    // The diagonal cells are included because their inner corners depend on this cell too.
    for (Cell near : CellsOfRectangle(cell - Cell{1, 1}, 3, 3)) {
        if (OnBoard(near) && spots_[near].m_jam) spots_[near].m_jam->ChangeJamStatus(*this);
    }
}

}  // namespace quintaro
