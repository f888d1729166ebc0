/*
 * Follows single pieces through falling, power changes, blasts, badges and clips, then the special
 * kinds through whole turns. The tests keep a reference to a piece before the move, so that they
 * can tell whether that very piece moved, changed or was destroyed. Swap plays a move to its end,
 * while StartSwap returns early and lets a test look at the board in the middle of it. Several
 * levels carry a large second goal, which keeps them from being won while a collectable is
 * counted.
 */
#include "board/model/piece.h"

#include <gtest/gtest.h>

#include "board/model/geometry.h"
#include "board/model/landing_probe.h"
#include "board/model/power_badge.h"
#include "core/save/game_data.h"
#include "engine/engine.h"
#include "level/rules/level_ending.h"
#include "support/game.h"
#include "support/play.h"

namespace quintaro {
namespace {

using enum M_SquareState;
using Kind = M_ItemType;

TEST(Pieces, FallToTheEndOfTheirPathAndRestThere) {
    Play play(Level().Pieces({"B . .", ". . .", "R R .", ". . R"}));
    const Ref<ItemManager> blue = play.Piece({0, 3});
    play.StartSwap({2, 0}, {2, 1});
    play.WaitUntil([&] { return blue->isDrop(); });
    // The model is ahead of the picture: the piece already has its final cell while its object is
    // still on the way down.
    EXPECT_EQ(blue->cell, (Cell{0, 2}));
    play.Settle();
    EXPECT_EQ(blue->object()->localPosition(), RestPosition({0, 2}));
    EXPECT_FALSE(blue->isDrop());
}

TEST(Pieces, ShowTheirPowerUntilItIsBackToOne) {
    Play play(Level().Pieces({"R"}));
    ItemManager& piece = *play.Piece({0, 0});
    CornerManager::AddPower(piece, 3);
    CornerManager::AddPower(piece, 7);
    // A piece starts with power 1, so 1 + 3 + 7 = 11, shown on one badge that both calls share.
    EXPECT_EQ(CornerManager::Of(piece)->object()->GetInChildren<Text>()->text(), "11");
    piece.tryChangePower(-20);
    // 11 - 20 would be -9; the power stops at 1, and at 1 there is no badge.
    EXPECT_EQ(piece.m_Power, 1);
    EXPECT_FALSE(CornerManager::Of(piece));
}

TEST(Pieces, SpringBackFromABlast) {
    Play play(Level().Pieces({"R"}));
    const Ref<Object> picture = play.Piece({0, 0})->m_itemTransform;
    play.Wait(1);
    play.Piece({0, 0})->explosionWave({2, 0}, 2, Num(ExplosionCode::CrossCross));
    float furthest = 0;
    // Sampling after every step catches the peak of the swing, which a single longer wait could
    // miss.
    for (int frame = 0; frame < 30; ++frame) {
        play.Wait(Time::kStep);
        furthest = std::max(furthest, picture->localPosition().x);
    }
    EXPECT_NEAR(furthest, 50, 1);
    // The picture moves inside its piece, so zero means it is back in place. Its drawing order
    // must be restored as well.
    EXPECT_EQ(picture->localPosition().x, 0);
    EXPECT_EQ(picture->order(), kPieceOrder);
}

TEST(Pieces, WearAnEventsBadgeUntilItIsCleared) {
    Play play(Level().Pieces({"R"}));
    ItemManager& piece = *play.Piece({0, 0});
    piece.SetSymbol();
    piece.SetSymbol();
    // Setting the badge twice must not stack two of them.
    EXPECT_EQ(piece.m_itemTransform->childCount(), 1);
    piece.ClearSymbol();
    // The badge is looked for only after a short wait, not in the moment it is cleared.
    play.Wait(0.1f);
    EXPECT_EQ(piece.m_itemTransform->childCount(), 0);
}

TEST(Pieces, PlayTheirTapAndLandingClipsAndCanBeUsedAgain) {
    Play play(Level().Pieces({"R- B"}).Cover({1, 0}, Lock1));
    ItemManager& piece = *play.Piece({0, 0});
    EXPECT_TRUE(piece.CanItemMove());
    // The lock on its cell holds this piece, although the piece itself is ordinary.
    EXPECT_FALSE(play.Piece({1, 0})->CanItemMove());

    piece.ClickedStart();
    // The tap clip is waited for, while the clips for letting go and landing are expected at once.
    play.WaitUntil([&] { return piece.animation->IsPlaying("ItemClicked"); });
    piece.ClickedEnd();
    EXPECT_TRUE(piece.animation->IsPlaying("ClickEnd"));
    piece.DropingStart();
    piece.DropingEnd();
    EXPECT_FALSE(piece.isDrop());
    EXPECT_TRUE(piece.animation->IsPlaying("NewItemDrop"));

    piece.ResetNormalItem();
    // The reset takes away what made it an "R-" and keeps its colour, so the object can serve
    // again as an ordinary red.
    EXPECT_EQ(play.At({0, 0}), "R");
    // startAnimation gives back a routine, which does its work only when the piece runs it.
    piece.StartRoutine(piece.startAnimation("MB"));
    play.WaitUntil([&] { return !piece.m_spriteRenderer->enabled(); });
}

TEST(LandingProbe, MeasuresTheReboundOfALanding) {
    Game game;
    const Ref<Items> probe = Instantiate(Template("LevelRes/Board/LandingProbe"))->Get<Items>();
    game.Wait(1.9);
    // Nothing is measured up to 1.9 s; the rebound of about 6 is recorded within the following
    // second.
    EXPECT_EQ(probe->maxY, 0);
    game.Wait(1);
    EXPECT_NEAR(probe->maxY, 6, 1);
}

TEST(BombBoxes, CountDownLoseTheLevelAndAreDefusedByAContinue) {
    Play play(Level().Line("BOMB 1/2/0").Pieces({"27 . 27"}));
    const Ref<ItemManager> first = play.Piece({0, 0});
    const Ref<ItemManager> later = play.Piece({2, 0});
    // The level gives both boxes a count of 2. The second gets 5, so that only the first goes off
    // within two turns.
    later->SetBombBox(5, false);
    play.PassTurn();
    play.Wait(1);
    EXPECT_EQ(play.Piece({0, 0})->m_Power, 1);
    EXPECT_FALSE(play.level().isGameOver);

    play.PassTurn();
    EXPECT_EQ(play.Result(), LevelResult::Lost);
    // Counted down on both turns: 5, 4, 3.
    EXPECT_EQ(later->m_Power, 3);

    play.level().ending.Revive();
    play.Wait(4);
    // The old reference must be dead, and a new ordinary piece stands on the same cell.
    EXPECT_FALSE(first) << "the box that went off is put out";
    EXPECT_EQ(play.Piece({0, 0})->ItemType, Kind::Normal);
    // The continue also gives the surviving box more time: it stood at 3 when the level was lost.
    EXPECT_EQ(later->m_Power, 5);
    EXPECT_EQ(play.level().BombsInLevel, 1);
    // Two turns were spent from 20, and the continue adds five.
    EXPECT_EQ(play.Moves(), 18 + 5);
}

TEST(BombBoxes, DoNotLoseALevelThatTheSameMoveWins) {
    // The box has a count of 1 and stands at column 8, out of reach of the match, so it runs out
    // on the very move that completes the red goal.
    Play play(Level().Line("BOMB 1/1/0").Goal(Red, 3).Moves(2).Pieces({". . R", "R R ."}).Pieces({"27"}, {8, 0}));
    play.Swap({2, 1}, {2, 0});
    EXPECT_EQ(play.Result(), LevelResult::Won);
    EXPECT_FALSE(play.level().isGameOver);
}

TEST(BombBoxes, LetNoBoosterBeArmedWhileOneGoesOff) {
    Play play(Level().Line("BOMB 1/1/0").Pieces({". . R", "R R ."}).Pieces({"27"}, {8, 0}),
              {.before = [] { M_GameData::ResetTool(M_Tool_Type::Hammer, 1); }});
    play.StartSwap({2, 1}, {2, 0});
    // Stops in the short span in which a box is going off but the state still says playing, when a
    // booster button could be taken as free to use.
    play.WaitUntil([&] { return play.board().isBombing && play.State() == M_GameState::playing; });
    play.game().PressWhenReady("Hammer");
    EXPECT_TRUE(play.board().isBombing);
    EXPECT_EQ(play.State(), M_GameState::playing) << "it could not be put back once the level is lost";
}

TEST(BombBoxes, AreClearedByAMatchBesideThem) {
    Play play(Level().Line("BOMB 1/1/0").Pieces({". . . R", "27 R R ."}));
    // The reds clear at columns 1 to 3, next to the box, which must go before its count of 1 runs
    // out on this turn.
    play.Swap({3, 1}, {3, 0});
    play.Wait(1);
    EXPECT_EQ(play.Count(Kind::BombBox), 0);
    EXPECT_EQ(play.level().BombsInLevel, 0);
    EXPECT_FALSE(play.level().isGameOver);
}

TEST(Collectables, LeaveAtTheBottomForTheirOwnSlot) {
    for (const auto& [goal, code] : {std::pair{Collections::Specail_P, "15"}, {Collections::CookieClown, "39"}}) {
        Play play(Level().Goal(Blue, 50).Goal(goal, 1).Pieces({std::string(code) + " . R", "R R ."}));
        play.Swap({2, 1}, {2, 0});
        EXPECT_EQ(play.Collected(goal), 1) << code;
        // Leaving must also lower the count of collectables in play, which limits how many more
        // are made.
        EXPECT_EQ(play.level().m_specailItemInGame, 0) << code;
    }
}

// A file may strew balloons that no goal counts; they must leave the other goals their own collectables.
TEST(Collectables, OnesThatNoGoalCountsStayAndTakeNoOtherGoalsPlace) {
    Play play(Level().Goal(Blue, 50).Goal(Collections::Specail_P, 3).Pieces({"39 . R", "R R ."}));
    // Those on the board and those still to come must add up to the whole goal; the balloon takes
    // nothing from it.
    EXPECT_EQ(play.Count(Kind::Specail) + play.level().SpecialNeeds[1], 3);
    play.Swap({2, 1}, {2, 0});
    ASSERT_TRUE(play.Piece({0, 0}));
    EXPECT_EQ(play.Piece({0, 0})->ItemType, Kind::CookieClown) << "it stays on its exit";
    EXPECT_EQ(play.Collected(Collections::Specail_P), 0);

    // Nor do three of them in a row make a match that could never be cleared.
    Play row(Level().Goal(Blue, 50).Pieces({". . . R . .", "39 39 39 . R R"}));
    // The swap clears the reds beside the balloons, so the move is valid while the three in a row
    // stay.
    row.Swap({3, 1}, {3, 0});
    EXPECT_EQ(row.Row(0, 3), "39 39 39");
}

TEST(CookieDogs, TakeTwoCellsAndFallToTheirGoal) {
    Play play(Level().Goal(Blue, 50).Goal(Collections::CookieDog, 1).Pieces({". 36 1 .", "R . . .", ". R R ."}));
    // The second half is marked in the main layer only; the piece itself is held by the left cell,
    // (1, 2).
    EXPECT_EQ(play.Main({2, 2}), CookieDog);
    EXPECT_FALSE(play.Piece({2, 2}));
    play.Swap({0, 1}, {0, 0});
    // The bottom row clears under both halves and the dog comes down one row, still one short of
    // its exit.
    EXPECT_EQ(play.Piece({1, 1})->ItemType, Kind::CookieDog);
    EXPECT_EQ(play.Collected(Collections::CookieDog), 0);

    // New reds go under both halves, because the dog can fall only when the two cells below it are
    // free.
    play.Redraw({"R R . R"}, {1, 0});
    play.Swap({4, 0}, {3, 0});
    EXPECT_EQ(play.Collected(Collections::CookieDog), 1);
}

TEST(CookieClowns, RiseAfterRestingThreeTurnsAndThenEveryOther) {
    Play play(Level().Goal(Collections::CookieClown, 1).Main({0, 2}, CookieClown));
    const Ref<ItemManager> clown = play.Piece({0, 2});
    std::vector<int> rows;
    for (int turn = 0; turn < 5; ++turn) {
        play.PassTurn();
        // The row is read from where the object stands, so the rise has to be seen and not just
        // noted in the model. It happens on the second and fourth turn.
        rows.push_back(CellAt(clown->object()->localPosition()).y);
    }
    EXPECT_EQ(rows, (std::vector{2, 3, 3, 4, 4}));
}

TEST(Dragons, HatchWhenThreeEggsMatchAndFlyWhenThreeYoungDo) {
    for (int stage : {41, 42, 43}) {
        Level level;
        // Two stand in the bottom row and the third one row up, so the swap completes the line at
        // each stage.
        for (Cell cell : {Cell{0, 0}, Cell{1, 0}, Cell{2, 1}}) level.Put(cell, Kind::Dragon, stage);
        Play play(level.Goal(Collections::Item_Dragon, 5));
        play.Swap({2, 1}, {2, 0});
        EXPECT_EQ(play.Count(As<M_ItemColor>(stage)), 0);
        // Three of stage 41 leave one of 42, and three of 42 leave one of 43. Three of 43 leave
        // nothing and count for the goal.
        EXPECT_EQ(play.Count(As<M_ItemColor>(stage + 1)), stage < 43 ? 1 : 0);
        EXPECT_EQ(play.Collected(Collections::Item_Dragon), stage < 43 ? 0 : 1);
    }
}

TEST(BirdEggs, HatchWhenABlastStrikesThem) {
    Play play(Level().Goal(Collections::BirdEgg, 5).Pieces({"68 . . R", "68 R R- ."}));
    const Ref<ItemManager> above = play.Piece({0, 1});
    play.Swap({3, 1}, {3, 0});
    EXPECT_EQ(play.Collected(Collections::BirdEgg), 1);
    // The matched "R-" strikes along the bottom row. The egg above is outside that row and must
    // only fall.
    EXPECT_FALSE(above->isHatched);
    EXPECT_EQ(play.Count(Kind::BirdEgg), 1);
}

TEST(MagicBottles, OnlyAGreenOneBurstsWhenFilledThreeTimes) {
    Play play(Level().Put({0, 0}, Kind::Specail, Num(Yellow)).Put({4, 0}, Kind::Specail, Num(Green)));
    // Placed as the level file places them: each keeps the colour of its look.
    const Ref<ItemManager> yellow = play.Piece({0, 0}), green = play.Piece({4, 0});
    for (int fill = 0; fill < 3; ++fill) {
        // Checked before the fill: two fills make the green one full, and the third bursts it. The
        // yellow one gets the same fills and stays.
        EXPECT_EQ(green->isMagicFull(), fill == 2);
        yellow->AddMagic();
        green->AddMagic();
        play.Wait(1.5f);
    }
    play.Settle();
    EXPECT_TRUE(yellow);
    EXPECT_FALSE(green);
}

}  // namespace
}  // namespace quintaro
