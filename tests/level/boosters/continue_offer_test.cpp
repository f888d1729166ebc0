/*
 * Lets levels run out of moves and follows the offer to go on: paying coins, buying from the
 * store, watching a video or giving up. BuyMovesManager::Instance is set while the offer is open
 * and empty once it is settled, so the tests use it to tell the two apart. A store panel comes up
 * with the offer, and tests that need the offer's own close or PlayOn button dismiss that panel
 * first.
 */
#include "level/boosters/continue_offer.h"

#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "level/hud/goal_slots.h"
#include "level/rules/level_ending.h"
#include "platform/native/stand_in.h"
#include "support/game.h"
#include "support/play.h"

namespace quintaro {
namespace {

using M_GameData::GetPlayerGold;

void RunOutOfMoves(Play& play) {
    // Leaves one move for the turn below to spend, so the level ends through its ordinary path.
    // This only returns where an offer comes, since it waits for the instance.
    play.level().StepLeft = 1;
    play.PassTurn();
    play.WaitUntil([] { return static_cast<bool>(BuyMovesManager::Instance); });
    play.Wait(1.2f);
}

void CloseStorePanel(Play& play) {
    // The store panel and the offer both have a Button_Close. After this call, the name refers to
    // the one on the offer.
    play.game().PressWhenReady("Button_Close");
    play.Wait(1);
}

TEST(ContinueOffer, DoublesItsPriceChargesOnceAndStopsAfterFive) {
    Play play{Level()};
    M_GameData::SetPlayerGold(10000);
    // The prices add up to 2480, so 10000 coins never run short and only the limit of five can end
    // the offers.
    for (const int price : {80, 160, 320, 640, 1280}) {
        const int coins = GetPlayerGold();
        RunOutOfMoves(play);
        CloseStorePanel(play);
        const Vec2 playOn = play.game().FindButton("PlayOn").value().pixel;
        // Three taps on the remembered spot may charge only once and give five moves, not fifteen.
        for (int i = 0; i < 3; ++i) play.game().Tap(playOn);
        play.Wait(1);
        EXPECT_EQ(GetPlayerGold(), coins - price);
        EXPECT_EQ(play.Moves(), 5);
        EXPECT_FALSE(BuyMovesManager::Instance);
    }
    // The sixth time there is no offer to wait for, so RunOutOfMoves cannot be used; the level
    // goes straight to gameOver.
    play.level().StepLeft = 1;
    play.PassTurn();
    play.WaitUntil([&] { return play.State() == M_GameState::gameOver; });
    EXPECT_FALSE(BuyMovesManager::Instance);
}

TEST(ContinueOffer, DecliningAsksFirstAndStayingKeepsTheOffer) {
    Play play{Level()};
    RunOutOfMoves(play);
    CloseStorePanel(play);

    play.game().PressWhenReady("Button_Close");
    // This PlayOn answers the question about leaving. It buys nothing: ReviveTime stays 0 and the
    // offer is still there.
    play.game().PressWhenReady("PlayOn");
    play.Wait(1.5f);
    EXPECT_TRUE(play.game().FindButton("PlayOn"));
    EXPECT_EQ(play.level().ending.ReviveTime, 0);

    play.game().PressWhenReady("Button_Close");
    play.game().PressWhenReady("QuitButton");
    play.game().PressWhenReady("TryAgain");
    EXPECT_FALSE(BuyMovesManager::Instance);
}

TEST(ContinueOffer, ShowsAGoalCollectedPastItsNeedAsMet) {
    // Four reds for a need of three, and the blues still wanted when the one move is gone.
    Play play{Level().Goal(Red, 3).Goal(Blue, 5).Moves(1).Pieces({". . R .", "R R . R"})};
    // The red from (2, 1) fills the gap at (2, 0) and completes a row of four.
    play.Swap({2, 1}, {2, 0});
    ASSERT_EQ(UIHeadManager::Instance->goals.OwnCount(1), 4);
    play.WaitUntil([] { return static_cast<bool>(BuyMovesManager::Instance); });
    play.Wait(1.2f);
    // The stored count stays at 4; only the text is capped at the need.
    EXPECT_TRUE(play.game().Shows("3/3"));
    EXPECT_FALSE(play.game().Shows("4/3"));
    EXPECT_TRUE(play.game().Shows("0/5"));
}

TEST(ContinueOffer, ALevelWonBeforeIsGivenUpWithoutAsking) {
    Play play{Level()};
    // A saved star marks the level as won before, so one press on close must reach gameOver with
    // no QuitButton in between.
    M_GameData::setLevelStar(play.level().MapCount, 2);
    RunOutOfMoves(play);
    CloseStorePanel(play);
    play.game().PressWhenReady("Button_Close");
    play.WaitUntil([&] { return play.State() == M_GameState::gameOver; }, 2);
}

TEST(ContinueOffer, TheStoreSellsTheMovesWithAHammer) {
    Play play{Level()};
    RunOutOfMoves(play);
    const int hammers = M_GameData::getToolCount(M_Tool_Type::Hammer);

    // A refused purchase must give no moves and leave BuyRevive ready for another try.
    StandIn::Instance().script.purchase = StandIn::Answer::Refuse;
    play.game().PressWhenReady("BuyRevive");
    play.Wait(1);
    EXPECT_EQ(play.Moves(), 0);

    StandIn::Instance().script.purchase = StandIn::Answer::Accept;
    play.game().PressWhenReady("BuyRevive");
    play.Wait(2);
    EXPECT_EQ(play.Moves(), 5);
    EXPECT_EQ(play.level().ending.ReviveTime, 1);
    EXPECT_EQ(M_GameData::getToolCount(M_Tool_Type::Hammer), hammers + 1);
}

TEST(ContinueOffer, AVideoEitherContinuesForNothingOrLowersThePrice) {
    bool sawFree = false;
    bool sawDiscount = false;
    // Chance decides what the video brings, so seeds are tried until both outcomes have been seen,
    // 29 at most.
    for (uint64_t seed = 1; seed < 30 && !(sawFree && sawDiscount); ++seed) {
        Play play(Level(), {.seed = seed});
        StandIn::Instance().script.video = StandIn::Answer::Accept;
        // Exactly the first full price, so the amount missing afterwards is what was paid.
        M_GameData::SetPlayerGold(80);
        RunOutOfMoves(play);
        play.game().PressWhenReady("Button_Ads");
        play.Wait(5);

        // An offer still open after the video means a lower price; a closed one means the level
        // went on for nothing.
        if (BuyMovesManager::Instance) {
            sawDiscount = true;
            EXPECT_FALSE(play.game().FindButton("Button_Ads"));
            play.game().PressWhenReady("DiscountPlayOn");
            // These are 30 to 80 percent of 80 in steps of ten, for example 80 * 0.3 = 24.
            EXPECT_TRUE(Contains(std::array{24, 32, 40, 48, 56, 64}, 80 - GetPlayerGold())) << GetPlayerGold();
        } else {
            sawFree = true;
            EXPECT_EQ(GetPlayerGold(), 80);
            // A free continuation is not counted, unlike the one bought from the store above.
            EXPECT_EQ(play.level().ending.ReviveTime, 0);
        }
        EXPECT_EQ(play.Moves(), 5);
    }
    EXPECT_TRUE(sawFree && sawDiscount);
}

}  // namespace
}  // namespace quintaro
