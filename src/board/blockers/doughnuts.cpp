/*
 * Colours doughnuts and removes them as hits arrive. For direct hits, `Doughnut_CheckMarkPreproc`
 * records the current `OperateStep`, and `Doughnut_PreprocClean` strikes the listed doughnuts if
 * the step is still the same. It then marks each one, so that a later strike on its own cell in
 * that step is not counted again. `tryCleanDoughnutImp` decides whether a hit is ignored, gives
 * colour or collects.
 */
#include "board/blockers/doughnuts.h"

#include "board/blockers/push_rockets.h"
#include "board/blockers/stone_manager.h"
#include "board/effects/arc_flights.h"
#include "board/effects/board_access.h"
#include "board/effects/flight.h"
#include "level/rules/drop_rates.h"
#include "level/rules/goals.h"

namespace quintaro {

namespace {

/// The cells that the glaze comes from: those of the clear if it has only that colour, else its centre.
CellList GlazeSources(M_ItemColor colour, Vec2 centre) {
    CellList cells;
    for (const CheckEntry& entry : TheEffects().strikes.m_curPreCheckPoses) {
        // One entry of another colour discards the cells gathered so far: three green entries give
        // three trails, but two green and a red give one.
        if (entry.colour != colour) return {NearestCell(centre)};
        cells.push_back(entry.cell);
    }
    // The list is never empty, because the arrival of the last trail is what starts the doughnut's
    // finishing animation.
    return cells.empty() ? CellList{NearestCell(centre)} : cells;
}

void Glaze(StoneManager& doughnut, M_ItemColor hit, Cell cell, Vec2 centre) {
    if (IsPieceColour(hit)) {
        doughnut.SetDoughnutColor(hit, false);
        doughnut.SetDoughnutAnim(GlazeSources(hit, centre));
    } else if (IsAnyOf(hit, M_ItemColor::Color_Doughnut, M_ItemColor::Color_Multy)) {
        // These hits bring no piece colour, so one is drawn. Piece colours start at 1, hence the
        // added 1.
        doughnut.SetDoughnutColor(As<M_ItemColor>(TheLevel().rates.RandomItemColor() + 1), false);
        doughnut.SetDoughnutAnim({cell + Cell{Random::Looks().Range(-1, 2), Random::Looks().Range(-1, 2)}});
    }
}

}  // namespace

void Doughnuts::Doughnut_CheckMarkPreproc(Ref<ItemManager> piece) {
    if (piece && piece->ItemType == M_ItemType::Doughnut) m_doughnut_preproc_step = TheBoard().OperateStep;
}

void Doughnuts::Doughnut_PreprocClean(const std::vector<CheckEntry>& entries) {
    if (TheBoard().OperateStep != m_doughnut_preproc_step) return;
    for (const CheckEntry& entry : entries) {
        const Ref<ItemManager> piece = TheBoard().CheckGetItem(entry.cell);
        if (entry.kind != M_ItemType::Doughnut || !piece || piece->ItemType != M_ItemType::Doughnut) continue;
        tryCleanDoughnutImp(piece, M_ItemColor::Color_Doughnut, true, entry.cell, ToVec2(entry.cell));
        // Marked after the strike, since `tryCleanDoughnutImp` would refuse a doughnut that
        // already carries this step.
        piece->Get<StoneManager>()->m_doughnut_preproc_mark = m_doughnut_preproc_step;
    }
}

void Doughnuts::tryCleanDoughnutImp(Ref<ItemManager> piece, M_ItemColor colour, bool isSelf, Cell cell, Vec2 centre) {
    M_GamePlay& board = TheBoard();
    const Ref<StoneManager> view = piece->Get<StoneManager>();
    const bool isDirect = colour == M_ItemColor::Color_Doughnut;
    // Read before `Glaze` changes the colour; otherwise the hit that colours a doughnut would also
    // collect it.
    const bool wasPlain = view->doughnutColor == M_ItemColor::Color_Doughnut;
    // A direct hit counts only on the doughnut's own cell. Any other must match the colour once
    // there is one: a green doughnut ignores a red clear.
    if (isDirect ? !isSelf : !wasPlain && colour != view->doughnutColor) return;
    if (isSelf && view->m_doughnut_preproc_mark == board.OperateStep) return;

    if (wasPlain) Glaze(*view, colour, cell, centre);
    // If a push rocket gives this cell a colour, a hit of that colour or a direct hit removes even
    // a doughnut that was plain until now.
    if (const std::optional<M_ItemColor> rocket = board.pushRockets.ColourAt(cell)) {
        if (!isDirect && colour != *rocket) return;
    } else if (wasPlain) {
        return;
    }

    if (const int slot = TheLevel().goals.checkCollectionColor(piece->m_Color); flight::StillWanted(slot)) {
        owner().arcFlights.CollectDoughnutItem(view, slot);
    } else {
        view->ClearBlock();
    }
    board.SetItemPoolNull(cell);
}

}  // namespace quintaro
