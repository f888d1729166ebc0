/*
 * Checks blockers that hold something and give it up when hit, some only while open, some at each
 * hit and some only together with their like. Each test places them on a small level, strikes them
 * through HitFromAbove and compares the goal count with what is left in the cell. Prizes take time
 * to reach their goal, so several tests wait before they count. The last test starts its hit
 * without settling, to watch how the level ends while a prize is still under way.
 */
#include <gtest/gtest.h>

#include "board/blockers/stone_manager.h"
#include "level/rules/hand_outs.h"
#include "support/hits.h"

namespace quintaro {
namespace {

using enum M_SquareState;

TEST(PearlShells, StayOpenForOneMoreTurnAndThenGiveTheirPearl) {
    Play play(BlockerLevel().Goal(Collections::PearlShell, 5).Main(kTarget, PearlShell));
    const Ref<StoneManager> shell = play.Piece(kTarget)->Get<StoneManager>();
    HitFromAbove(play);
    EXPECT_TRUE(shell->isShellOpen);
    // The hit that opened the shell took a turn of its own, and the shell was still open after it.
    // This second turn closes it, so it takes two fresh hits below: one to open it and one to take
    // the pearl.
    play.PassTurn();
    EXPECT_FALSE(shell->isShellOpen);

    HitFromAbove(play);
    HitFromAbove(play);
    play.Wait(2);
    EXPECT_FALSE(shell);
    EXPECT_EQ(play.Main(kTarget), Normal);
    EXPECT_EQ(play.Collected(Collections::PearlShell), 1);
}

TEST(GemBoxes, OpenEveryOtherTurnAndGiveTheirGemOnlyThen) {
    Play play(BlockerLevel().Goal(Collections::GemBox, 5).Main(kTarget, GemBoxClose));
    const Ref<StoneManager> box = play.Piece(kTarget)->Get<StoneManager>();
    HitFromAbove(play);
    // The first hit finds the box closed and may only open it. The assertion guards the
    // dereference on the next line.
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->GetGemBoxState());
    HitFromAbove(play);
    play.Wait(2);
    EXPECT_FALSE(box);
    EXPECT_EQ(play.Collected(Collections::GemBox), 1);
}

TEST(GiftBoxes, GiveABottleForEveryHitAndStay) {
    Play play(BlockerLevel().Goal(Collections::Bottle_Item, 5).Main(kTarget, SantaGift));
    HitFromAbove(play);
    HitFromAbove(play);
    play.Wait(2);
    EXPECT_EQ(play.Main(kTarget), SantaGift);
    // Two hits give two bottles, and the box itself is never used up.
    EXPECT_EQ(play.Collected(Collections::Bottle_Item), 2);
}

TEST(GiftBoxes, HandTheBoardBackAfterThrowingTheirPieces) {
    Play play(BlockerLevel().Goal(Red, 99).Main(kTarget, SantaGift));
    // Queues the gift directly instead of through a hit, so that the following turn has to throw
    // its pieces and still come to an end.
    play.level().handOuts.AddPositiveCreate_SantaGift(play.Piece(kTarget)->Get<StoneManager>());
    play.PassTurn();
    // Thrown red pieces may already have matched by now, so those on the board and those collected
    // are added.
    EXPECT_GT(play.Count(Red) + play.Collected(Red), 0);
}

TEST(SurpriseBags, TurnIntoTheLevelsProduct) {
    Play play(BlockerLevel().Line("DERIVE 0/1024/1").Main(kTarget, DeriveBox));
    HitFromAbove(play);
    EXPECT_EQ(play.At(kTarget), "R+");
    EXPECT_EQ(play.Count(M_ItemType::DeriveBox), 0);
}

TEST(CookieMakers, SpreadCookiesOverTheFreeBareCellsAroundThem) {
    // The jar must leave and spread its cookies whether or not the level asks for it.
    for (const bool isGoal : {true, false}) {
        Level level = BlockerLevel().Main(kTarget, CookieMaker).Floor({0, 0}, Frozen1);
        if (isGoal) level.Goal(Collections::CookieMaker, 5);
        Play play(level);
        const Ref<ItemManager> jar = play.Piece(kTarget);
        HitFromAbove(play);
        EXPECT_FALSE(jar);
        // The jar's own cell, its right neighbour and the cell above were bare and get cookies.
        // The left neighbour already has ice, which is not replaced.
        for (const Cell cell : {kTarget, Cell{2, 0}, Cell{1, 1}}) EXPECT_EQ(play.Floor(cell), Cookie1);
        EXPECT_EQ(play.Floor({0, 0}), Frozen1);
        if (isGoal) {
            EXPECT_EQ(play.Collected(Collections::CookieMaker), 1);
        }
    }
}

TEST(Lamps, LeaveTogetherOnceTheLastIsLit) {
    Play play(BlockerLevel().Goal(Collections::Lamp, 5).Main(kTarget, Lamp).Main({5, 0}, Lamp));
    HitFromAbove(play);
    // The first lamp is lit but has to wait for the other, so both are still on the board and
    // nothing has been refilled.
    EXPECT_EQ(play.Count(M_ItemType::Lamp), 2);
    HitFromAbove(play, {5, 0});
    EXPECT_EQ(play.Count(M_ItemType::Normal), kCellCount);
    EXPECT_EQ(play.Collected(Collections::Lamp), 2);
}

/// Whatever is still on its way when the moves run out must get there before the level is judged.
TEST(LastMove, WinsWithAPrizeThatIsSlowToReachItsGoal) {
    // Each blocker starts one hit away from giving its prize, for instance a gem box that is
    // already open or a block on its last level.
    const std::pair<M_SquareState, Collections> cases[] = {{Lamp, Collections::Lamp},
                                                           {GemBoxOpen, Collections::GemBox},
                                                           {SantaGift, Collections::Bottle_Item},
                                                           {Block1, Collections::Donut},
                                                           {Doughnut_R, Collections::Doughnut},
                                                           {FlowerState3, Collections::FlowerString},
                                                           {Book1, Collections::Book},
                                                           {Jelly, Collections::Jelly},
                                                           {AccSantaGift2, Collections::AccBottle_Item},
                                                           {YellowFlower, Collections::YellowFlower}};
    for (const auto& [code, goal] : cases) {
        SCOPED_TRACE(Num(code));
        Play play(BlockerLevel().Moves(1).Goal(goal, 1).Main(kTarget, code));
        StartHitFromAbove(play);
        // Waiting for either outcome lets a level judged too early end the wait and fail the check
        // below, instead of running on.
        play.WaitUntil([&] { return play.level().isLevelEnd || play.level().isGameOver; });
        EXPECT_FALSE(play.level().isGameOver);
    }
}

}  // namespace
}  // namespace quintaro
