/*
 * Moves pieces by belt, door and item machine and checks where they end up. Belts advance when a
 * turn passes, so their tests call PassTurn and compare cells one step along. Doors and machines
 * act on falling pieces, so those tests clear cells in the bottom row and look at what the refill
 * brings.
 */
#include <gtest/gtest.h>

#include "board/blockers/item_machine_view.h"
#include "engine/engine.h"
#include "support/red_matches.h"

namespace quintaro {
namespace {

using enum M_SquareState;

// Belt codes differ for the first, last and inner cells, so a belt needs a length of at least 2 to
// get both ends. A length of 4 gives 1134, 1034, 1034, 1234.
Level WithBelt(Level level, int y, int length) {
    for (int x = 0; x < length; ++x) level.Mark("PASSLINE", {x, y}, x == 0 ? 1134 : x == length - 1 ? 1234 : 1034);
    return level;
}

// After one step the O from the last cell is back on (0, 0) with its lock, the red is on x 1 with
// its cookie, and the block is on x 2.
TEST(Conveyors, MovePiecesWithTheirLayersOnceASwapAndNotAfterABooster) {
    Play play(WithBelt(
        WithoutRed().Pieces({"R 3 . O"}).Cover({3, 0}, Lock2).Floor({0, 0}, Cookie1).Floor({2, 0}, Frozen1), 0, 4));
    play.PassTurn();
    EXPECT_EQ(play.Row(0, 2), "O R");
    EXPECT_EQ(play.Cover({0, 0}), Lock2);
    EXPECT_EQ(play.Cover({3, 0}), Normal);
    EXPECT_EQ(play.Main({2, 0}), Block2);
    EXPECT_EQ(play.Floor({1, 0}), Cookie1);
    EXPECT_EQ(play.Floor({2, 0}), Frozen1) << "ice stays where it is";
    EXPECT_EQ(FindBoardFault(), "");

    play.UseBooster(M_Tool_Type::Hammer, {8, 8});
    EXPECT_EQ(play.Row(0, 2), "O R");
}

TEST(Conveyors, CarryACollectableOffTheBoard) {
    Play play(WithoutRed()
                  .Goal(Collections::Specail_P, 2)
                  .Main({0, 1}, SpecialItem_P)
                  .Mark("PASSLINE", {0, 1}, 1112)
                  .Mark("PASSLINE", {0, 0}, 1212));
    play.PassTurn();
    EXPECT_EQ(play.Collected(Collections::Specail_P), 1);
}

// A dog stands on two cells side by side. Belts that would part them hold still, as for a coconut field.
TEST(Conveyors, CarryADogOnlyWhereBothItsCellsGoOnSideBySide) {
    {
        Play play(WithBelt(WithoutRed().Main({0, 0}, CookieDog), 0, 4));
        // The same object has to arrive, with its own cell updated, and not a copy in its place.
        const Ref<ItemManager> dog = play.Piece({0, 0});
        play.PassTurn();
        EXPECT_EQ(play.Piece({1, 0}), dog);
        EXPECT_EQ(dog->cell, (Cell{1, 0}));
        for (int x : {1, 2}) EXPECT_EQ(play.Main({x, 0}), CookieDog) << x;
        EXPECT_EQ(FindBoardFault(), "");
    }
    // Its right cell on a belt that runs up the last column.
    Play play(WithoutRed()
                  .Main({7, 0}, CookieDog)
                  .Pieces({"O"}, {8, 1})
                  .Mark("PASSLINE", {8, 1}, 1112)
                  .Mark("PASSLINE", {8, 0}, 1212));
    const Ref<ItemManager> dog = play.Piece({7, 0});
    play.PassTurn();
    EXPECT_EQ(play.Piece({7, 0}), dog);
    EXPECT_EQ(play.Main({8, 0}), CookieDog);
    // The O still on (8, 1) shows that the whole belt held still, not just the dog.
    EXPECT_EQ(play.Row(1, 9).back(), 'O');
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(Doors, SendWhatFallsIntoTheEntranceOutOfTheExit) {
    // The hole at (0, 3) cuts (0, 2) off from the pieces above, so only the door can fill it. The
    // hole at (6, 3) keeps the orange from simply falling on down column 6.
    Level level = WithoutRed()
                      .Pieces({"O"}, {6, 4})
                      .Mark("PASSDOOR", {6, 4}, 1001)
                      .Mark("PASSDOOR", {0, 2}, 2001)
                      .Mark("DOOROUT", {0, 0}, 3000);
    for (Cell hole : {Cell{0, 3}, Cell{6, 3}}) level.Main(hole, Empty);
    Play play(level);
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.At({0, 2}), "O");
    EXPECT_EQ(FindBoardFault(), "");
}

TEST(ItemMachine, MakesEveryNthPieceItsItem) {
    Play play(WithoutRed().Line("MOD_IM 1036/2/0/9"));
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.Count(Orange), 0);
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.At({0, 8}), "O-");
    // This match refills columns 3 to 5 only. If it counted, the next piece in column 0 would be
    // the fourth and a second orange.
    MatchRed(play, {3, 0});
    MatchRed(play, {0, 0});
    EXPECT_EQ(play.Count(Orange), 1) << "other columns do not count";
}

TEST(ItemMachine, StopsForTheBonusPhase) {
    // With a machine that acts on every piece, PassStep is true at each step in play, so a false
    // can only come from the bonus phase.
    Play play(WithoutRed().Goal(Red, 3).Moves(4).Line("MOD_IM 80/1/8/9"));
    const Ref<ItemMachineManager> machine = FindComponent<ItemMachineManager>();
    EXPECT_TRUE(machine->PassStep());
    StartRedMatch(play, {0, 0});
    play.WaitUntil([&] { return play.board().isHarvest; });
    EXPECT_FALSE(machine->PassStep());
}

}  // namespace
}  // namespace quintaro
