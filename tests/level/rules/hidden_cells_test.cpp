/*
 * Exercises what a level keeps hidden: keys and a sun beneath ice, and pending pieces, floors and
 * covers that join the board later. Layouts are tested directly on lists of cells, over several
 * seeds for the keys, while the goal and the reveal are tested through a played level.
 */
#include "level/rules/hidden_cells.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"
#include "level/rules/ice_finds.h"
#include "support/game.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(Keys, AllFindRoomWheneverTheIceHasIt) {
    struct Case {
        int width, height, big, small;
    };
    const Game game;
    // The keys fill the ice exactly: a big one takes 6 cells and a small one 2, so 4 by 4 holds 6
    // + 5 * 2 = 16. One badly laid key would leave no room for another.
    for (const Case& fit : {Case{3, 2, 1, 0}, {2, 3, 1, 0}, {4, 1, 0, 2}, {6, 6, 6, 0}, {4, 4, 1, 5}, {9, 8, 0, 36}}) {
        const std::vector<Cell> ice = CellsOfRectangle({0, 1}, fit.width, fit.height);
        for (int seed = 0; seed < 5; ++seed) {
            Random::Seed(seed);
            std::set<Cell> covered;
            for (const KeyPlace& key : LayKeys(ice, fit.big, fit.small)) {
                covered.insert(key.cells.begin(), key.cells.end());
                const Cell span = key.cells.back() - key.cells.front();
                // A key at 0 or 180 degrees stands taller than wide; at any other angle it must
                // not.
                EXPECT_EQ(key.degrees == 0 || key.degrees == 180, span.y > span.x);
            }
            EXPECT_EQ(covered, std::set(ice.begin(), ice.end())) << fit.width << " by " << fit.height;
        }
    }
}

TEST(Keys, ThatCannotFitAreTakenOffTheGoal) {
    // Two cells of ice hold one small key, so the goal of 3 drops to 1, and the single match over
    // both cells ends the level.
    Play play(
        Level().Goal(Collections::Key_S, 3).Floor({0, 0}, Frozen1).Floor({1, 0}, Frozen1).Pieces({". . R", "R R ."}));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Collected(Collections::Key_S), 1);
    EXPECT_TRUE(play.level().isLevelEnd);
}

TEST(Sun, NeedsTwoByTwoCellsOfIce) {
    const Game game;
    // The lone cell and the extra one at {7, 6} don't matter; the answer is the lower left corner
    // of the square.
    EXPECT_EQ(FindSunPos({{0, 0}, {5, 5}, {6, 5}, {5, 6}, {6, 6}, {7, 6}}), (Cell{5, 5}));
    EXPECT_FALSE(FindSunPos(CellsOfRectangle({0, 0}, 9, 1)));
}

TEST(HiddenCells, JoinTheBoardWithAllTheirLayers) {
    Play play(Level()
                  .Goal(Collections::Cookie, 9)
                  .Pieces({"101 101 101 101 101 101", "138 101 103 315 318 101"})
                  .Floor({1, 1}, Pending_Frozen2)
                  .Floor({2, 1}, Pending_Frozen1)
                  .Cover({5, 0}, Pending_Lock2)
                  .Put({4, 1}, M_ItemType::CrossMarch, Num(Blue)));
    // Pending pieces stay off the board until PendingSpace brings them in, which takes time, hence
    // the waiting below.
    EXPECT_FALSE(play.Piece({4, 1}));
    play.level().hidden.PendingSpace();
    play.Wait(1);
    play.Settle();

    for (Cell cell : CellsOfRectangle({0, 0}, 2, 2)) EXPECT_EQ(play.Main(cell), Macaroon);
    EXPECT_EQ(play.Floor({1, 1}), Frozen2);
    EXPECT_EQ(play.Floor({2, 1}), Frozen1);
    EXPECT_EQ(play.Main({2, 0}), Block2);
    EXPECT_EQ(play.Piece({3, 0})->m_Color, Red);
    EXPECT_EQ(play.Piece({4, 0})->ItemType, M_ItemType::FiveMarch);
    EXPECT_EQ(play.Piece({4, 1})->ItemType, M_ItemType::CrossMarch);
    EXPECT_EQ(play.Cover({5, 0}), Lock2);
    EXPECT_TRUE(play.Piece({5, 0}));
}

}  // namespace
}  // namespace quintaro
