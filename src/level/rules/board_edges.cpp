/*
 * Decides which cells the board shows and lays the rim around them. createEdgeAndShadow can run
 * again when cells appear: it raises the top lines, then replaces the old pieces.
 */
#include "level/rules/board_edges.h"

#include "board/engine/game_play.h"
#include "board/model/geometry.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"

namespace quintaro {

bool BoardEdges::HasCell(Cell cell) const {
    // Corner points on the border ask about cells outside the map, which count as empty.
    const M_SquareState code = owner().map_Upper.ValueOr(cell, M_SquareState::Empty);
    return code != M_SquareState::Empty && (!IsHideId(code) || owner().isMod_Extend);
}

void BoardEdges::expandSquare() {
    for (Cell cell : kCellsByRow) {
        if (!HasCell(cell)) continue;
        // The lines only rise; a cell that goes away does not lower them.
        TopLine = std::max(TopLine, cell.y);
        owner().ColumnTopLine[cell.x] = std::max(owner().ColumnTopLine[cell.x], cell.y);
    }
}

void BoardEdges::createEdgeAndShadow() {
    expandSquare();
    for (Ref<Object> piece : std::exchange(pieces_, {})) Destroy(piece);
    if (Vals::Inst()._testForTemp) return;

    // Each corner point gets the piece that fits the four cells around it: 1 above left, 2 above right, 4 below left
    // and 8 below right.
    for (Cell point : CellsOfRectangle({0, 0}, kLatticeSize, kLatticeSize)) {
        // At the lower left corner of a block only the cell above right is there, which gives 2;
        // along its lower side both upper cells give 3.
        const int mask = HasCell(point + Cell{-1, 0}) + 2 * HasCell(point) + 4 * HasCell(point + Cell{-1, -1}) +
                         8 * HasCell(point + Cell{0, -1});
        // With no cell around the point, or all four, no rim passes through it.
        if (mask == 0 || mask == 15) continue;
        const Template edge(fmt::format("LevelRes/Board/Edge{}", mask));
        pieces_.push_back(Instantiate(edge, owner().board().object()));
        // Whole indices are cell centres, so half a cell less is the corner the point stands for.
        pieces_.back()->SetLocalPosition(IndexToPixel(ToVec2(point) - 0.5f));
    }
}

}  // namespace quintaro
