#include <gtest/gtest.h>

#include "core/save/boosters.h"
#include "core/save/calendar.h"
#include "core/save/daily_rewards.h"
#include "core/save/lives.h"
#include "events/event_popup_test.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/lucky_eggs/lucky_eggs_popup.h"
#include "events/map/special_button.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

void StartEggs() {
    RefreshLuckyEggs(M_Functions::GetTodaysDate());
}

/// So many eggs broken, the first of them holding the first `pieces` pieces.
void BreakEggs(int broken, int pieces) {
    for (int egg = 0; egg < broken; ++egg) OpenLuckyEgg(egg);
    for (int piece = 0; piece < pieces; ++piece) SetLuckyEggsRewardsOpen(piece);
}

TEST(LuckyEggs, AWonLevelThatOpensANewOneEarnsTheOneHammerAndALostOneNone) {
    LastMove won([] { StartEggs(); });
    won.Win();
    won.Wait(3);
    EXPECT_TRUE(IsLuckyEggReady());

    LastMove lost([] { StartEggs(); });
    lost.Lose();
    lost.Wait(3);
    EXPECT_FALSE(IsLuckyEggReady());
}

class LuckyEggsPopup : public EventPopupTest {
protected:
    static Ref<ActivityLuckyEggs> Popup() { return PopupOf<ActivityLuckyEggs>(); }

    /// Back on the map, first this day, with a hammer or without: the arrival chain opens the popup.
    void ArriveWithHammer(bool hammer = true) {
        game.StartServices();
        SetRefreshActivityDay(M_Functions::GetTodaysDate());
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
        SetIsLuckyEggReady(hammer);
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return Popup() && !Popup()->IsBusy(); }, 3));
        game.Wait(1.5);
    }

    void TapEgg(int egg) {
        const Ref<Object> place = Popup()->object()->FindDeep(fmt::format("Slot{}", egg + 1))->Child("Egg");
        game.Tap(Game::PixelOf(place));
    }

    /// Until the hammer, the crack and the reward display are over.
    void WaitForTheShow() {
        ASSERT_TRUE(game.WaitUntil([] { return Popup() && !Popup()->IsBusy(); }, 8));
    }
};

TEST_F(LuckyEggsPopup, AnOrdinaryEggPaysItsStepInTheFrameOfTheTapAndOnlyOnce) {
    struct Case {
        int step;
        int coins, lives, hammers, brooms;
    };
    // Steps 0, 6, 8 and 9 of the configuration: coins, a life, the hammer and the broom boosters.
    const Case cases[] = {{0, 10, 0, 0, 0}, {6, 0, 1, 0, 0}, {8, 0, 0, 1, 0}, {9, 0, 0, 0, 1}};
    StartEggs();
    // Five pieces are found and no more than twelve eggs broken: the next eggs are ordinary, and the n-th of them pays
    // the step saved as its n-th.
    BreakEggs(5, 5);
    for (int n = 0; n < 4; ++n) keys::EggRewardID[n].Set(cases[n].step);
    setHeart(2);
    for (int n = 0; n < 4; ++n) {
        const Case& c = cases[n];
        if (n == 0) {
            ArriveWithHammer();
        } else {
            SetIsLuckyEggReady(true);
            game.Press("StableActivity");
            ASSERT_TRUE(game.WaitUntil([] { return Popup() && !Popup()->IsBusy(); }, 3));
            game.Wait(1.5);
        }
        const int coins = GetPlayerGold(), lives = getHeart();
        const int hammers = getToolCount(M_Tool_Type::Hammer), brooms = getToolCount(M_Tool_Type::FlyBroom);
        const int egg = 5 + n;
        TapEgg(egg);
        game.Step();
        EXPECT_TRUE(GetLuckyEggsState(egg)) << c.step;
        EXPECT_FALSE(IsLuckyEggReady()) << c.step;
        EXPECT_EQ(GetPlayerGold() - coins, c.coins) << c.step;
        EXPECT_EQ(getHeart() - lives, c.lives) << c.step;
        EXPECT_EQ(getToolCount(M_Tool_Type::Hammer) - hammers, c.hammers) << c.step;
        EXPECT_EQ(getToolCount(M_Tool_Type::FlyBroom) - brooms, c.brooms) << c.step;
        // The show cannot be closed: not while the hammer strikes, when nothing takes a tap, nor between the strike and
        // the reward display. Once it is over, the coins have flown in without being added again.
        game.Wait(0.5);
        EXPECT_FALSE(game.FindButton("Button_Close")) << c.step;
        game.Wait(0.65);
        game.Press("Button_Close");
        game.Wait(0.6);
        EXPECT_TRUE(Popup()) << c.step;
        WaitForTheShow();
        EXPECT_EQ(GetPlayerGold() - coins, c.coins) << c.step;
        EXPECT_EQ(LuckyEggsRewardsCount(), 5) << c.step;
        game.PressWhenReady("Play");
        game.Wait(1.5);
        EXPECT_FALSE(Popup()) << c.step;
    }
    EXPECT_EQ(LuckyEggsLevel(), 9);
}

TEST_F(LuckyEggsPopup, AnEggOfALifeForFullLivesGivesAHammerInsteadOfAClaimForNothing) {
    StartEggs();
    BreakEggs(5, 5);
    keys::EggRewardID[0].Set(6);  // a life
    UpdateHeart();
    setHeart(5);
    ArriveWithHammer();
    const int hammers = getToolCount(M_Tool_Type::Hammer);
    TapEgg(5);
    game.Step();
    EXPECT_TRUE(GetLuckyEggsState(5));
    EXPECT_EQ(getHeart(), 5);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 1) << "what the egg shows is what it adds";
    WaitForTheShow();
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(LuckyEggsPopup, TheThirdEggGivesTheFirstPieceWhichTheMapsButtonShowsToo) {
    StartEggs();
    BreakEggs(2, 0);
    ArriveWithHammer();
    TapEgg(2);
    game.Step();
    ASSERT_EQ(LuckyEggsRewardsCount(), 1);
    const int piece = LastLuckyEggsId();
    ASSERT_GE(piece, 0);
    EXPECT_TRUE(GetLuckyEggsRewards()[piece]);
    const Ref<Object> shown = Popup()->object()->FindDeep("Key")->Child(fmt::format("Piece{}", piece + 1));
    // The piece comes out of the egg with the reward display, not before.
    EXPECT_FALSE(shown->activeSelf());
    WaitForTheShow();
    EXPECT_TRUE(shown->activeSelf());
    const Ref<Object> button = ActivityManage::Instance->Button(ButtonTypeOf(ActivityName::LuckyEggs))->object();
    EXPECT_TRUE(button->FindDeep(fmt::format("Piece{}", piece + 1))->activeSelf());
    EXPECT_FALSE(IsLuckyEggsGiftReady());
}

TEST_F(LuckyEggsPopup, AGameKilledDuringTheHammerKeepsTheBrokenEggAndItsPay) {
    StartEggs();
    BreakEggs(5, 5);
    keys::EggRewardID[0].Set(0);
    ArriveWithHammer();
    // The map's button shows the pieces found so far.
    const Ref<Object> button = ActivityManage::Instance->Button(ButtonTypeOf(ActivityName::LuckyEggs))->object();
    for (int piece = 1; piece <= kLuckyEggSlots; ++piece) {
        EXPECT_EQ(button->FindDeep(fmt::format("Piece{}", piece))->activeSelf(), piece <= 5) << piece;
    }
    const int coins = GetPlayerGold();
    TapEgg(8);
    game.Step(20);
    game.Kill();
    EXPECT_TRUE(GetLuckyEggsState(8));
    EXPECT_FALSE(IsLuckyEggReady());
    EXPECT_EQ(GetPlayerGold(), coins + 10);
    EXPECT_EQ(LuckyEggsLevel(), 6);
}

TEST_F(LuckyEggsPopup, TheSixteenthEggGivesTheLastPieceAndTheChestOpensBeforeTheEventCompletes) {
    StartEggs();
    BreakEggs(15, 5);
    ArriveWithHammer();
    TapEgg(15);
    game.Step();
    EXPECT_EQ(LuckyEggsRewardsCount(), 6);
    EXPECT_TRUE(IsLuckyEggsGiftReady());
    // The chest opens on its own after the show; until its pack has paid, the popup cannot be closed.
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Box").has_value(); }, 10));
    EXPECT_TRUE(Popup()->IsBusy());
    EXPECT_TRUE(IsLuckyEggsGiftReady());
    const int coins = GetPlayerGold();
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    // The chest is paid and spent in one frame.
    EXPECT_FALSE(IsLuckyEggsGiftReady());
    EXPECT_EQ(GetPlayerGold() - coins, 200);
    if (game.WaitUntil([this] { return game.FindButton("Video").has_value() && !game.FindButton("Box"); }, 3)) {
        game.Wait(0.5);
        game.Press("Button_Close");
    }
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 6));
    EXPECT_TRUE(IsLuckyEggsComplete());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::LuckyEggs));
    EXPECT_EQ(GetLuckyEggsTimeLeftInSeconds(), 0);
    EXPECT_EQ(GetPlayerGold() - coins, 200);
}

TEST_F(LuckyEggsPopup, AnOrdinarySixteenthEggCompletesTheEventOnlyAfterItsShow) {
    StartEggs();
    BreakEggs(15, 6);
    SetIsLuckyEggsGiftReady(false);
    keys::EggRewardID[9].Set(0);
    ArriveWithHammer();
    const int coins = GetPlayerGold();
    TapEgg(15);
    game.Step();
    EXPECT_EQ(GetPlayerGold() - coins, 10);
    game.Wait(1);
    EXPECT_TRUE(Popup());
    EXPECT_FALSE(IsLuckyEggsComplete());
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 8));
    EXPECT_TRUE(IsLuckyEggsComplete());
    EXPECT_EQ(GetPlayerGold() - coins, 10);
}

TEST_F(LuckyEggsPopup, AChestWhoseClaimIsCutByAKillWaitsAndThenPaysOnce) {
    StartEggs();
    BreakEggs(12, 6);
    ASSERT_TRUE(IsLuckyEggsGiftReady());
    const int coins = GetPlayerGold();
    ArriveWithHammer(false);
    EXPECT_TRUE(game.Shows("Claim"));
    game.PressWhenReady("Play");
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Box").has_value(); }, 3));
    game.Kill();
    EXPECT_TRUE(IsLuckyEggsGiftReady());
    EXPECT_EQ(GetPlayerGold(), coins);

    // Back on the map the same day: the popup opens from its button.
    Arrive(kFurthest);
    game.Wait(1.5);
    EXPECT_FALSE(Popup());
    game.Press("StableActivity");
    ASSERT_TRUE(game.WaitUntil([] { return Popup() && !Popup()->IsBusy(); }, 3));
    game.PressWhenReady("Play");
    game.PressWhenReady("Box");
    game.PressWhenReady("Open");
    // The chest is paid and spent in one frame.
    EXPECT_FALSE(IsLuckyEggsGiftReady());
    EXPECT_EQ(GetPlayerGold() - coins, 200);
    ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Video").has_value() && !game.FindButton("Box"); }, 3));
    game.Wait(0.5);
    game.Press("Button_Close");
    ASSERT_TRUE(game.WaitUntil([] { return Popup() && !Popup()->IsBusy(); }, 4));
    EXPECT_TRUE(game.Shows("Play"));
    game.Kill();
    EXPECT_FALSE(IsLuckyEggsGiftReady());
    EXPECT_EQ(GetPlayerGold() - coins, 200);
    EXPECT_FALSE(IsLuckyEggsComplete());
}

TEST_F(LuckyEggsPopup, ClosingWithAHammerAsksAndConfirmingLosesTheHammer) {
    StartEggs();
    ArriveWithHammer();
    game.Press("Button_Close");
    game.PressWhenReady("PlayOn");
    game.Wait(1);
    EXPECT_TRUE(Popup());
    EXPECT_TRUE(IsLuckyEggReady());
    game.Press("Button_Close");
    game.PressWhenReady("QuitButton");
    game.Wait(1.5);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(IsLuckyEggReady());
    EXPECT_EQ(LuckyEggsLevel(), 0);
}

TEST_F(LuckyEggsPopup, TheEndOfTheWindowClosesThePopupAndDropsTheHammer) {
    StartEggs();
    ArriveWithHammer();
    game.MoveClock(GetLuckyEggsTimeLeftInSeconds() + 1);
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 4));
    EXPECT_FALSE(IsLuckyEggReady());
    EXPECT_LE(GetLuckyEggsTimeLeftInSeconds(), 0);
    EXPECT_FALSE(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::LuckyEggs)));
}

}  // namespace
}  // namespace quintaro
