/*
 * Tests the valentine event with the clock moved into its week: when hearts come, how prizes are
 * paid and when the popup opens by itself. One fixture works on the map, writing the saved
 * progress and tapping prizes; the other plays a real winning move and ends the game by a kill or
 * a quit. Both turn on the saved heart count and on the flag that makes the next arrival open the
 * popup. That flag is set after a heart and has to be cleared once the popup is closed.
 */
#include <gtest/gtest.h>

#include "core/save/boosters.h"
#include "core/save/lives.h"
#include "core/util/constants.h"
#include "engine/motion/skeleton.h"
#include "events/event_popup_test.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/valentine/valentine_popup.h"
#include "screens/won/progress_panel.h"
#include "support/screens.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// The valentine week on a map whose furthest level is past its unlock level.
class Valentine : public EventPopupTest {
protected:
    void SetUp() override {
        // MoveClock() takes a shift in seconds, so the wanted time less the present one lands on
        // the same noon whatever the machine's date. It comes before the services start, so that
        // they start inside the week.
        game.MoveClock(*ParseClock("2020-02-10T12:00:00") - Time::LocalSeconds());
        game.StartServices();
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
    }

    static Ref<ActivityValentineDay> Popup() { return PopupOf<ActivityValentineDay>(); }
    static bool Taken(int prize) { return GetValentineDayPrize(prize); }
    static float BarWidth() { return Popup()->object()->FindDeep("Bar")->Child("Fill")->size().x; }

    /// What the panel of gains lists for a furthest level won now, which the record of the win then counts.
    static bool WinGivesAHeart() {
        // Not a mere question: when the answer is true, onWon() has also raised the saved progress
        // by one. The lines are asked for first, as the panel lists the heart before the win is
        // recorded.
        const EventKind& kind = *FindEventKind(ActivityName::ValentineDay);
        std::vector<EventLine> lines;
        kind.gainLines(lines);
        // The flag for a new level is true in every call, so a replay is told apart by its level
        // number lying below the last level.
        LevelWin win{.level = getMapLevel(), .isNewLevel = true};
        kind.onWon(win);
        return !lines.empty();
    }

    void OpenFromTheButton() {
        Arrive(kFurthest);
        game.PressWhenReady("ValentineDay");
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 3));
        game.Wait(1.5);
    }
};

TEST_F(Valentine, OnlyItsWeekAndItsUnlockLevelShowTheButton) {
    keys::LastLevel.Set(kFurthest);
    EXPECT_GT(GetValentineDayTimeLeftInSeconds(), 0);
    keys::LastLevel.Set(10);
    EXPECT_EQ(GetValentineDayTimeLeftInSeconds(), 0);
    keys::LastLevel.Set(kFurthest);
    // Six days on from the noon of SetUp() is past the end of the week, so the level alone no
    // longer helps.
    game.MoveClock(6 * 86400.0);
    EXPECT_EQ(GetValentineDayTimeLeftInSeconds(), 0);
}

TEST_F(Valentine, HeartsComeWithNewLevelsOnlyAndNoMoreThanTwoWinsInARowMiss) {
    keys::LastLevel.Set(kFurthest);
    setMapLevel(kFurthest - 1);
    EXPECT_FALSE(WinGivesAHeart()) << "a replayed level gives none";
    setMapLevel(kFurthest);
    EXPECT_TRUE(WinGivesAHeart()) << "the first heart is certain";
    EXPECT_EQ(GetValentineDayProgress(), 1);
    // The limit of 20 rounds ends the loop if the progress should ever stand still.
    for (int round = 0; round < 20 && GetValentineDayProgress() < m_ValentineDayTotalHeart; ++round) {
        const int before = GetValentineDayProgress();
        int wins = 0;
        // Counts misses, as the increment runs only after a win without a heart. A heart on the
        // third win leaves 2; a third miss in a row makes it 3, stops the loop and fails the check
        // below.
        while (!WinGivesAHeart() && ++wins < 3) {
        }
        EXPECT_LT(wins, 3) << "after " << before << " hearts";
        EXPECT_EQ(GetValentineDayProgress(), before + 1);
    }
    EXPECT_EQ(GetValentineDayProgress(), m_ValentineDayTotalHeart);
    EXPECT_FALSE(WinGivesAHeart()) << "none beyond nine";
}

TEST_F(Valentine, APrizeIsTakenOnceWhenItsHeartsAreReachedAndTheChainStaysPut) {
    SetValentineDayProgress(4);
    OpenFromTheButton();
    EXPECT_FALSE(Popup()->openedByItself());
    EXPECT_TRUE(game.Shows("4/9"));
    // The fill is 1075 wide at nine hearts, so four give about 478.
    EXPECT_NEAR(BarWidth(), 4 / 9.0f * 1075, 1);
    const int coins = GetPlayerGold();

    // ClickPrize() counts from 0 and the buttons from 1, so this is Prize3.
    Popup()->ClickPrize(2);  // seven hearts are needed
    EXPECT_FALSE(Taken(2));
    game.Press("Prize1");
    // Read straight after the press, before any wait: the prize has to be saved at the tap and not
    // when its show ends.
    EXPECT_TRUE(Taken(0));
    EXPECT_GT(GetUnlimitedLivesTime(), 0);
    game.Wait(3);
    EXPECT_EQ(GetPlayerGold(), coins + 10);
    Popup()->ClickPrize(0);
    game.Wait(3);
    EXPECT_EQ(GetPlayerGold(), coins + 10) << "paid once";

    const int gifts = GetFreeBoosterStarts();
    game.PressWhenReady("Prize2");
    game.Wait(3);
    EXPECT_EQ(GetFreeBoosterStarts(), gifts + 3);
    // Counted from the start of the test: 10 coins of the first prize and 20 of the second.
    EXPECT_EQ(GetPlayerGold(), coins + 30);

    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(IsValentineDayPopupReadyShow());

    // A prize taken just before a close is still shown.
    SetValentineDayProgress(7);
    OpenFromTheButton();
    game.Press("Prize3");
    // Pressed at once, without waiting for the prize to be shown, so the claim popup has to
    // outlive the popup it came from.
    game.Press("Button_Close");
    game.Wait(1.2);
    EXPECT_FALSE(Popup());
    EXPECT_TRUE(FindComponent<RewardClaimPopup>());
}

TEST_F(Valentine, ALevelOpenedRightAfterAPrizeHasNoClaimPopupOverItsBoard) {
    SetValentineDayProgress(7);
    OpenFromTheButton();
    game.Press("Prize3");
    setMapLevel(kFurthest);
    // The scene changes right after the tap, before the claim popup is due. The prize stays taken,
    // but its popup must not follow into the level.
    game.Open("LevelScene");
    game.Wait(2);
    EXPECT_TRUE(Taken(2));
    EXPECT_FALSE(FindComponent<RewardClaimPopup>());
}

TEST_F(Valentine, TheThirdPrizeGivesAHammerAndGiftsWithoutCoinsAndTheLastThreeItems) {
    // Nine hearts reach every prize, so the third can be taken while the first two are still
    // untouched.
    SetValentineDayProgress(9);
    OpenFromTheButton();
    const int coins = GetPlayerGold(), hammers = getToolCount(M_Tool_Type::Hammer);
    const int gifts = GetFreeBoosterStarts();
    Popup()->ClickPrize(2);
    game.Wait(3);
    EXPECT_EQ(getToolCount(M_Tool_Type::Hammer), hammers + 1);
    EXPECT_EQ(GetFreeBoosterStarts(), gifts + 5);
    EXPECT_EQ(GetPlayerGold(), coins);

    const int caps = getToolCount(M_Tool_Type::MagicCap), brooms = getToolCount(M_Tool_Type::FlyBroom);
    Popup()->ClickPrize(3);
    // A game ended in the frame of the tap has the prize and does not offer it again.
    game.Step();
    game.Kill();
    EXPECT_TRUE(Taken(3));
    EXPECT_EQ(getToolCount(M_Tool_Type::MagicCap), caps + 1);
    EXPECT_EQ(getToolCount(M_Tool_Type::FlyBroom), brooms + 1);
    // The starting figure still holds, because the third prize gave no coins; all 50 come from the
    // fourth.
    EXPECT_EQ(GetPlayerGold(), coins + 50);
}

TEST_F(Valentine, AfterAHeartTheArrivalOpensItAndTheBarGrowsByOne) {
    SetValentineDayProgress(1);
    SetIsValentineDayPopupReadyShow(true);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 5));
    EXPECT_TRUE(Popup()->openedByItself());
    game.Wait(0.6);
    // The bar first stands at the progress before the new heart, here 0, and only then grows to
    // one ninth, about 119.
    EXPECT_NEAR(BarWidth(), 0, 1);
    game.Wait(3);
    EXPECT_NEAR(BarWidth(), 1075 / 9.0f, 1);
    // The heart wakes, and then beats on.
    game.Wait(2.5);
    EXPECT_EQ(Popup()->object()->FindDeep("Centre")->Child("Heart")->Get<Skeleton>()->ClipName(), "jiesuo1_xunhuan");
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(Popup());
    EXPECT_FALSE(IsValentineDayPopupReadyShow());
}

TEST_F(Valentine, NoHeartOutsideItsWeekOrBelowItsLevelAndNoPrizeBeyondTheFourth) {
    const struct {
        const char* clock;
        int last;
    } refused[] = {{"2020-02-07T23:59:00", kFurthest}, {"2020-02-15T00:00:01", kFurthest}, {"2020-02-10T12:00:00", 10}};
    // Each entry breaks one condition: a minute before the week, a second after it, and inside the
    // week but at level 10.
    for (const auto& c : refused) {
        // The shift is worked out from the clock as it stands now, so the moves of earlier cases
        // do not add up.
        game.MoveClock(*ParseClock(c.clock) - Time::LocalSeconds());
        keys::LastLevel.Set(c.last);
        setMapLevel(c.last);
        EXPECT_FALSE(WinGivesAHeart()) << c.clock << " at " << c.last;
        EXPECT_EQ(GetValentineDayProgress(), 0);
    }

    game.MoveClock(*ParseClock("2020-02-10T12:00:00") - Time::LocalSeconds());
    SetValentineDayProgress(9);
    OpenFromTheButton();
    const int coins = GetPlayerGold();
    // The indexes next to the valid 0 to 3. With nine hearts saved, a lack of hearts cannot be
    // what refuses them.
    for (const int index : {-1, 4}) Popup()->ClickPrize(index);
    game.Wait(2);
    EXPECT_EQ(GetPlayerGold(), coins);
    for (int prize = 0; prize < 4; ++prize) EXPECT_FALSE(Taken(prize));
}

TEST_F(Valentine, OnlyThePopupThatOpenedByItselfHandsTheArrivalChainOn) {
    for (const bool byItself : {false, true}) {
        SCOPED_TRACE(byItself ? "opened after a heart" : "opened from the button");
        SetValentineDayProgress(1);
        // What the end of the chain does shows whether it ran on: after the popup, or before the button's.
        M_Functions::State().m_bShowJokerActivity = true;
        SetIsValentineDayPopupReadyShow(byItself);  // as after a heart
        Arrive(kFurthest);
        if (!byItself) {
            game.Wait(2);
            // The arrival's own chain has by now run to its end and used the flag up. Set again,
            // it shows whether closing the button's popup starts the chain once more.
            M_Functions::State().m_bShowJokerActivity = true;
            game.PressWhenReady("ValentineDay");
        }
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 5));
        EXPECT_EQ(Popup()->openedByItself(), byItself);
        game.Wait(1.5);
        ASSERT_TRUE(game.WaitUntil([&] { return game.FindButton("Button_Close").has_value(); }, 5));
        EXPECT_EQ(game.Unseen(game.FindButton("Button_Close")->object), std::nullopt);
        game.PressWhenReady("Button_Close");
        game.Wait(2);
        EXPECT_FALSE(Popup());
        // After a popup that opened by itself the chain runs on and clears the flag; after the
        // button's popup the flag is still set.
        EXPECT_EQ(M_Functions::State().m_bShowJokerActivity, !byItself);
        M_Functions::State().m_bShowJokerActivity = false;
        game.Restart();
        HaveSeenTheDaysVipOffer();
    }
}

/// The furthest level, one move from its win, in the valentine week; the map after it is the full one.
class ValentineWinEnded : public testing::TestWithParam<RunEnd> {
protected:
    // The member play is built before this body runs, so the level is already set up when the
    // clock moves.
    ValentineWinEnded() { play.game().MoveClock(*ParseClock("2020-02-10T12:00:00") - Time::LocalSeconds()); }

    Play play{LastMove::Text(), {.number = LastMove::kLevel}};
};

TEST_P(ValentineWinEnded, AGameEndedWhileThePanelTellsOfTheHeartHasNotCountedIt) {
    Game& game = play.game();
    ASSERT_GT(GetValentineDayTimeLeftInSeconds(), 0);
    play.StartSwap({2, 1}, {2, 0});
    // What is saved at the end of a frame is what a kill then leaves: the heart counts only with the win.
    const auto heartWithTheWin = [] {
        // Checked at every poll of the wait below, not just at its end: the progress may be 1 only
        // once the last level has passed this one, so heart and win are saved together.
        EXPECT_EQ(GetValentineDayProgress(), getLastLevel() > LastMove::kLevel ? 1 : 0);
        return static_cast<bool>(FindComponent<Victory_Level>());
    };
    ASSERT_TRUE(game.WaitUntil(heartWithTheWin, 10));
    // The won screen is there but the win is not yet recorded, which is the moment this test is
    // about.
    game.End(GetParam());
    EXPECT_EQ(getLastLevel(), LastMove::kLevel) << "the level is still to win";
    EXPECT_EQ(GetValentineDayProgress(), 0) << "and its heart with it";
}

TEST_P(ValentineWinEnded, AHeartWonBeforeTheGameEndedOpensItsPopupOnTheNextArrival) {
    Game& game = play.game();
    play.Swap({2, 1}, {2, 0});
    ASSERT_TRUE(Offers(game, "Egg1"));
    ASSERT_EQ(GetValentineDayProgress(), 1);
    game.End(GetParam());
    // The day's bonus and offer are marked as done, so that the popup met on arrival is the
    // event's own.
    SetDailyBonusClaimed();
    SetShowVipTimeInDay(M_Functions::GetTodaysDate());
    MapTest::ArriveIn(game, getLastLevel());
    const auto popup = [] { return FindComponent<ActivityValentineDay>(); };
    ASSERT_TRUE(game.WaitUntil([&] { return static_cast<bool>(popup()); }, 5));
    EXPECT_TRUE(popup()->openedByItself());
    game.Wait(4);
    EXPECT_NEAR(popup()->object()->FindDeep("Bar")->Child("Fill")->size().x, 1075 / 9.0f, 1) << "the new heart";
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_FALSE(IsValentineDayPopupReadyShow());
    EXPECT_EQ(GetValentineDayProgress(), 1);

    game.Restart();
    // The heart count is still 1 but the flag was cleared by the close, so this arrival must open
    // nothing.
    MapTest::ArriveIn(game, getLastLevel());
    game.Wait(3);
    EXPECT_FALSE(popup()) << "shown once";
}

// Runs each test of the fixture twice, once for each way a game can end.
INSTANTIATE_TEST_SUITE_P(, ValentineWinEnded, testing::Values(RunEnd::Kill, RunEnd::Quit),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace quintaro
