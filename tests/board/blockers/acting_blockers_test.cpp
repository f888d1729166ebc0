/*
 * Plays short levels in which a hit, a hammer blow or a passed turn makes a blocker act on the
 * rest of the board, then checks pieces, floors and goal counts. Each test builds a level, hands
 * it to a Play and drives that, usually through HitFromAbove, whose match is red by default. Some
 * effects finish after the move itself, so a Wait or Settle has to come before the checks. A Ref
 * taken beforehand tells whether the same object moved, stayed or was destroyed.
 */
#include <gtest/gtest.h>

#include "board/blockers/magic_bottles.h"
#include "board/blockers/stone_manager.h"
#include "board/engine/match_finder.h"
#include "board/engine/target_finder.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "support/hits.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(Jelly, GrowsAndRaisesItsGoalUnlessSomeOfItWasCleared) {
    Play play(BlockerLevel().Goal(Collections::Jelly, 2).Main(kTarget, Jelly).Main({4, 3}, Jelly));
    HitFromAbove(play);
    EXPECT_EQ(play.Count(M_ItemType::Jelly), 1);
    EXPECT_EQ(play.Collected(Collections::Jelly), 1);

    // No jelly is cleared in this turn, so one grows and the amount asked for goes from 2 to 3.
    // The turn before cleared one, which is why the count was still 1 there.
    play.PassTurn();
    EXPECT_EQ(play.Count(M_ItemType::Jelly), 2);
    EXPECT_EQ(UIHeadManager::Instance->goals.NeedCount(1), 3);
}

TEST(Jelly, GrowsIntoTheLowerHalfWhileTheUpperHasAsMuch) {
    // Four seeds make it unlikely that a random choice of neighbour passes by luck.
    for (uint64_t seed = 1; seed <= 4; ++seed) {
        Play play(BlockerLevel().Main({1, 5}, Jelly), {.seed = seed});
        play.PassTurn();
        EXPECT_EQ(play.Main({1, 4}), Jelly);
    }
}

TEST(IceCreams, IceTheOrdinaryPiecesAroundThemWhichThenCountForTheirGoal) {
    Play play(BlockerLevel().Goal(Collections::IceCream, 9).Pieces({"G+ 44"}));
    HitFromAbove(play);
    play.Wait(1);
    // The ice cream stands at {1, 0}. Its neighbour {0, 0} is a special piece and {3, 0} is two
    // columns away, so neither may be iced.
    EXPECT_FALSE(play.Piece({0, 0})->isIcing);
    EXPECT_FALSE(play.Piece({3, 0})->isIcing);
    for (const Cell cell : {Cell{2, 0}, Cell{0, 1}, Cell{1, 1}, Cell{2, 1}}) EXPECT_TRUE(play.Piece(cell)->isIcing);

    play.UseBooster(M_Tool_Type::Hammer, {2, 0});
    EXPECT_EQ(play.Collected(Collections::IceCream), 1);
}

TEST(CreamBoxes, EachThrowABookOntoAPieceOfItsOwn) {
    Play play(BlockerLevel().Line("CHEMICAL 23").Pieces({"83 . 83"}));
    HitFromAbove(play);
    EXPECT_EQ(play.Count(M_ItemType::Book), 2);
    // Two boxes that stay and two books make the four cells without a normal piece. Had both books
    // landed on one piece, the count would be one higher.
    EXPECT_EQ(play.Count(M_ItemType::Normal), kCellCount - 4);
    for (const Ref<ItemManager> piece : play.board().ItemPool) {
        if (piece->ItemType == M_ItemType::Book) {
            EXPECT_EQ(piece->Get<StoneManager>()->BookPower, 1);
        }
    }
}

TEST(Hens, LeaveAnEggAndSettleOnAnotherCell) {
    Play play(BlockerLevel().Main(kTarget, Item_Hen));
    const Ref<ItemManager> hen = play.Piece(kTarget);
    HitFromAbove(play);
    EXPECT_EQ(play.Main(kTarget), Normal);
    EXPECT_EQ(play.Piece(kTarget)->ItemType, M_ItemType::Dragon);
    EXPECT_EQ(play.Main(hen->cell), Item_Hen);
    EXPECT_EQ(play.Piece(hen->cell), hen);
}

TEST(Hens, StayWhereTheyAreWhenNoPieceIsLeftToLandOn) {
    Play play(BlockerLevel().Main(kTarget, Item_Hen));
    const Ref<ItemManager> hen = play.Piece(kTarget);
    StartHitFromAbove(play);
    play.WaitUntil([&] { return play.State() == M_GameState::waitToCreateNew; });
    // Marking every cell as a taken target leaves the hen nowhere to land. This must wait for the
    // state above, so that the hit has been dealt but the hen has not yet settled.
    play.board().finder().targets.UseredTarget.assign(kCellsByRow.begin(), kCellsByRow.end());
    play.Settle();
    EXPECT_EQ(play.Piece(kTarget), hen);
    EXPECT_EQ(play.Count(M_ItemType::Dragon), 0);
}

TEST(PuddingMachines, FireOnceASwapAndALineOfThreeIsCollected) {
    Play play(BlockerLevel()
                  .Goal(Collections::Pudding, 9)
                  .Pieces({"80 80"})
                  .Floor({2, 0}, Pudding_Mechine)
                  .Floor({5, 0}, Pudding_Mechine));
    // The hammer clears a piece without a swap, so the two puddings from the level remain alone.
    play.UseBooster(M_Tool_Type::Hammer, {8, 8});
    EXPECT_EQ(play.Count(M_ItemType::Pudding), 2);

    play.PassTurn();
    // Each machine adds one pudding: the one at {2, 0} completes a line with {0, 0} and {1, 0},
    // and the one at {5, 0} is left over. So 2 + 2 - 3 = 1 remains.
    EXPECT_EQ(play.Collected(Collections::Pudding), 3);
    EXPECT_EQ(play.Count(M_ItemType::Pudding), 1);
    EXPECT_EQ(play.Floor({2, 0}), Pudding_Mechine);
}

TEST(MagicGrass, GivesPowerOnlyToGoalPiecesOnIt) {
    Level level = BlockerLevel().Goal(Red, 99).Pieces({"R G R G R G R G R"});
    for (int x = 0; x < kBoardSize; ++x) level.Floor({x, 0}, MagicGrass);
    Play play(level);
    play.PassTurn();
    int gained[2] = {};
    // Even columns hold red, the goal colour, and odd ones green. Power starts at 1, so only the
    // gain is summed.
    for (int x = 0; x < kBoardSize; ++x) gained[x % 2] += play.Piece({x, 0})->m_Power - 1;
    EXPECT_GT(gained[0], 0);
    EXPECT_EQ(gained[1], 0);
}

TEST(ScorchedFloors, BurnPiecesThatAHitThenClears) {
    Play play(BlockerLevel().Floor(kTarget, ScorchedPlace));
    const Ref<ItemManager> piece = play.Piece(kTarget);
    while (piece->m_Color != M_ItemColor::Color_specail_Scoreched && play.Moves() > 2) play.PassTurn();
    // The loop also stops when moves run low, so a floor that never burns fails here instead of
    // looping on, and moves remain for the hit.
    ASSERT_EQ(piece->m_Color, M_ItemColor::Color_specail_Scoreched);
    HitFromAbove(play);
    EXPECT_FALSE(piece);
}

TEST(MagicBottles, ClearTheBoardAndLetItRefill) {
    Play play(BlockerLevel().Goal(Red, 9).Pieces({"R 3 R"}));
    play.board().magicBottles.magicBottleClean();
    play.Wait(1);
    play.Settle();
    EXPECT_EQ(play.Collected(Red), 2);
    // The block loses one level like any struck block, from Block2 to Block1, and remains the only
    // cell without a normal piece.
    EXPECT_EQ(play.Main(kTarget), Block1);
    EXPECT_EQ(play.Count(M_ItemType::Normal), kCellCount - 1);
}

}  // namespace
}  // namespace quintaro
