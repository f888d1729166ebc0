/*
 * Covers the joker's day from its draw to its finish: three chests at set levels, ticked and paid
 * when the popup opens, with their states packed into one saved number. The Joker fixture starts
 * the day directly, while the later tests let an arrival draw it from a configuration that leaves
 * the joker as the event to draw. There the draw saves the day's chests at once, but the map
 * button waits for the end of the arrival. That gap is why a game ended in between is tested by
 * kill and by quit.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/save/calendar.h"
#include "core/save/win_streak.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "events/event_popup_test.h"
#include "events/joker_config.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/joker/joker_popup.h"
#include "events/kinds/lily_sale/lily_sale_popup.h"
#include "events/kinds/total_wins/total_wins_popup.h"
#include "events/manager/daily_draw.h"
#include "events/popups/reward_tips.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// Each decimal digit is one chest's state, the first chest in the units: 21 gives 1, 2 and 0, and
// 102 gives 2, 0 and 1. A saved -1 reads as three untouched chests.
TEST(JokerChests, TheSavedDigitsAreTheChestsFromTheUnitsUp) {
    const struct {
        int saved;
        std::array<int, 3> states;
    } cases[] = {{21, {1, 2, 0}}, {-1, {0, 0, 0}}, {222, {2, 2, 2}}, {102, {2, 0, 1}}};
    for (const auto& c : cases) {
        Game game;
        game.StartServices();
        SetGoldChestTakeState(c.saved);
        EXPECT_EQ(ActivityJoker::GetGoldChestTakeState(), c.states) << c.saved;
        // Saving what was read and reading it again must give the same states, for -1 as well.
        ActivityJoker::SaveChestTakeState(c.states);
        EXPECT_EQ(ActivityJoker::GetGoldChestTakeState(), c.states) << c.saved;
    }
    // These are the amounts behind the sums further down: the first two chests opened together pay
    // 100 + 150 = 250.
    EXPECT_EQ(ActivityJoker::GetGoldValue(0), 100);
    EXPECT_EQ(ActivityJoker::GetGoldValue(1), 150);
    EXPECT_EQ(ActivityJoker::GetGoldValue(2), 300);
}

/// A map on which the joker's day runs, its chests from `kStart` on.
class Joker : public EventPopupTest {
protected:
    static constexpr int kStart = 140;

    void SetUp() override {
        game.StartServices();
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
        RefreshJoker();
        // Written after RefreshJoker, so that kStart stands whatever the refresh stores.
        SetGoldChestStartLevel(kStart);
    }

    static Ref<ActivityJoker> Popup() { return PopupOf<ActivityJoker>(); }
    /// Opens the popup from its map button and answers whether it showed chests' coins.
    bool OpenShowsCoins() {
        // A failed step is reported with EXPECT here because ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(ScrollTheDrawerTo(game, "Joker"));
        game.PressWhenReady("Joker");
        EXPECT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 3));
        game.Wait(0.2);
        return static_cast<bool>(FindComponent<RewardClaimPopup>());
    }
    void CloseTheCoins() {
        game.Wait(3);
        // The coins may have gone by themselves during the wait, so the tap is made only if they
        // are still up; otherwise it would close the joker's popup beneath.
        if (FindComponent<RewardClaimPopup>()) game.Tap(game.FindButton("Button_Close")->pixel);
        game.Wait(1.5);
    }
    void CloseAndWait() {
        CloseTheCoins();
        game.PressWhenReady("Button_Close");
        game.Wait(2);
    }
    /// Which chests the joker's map button marks as reached, as the player sees them.
    std::array<bool, 3> SeenMarksOnTheButton() {
        // Without the button in view there is nothing to read, and the answer is three times
        // false.
        if (!ScrollTheDrawerTo(game, "Joker")) return {};
        const Ref<Object> button = game.FindButton("Joker")->object;
        std::array<bool, 3> marks{};
        for (int chest = 0; chest < 3; ++chest) {
            // The marks are named from 1, the array counts from 0.
            marks[chest] = game.Seen(button->Find(fmt::format("Visual/Chests/Mark{}", chest + 1)));
        }
        return marks;
    }
    /// Which chests the open popup shows ticked, as the player sees them.
    std::array<bool, 3> SeenTicks() {
        std::array<bool, 3> ticks{};
        for (int chest = 0; chest < 3; ++chest) {
            // The popup has to be open, since its object is searched for the ticks.
            ticks[chest] = game.Seen(Popup()->object()->FindDeep(fmt::format("Chest{}", chest + 1))->Child("Received"));
        }
        return ticks;
    }
};

TEST_F(Joker, EveryChestTickedIsPaidInTheOpeningThatTicksItAndTheLastFinishesTheDayOnce) {
    // A total-win event runs, whose popup was shown today already.
    SetActivityEnergyIndex(static_cast<int>(ActivityEnergyName::TotalWin));
    SetIsInActivityEnergy(true);
    // The end lies two days ahead, so this event is still running when the joker's day finishes.
    SetActivityEnergyEndTimeStamp(M_Functions::GetTimeStampToInt64() + 2 * kSecondsPerDay);
    SetShowCurrentActivityFirstOfDay("EnergyActivity2");
    // The chests' levels as a player past level 100 finds them.
    keys::LastLevel.Set(kStart);
    // Read after the start level and the last level are written, because the chests' levels follow
    // from them.
    const std::array<int, 3> levels = GoldChestLevels();
    const int stamps = MonthlyActivityCalendarStamp();
    // What one opening must do: the coins are those it pays by itself, while the states and ticks
    // include the chests of earlier openings.
    struct Opening {
        int furthest;
        int coins;
        std::array<int, 3> states;
        std::array<bool, 3> ticks;
    };
    // Two chests reached before the first opening are both ticked and both paid; the third later.
    for (const Opening& opening : {Opening{levels[1], 250, {2, 2, 0}, {true, true, false}},
                                   Opening{levels[2], 300, {2, 2, 2}, {true, true, true}}}) {
        SCOPED_TRACE(opening.furthest);
        Arrive(opening.furthest);
        game.Wait(1);
        // The button marks a chest as reached before it is paid, so the marks already equal the
        // ticks that the popup will show.
        EXPECT_EQ(SeenMarksOnTheButton(), opening.ticks);
        // Read before the popup opens, as the opening itself pays.
        const int coins = GetPlayerGold();
        EXPECT_TRUE(OpenShowsCoins());
        EXPECT_EQ(GetPlayerGold() - coins, opening.coins) << "the coins shown are paid";
        EXPECT_EQ(ActivityJoker::GetGoldChestTakeState(), opening.states);
        // The day is over for the popup when the third chest reaches state 2, as soon as it opens
        // and not when it closes.
        EXPECT_EQ(Popup()->endActive(), opening.states[2] == 2);
        CloseTheCoins();
        EXPECT_EQ(SeenTicks(), opening.ticks);
        game.PressWhenReady("Button_Close");
        game.Wait(2);
        // After the first opening the close must bring up nothing, although the other event is
        // running.
        EXPECT_EQ(static_cast<bool>(PopupOf<ActivityEnergyTotalWin>()), opening.states[2] == 2)
            << "the close that finishes the day opens the running win-streak event";
    }
    // This closes the total-win popup that the last close opened.
    game.PressWhenReady("Button_Close");
    game.Wait(2);
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::Joker));
    // Read against the count taken before both openings, so a second stamp for the same day would
    // show.
    EXPECT_EQ(MonthlyActivityCalendarStamp(), stamps + 1);
    EXPECT_FALSE(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::Joker)))
        << "closing it ran the draw";
}

TEST_F(Joker, AChestAheadKeepsItsPictureAndTheEndOfTheDayClosesThePopup) {
    Arrive(GoldChestLevels()[0]);
    game.Wait(1);
    // The furthest level is exactly the first chest's, which is enough to reach it.
    EXPECT_EQ(SeenMarksOnTheButton(), (std::array{true, false, false}));
    game.PressWhenReady("Joker");
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(Popup()); }, 3));
    game.Wait(0.2);
    EXPECT_TRUE(FindComponent<RewardClaimPopup>());
    EXPECT_EQ(ActivityJoker::GetGoldChestTakeState(), (std::array{2, 0, 0}));
    // An unreached chest shows its picture without the tick, and its level number is readable.
    EXPECT_TRUE(Popup()->object()->FindDeep("Chest2")->Child("Chest")->activeSelf());
    EXPECT_FALSE(Popup()->object()->FindDeep("Chest2")->Child("Received")->activeSelf());
    EXPECT_TRUE(game.Shows(fmt::format("{}", GoldChestLevels()[1])));
    // A tap on a chest tells its coins in the bubble over it.
    game.Wait(2.5);
    if (FindComponent<RewardClaimPopup>()) game.Tap(game.FindButton("Button_Close")->pixel);
    game.Wait(1.5);
    game.PressWhenReady("Chest3");
    game.Wait(0.5);
    EXPECT_TRUE(FindComponent<Popup_RewardTips>());

    // One second of the day is left, so the popup has to close by itself without a press.
    game.MoveClock(GoldChestTimeLeft() - 1);
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 4));
    // The time left stops at 0 and does not run below it.
    EXPECT_EQ(GoldChestTimeLeft(), 0);
}

TEST_F(EventPopupTest, AJokerDrawnOnArrivalStartsItsDayWhenTheArrivalEnds) {
    // Its chests stand in the chapter of the furthest level.
    constexpr int kDrawnAt = 110;
    // Put in place before the services start and so ahead of the draw.
    game.AddAsset("LevelRes/Activity_Config.json", kOnlyTheJoker);
    game.StartServices();
    SetDailyBonusClaimed();
    HaveSeenTheDaysVipOffer();
    // Lets the arrival draw the day, which the fixture otherwise takes as done.
    dayDrawn = false;
    Arrive(kDrawnAt);
    game.Wait(3);
    EXPECT_EQ(GetRefreshActivityDay(), M_Functions::GetTodaysDate()) << "the draw ran";
    EXPECT_EQ(GoldChestTimerInDay(), M_Functions::GetTodaysDate());
    EXPECT_FALSE(M_Functions::State().m_bShowJokerActivity) << "the flag is used up";
    EXPECT_GT(GoldChestTimeLeft(), 0);
    EXPECT_TRUE(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::Joker)));

    // The next day's draw finds the chests of a day that has passed and starts another.
    game.MoveClock(kSecondsPerDay);
    // The restart gives the next day's arrival a new run over the same save.
    game.Restart();
    HaveSeenTheDaysVipOffer();
    Arrive(kDrawnAt);
    game.Wait(3);
    EXPECT_EQ(GoldChestTimerInDay(), M_Functions::GetTodaysDate());
    // The chests begin one level past the furthest: 110 gives 111.
    EXPECT_EQ(GoldChestStartLevel(), kDrawnAt + 1);
}

/// The joker drawn on an arrival whose chain is held up by Lily's sale, which runs and opens its popup first.
class JokerDrawnBehindAPopup : public EventPopupTest, public testing::WithParamInterface<RunEnd> {
protected:
    static constexpr int kDrawnAt = 110;

    void SetUp() override {
        game.AddAsset("LevelRes/Activity_Config.json", JokerBesideLilysSale());
        game.StartServices();
        SetDailyBonusClaimed();
        HaveSeenTheDaysVipOffer();
        keys::LastLevel.Set(kDrawnAt);
        // The sale is already running today, so its popup opens in the arrival and holds up
        // whatever follows it in the chain.
        RefreshLilySale(M_Functions::GetTodaysDate());
        dayDrawn = false;
    }
};

TEST_P(JokerDrawnBehindAPopup, AGameEndedBeforeTheArrivalEndsKeepsTheDaysChests) {
    // Recording begins before the arrival, since the start is reported during the draw.
    const auto sent = RecordReports();
    Arrive(kDrawnAt);
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(PopupOf<ActivityLilySale>()); }, 5));
    EXPECT_EQ(GetRefreshActivityDay(), M_Functions::GetTodaysDate()) << "the day was drawn";
    EXPECT_FALSE(ActivityManage::Instance->IsButtonOpen(ButtonTypeOf(ActivityName::Joker)))
        << "the button waits for the end of the arrival";

    // The start is reported with the draw, while the popup still holds the chain.
    EXPECT_EQ(std::ranges::count(*sent, "Activity:Joker:Start"), 1);

    // The game ends with the sale's popup open, so the step that would show the joker's button has
    // not run.
    game.End(GetParam());
    // A second record, taken after the end, separates the reports of the new run from the one
    // start already counted.
    const auto sentAfter = RecordReports();
    HaveSeenTheDaysVipOffer();
    Arrive(kDrawnAt);
    game.Wait(3);
    EXPECT_EQ(GoldChestTimerInDay(), M_Functions::GetTodaysDate());
    EXPECT_EQ(GoldChestStartLevel(), kDrawnAt + 1) << "the chests of the draw, not drawn again";
    EXPECT_EQ(std::ranges::count(*sentAfter, "Activity:Joker:Start"), 0) << "started once";
    // The player opens the day's chests from the joker's button.
    game.PressWhenReady("Joker");
    ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(PopupOf<ActivityJoker>()); }, 3));
    game.Wait(1);
    // The level shown comes from the chests saved before the game ended.
    EXPECT_TRUE(game.Shows(fmt::format("{}", GoldChestLevels()[0])));
}

// Runs the test once for a kill and once for a quit, each named after its way of ending.
INSTANTIATE_TEST_SUITE_P(, JokerDrawnBehindAPopup, testing::Values(RunEnd::Kill, RunEnd::Quit),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace quintaro
