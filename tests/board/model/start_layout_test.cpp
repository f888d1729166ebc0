/*
 * Fills cells with random colours so that no three in a line are equal, and checks what happens
 * when a cell has no colour left. SetItemIndex writes into the caller's grid and returns false
 * when it gets stuck.
 */
#include "board/model/start_layout.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "support/game.h"

namespace quintaro {
namespace {

constexpr ItemRateTable kTwoColours{50, 50};

TEST(StartLayout, LeavesNoLineEvenWithTwoColours) {
    const Game game;
    const std::vector<Cell> cells = CellsOfRectangle({0, 0}, 6, 6);
    Grid<int> colours(kBoardSize, kBoardSize, 0);
    StartLayout layout(colours, kTwoColours);
    int attempts = 0;
    while (!layout.SetItemIndex(cells)) ASSERT_LT(++attempts, 5000);

    for (Cell cell : cells) {
        EXPECT_TRUE(colours[cell] == 1 || colours[cell] == 2);
        // Looking right and up from every cell covers each line of three once; cells beyond the
        // square hold 0 and match nothing.
        for (Cell step : {Cell{1, 0}, Cell{0, 1}}) {
            EXPECT_FALSE(colours[cell + step] == colours[cell] && colours[cell + step * 2] == colours[cell]);
        }
    }
}

TEST(StartLayout, RecoloursAnEarlierCellWhenEveryColourMakesALine) {
    const Game game;
    // Several seeds, so that the first cell is likely to start with either colour. With 1 there,
    // (2, 0) has no choice left: 1 completes the row and 2 the column.
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        Grid<int> colours(kBoardSize, kBoardSize, 0);
        colours[{0, 0}] = 1;
        colours[{2, 1}] = colours[{2, 2}] = 2;
        ASSERT_TRUE(StartLayout(colours, kTwoColours).SetItemIndex({{1, 0}, {2, 0}}));
        EXPECT_EQ((colours[{1, 0}]), 2);
        EXPECT_EQ((colours[{2, 0}]), 1);
    }
}

TEST(StartLayout, NeverRecoloursAPrePlacedPiece) {
    const Game game;
    Grid<int> colours(kBoardSize, kBoardSize, 0);
    colours[{0, 0}] = colours[{1, 0}] = 1;
    colours[{2, 1}] = colours[{2, 2}] = 2;
    // The same corner, but (1, 0) isn't among the cells to fill, so it may not be changed and the
    // call must fail.
    EXPECT_FALSE(StartLayout(colours, kTwoColours).SetItemIndex({{2, 0}}));
    EXPECT_EQ((colours[{1, 0}]), 1);
}

}  // namespace
}  // namespace quintaro
