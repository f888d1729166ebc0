/*
 * Draws colours cell by cell and repairs a line as soon as it appears, first with another colour
 * for the cell, then by recolouring a neighbour too. The first cell beyond repair ends the pass.
 */
#include "board/model/start_layout.h"

#include <algorithm>

#include "level/rules/rate_table.h"

namespace quintaro {

bool StartLayout::SetItemIndex(const std::vector<Cell>& cells) {
    for (Cell cell : cells) isFree_[cell] = true;
    return std::ranges::all_of(cells, [this](Cell cell) {
        colours_[cell] = DrawRateIndex(rates_) + 1;
        return checkItemIndex(cell);
    });
}

bool StartLayout::CheckIsItemMarch(Cell cell) const {
    const auto alike = [&](Cell step) {
        int count = 0;
        while (colours_.ValueOr(cell + step * (count + 1), -1) == colours_[cell]) ++count;
        return count;
    };
    // The cell itself is not counted: one alike on either side gives 1 + 1 = 2, a line of three.
    return alike({-1, 0}) + alike({1, 0}) >= 2 || alike({0, -1}) + alike({0, 1}) >= 2;
}

bool StartLayout::checkItemIndex(Cell cell) {
    std::vector<int> tried;
    while (CheckIsItemMarch(cell)) {
        tried.push_back(colours_[cell]);
        const int next = FirstUntriedColour(rates_, tried);
        if (next == kNoColourLeft) return RecolourNeighbour(cell, tried);
        colours_[cell] = next;
    }
    return true;
}

bool StartLayout::RecolourNeighbour(Cell cell, const std::vector<int>& colours) {
    constexpr Cell kEarlierCells[] = {{-1, 0}, {0, -1}, {-2, 0}, {0, -2}};
    // Each of these colours puts the cell in a line, so a neighbour that shares the colour has to
    // change.
    for (int own : colours) {
        colours_[cell] = own;
        for (Cell step : kEarlierCells) {
            const Cell neighbour = cell + step;
            if (!isFree_.ValueOr(neighbour) || colours_[neighbour] != own) continue;
            for (int other : colours) {
                colours_[neighbour] = other;
                if (!CheckIsItemMarch(neighbour) && !CheckIsItemMarch(cell)) return true;
            }
            // No colour fitted, so the neighbour gets its own back before the next is tried.
            colours_[neighbour] = own;
        }
    }
    return false;
}

}  // namespace quintaro
