/*
 * Drives the total-wins event through its saved values and its popup on the map: counting a win,
 * opening boxes, surviving a kill and drawing the board. Most tests write the count, the count
 * before it and the prize flag by hand, arrive on the map and wait for the popup to open by
 * itself. The state has to be saved before the arrival, which decides by it whether the popup
 * opens. The fixed waits are matched to the popup's animations, so a change of their timing can
 * fail a test whose logic still holds.
 */
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/save/lives.h"
#include "core/save/signals.h"
#include "core/save/win_streak.h"
#include "engine/engine.h"
#include "events/event_popup_test.h"
#include "events/kinds/energy_reward.h"
#include "events/kinds/total_wins/total_wins_popup.h"
#include "map/top_bar.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

// Joins the event with two days left. Both counts get the same value, so no win is waiting to be
// shown until a caller sets them apart.
void JoinTotalWins(int wins) {
    SetActivityEnergyIndex(static_cast<int>(ActivityEnergyName::TotalWin));
    SetIsInActivityEnergy(true);
    SetActivityEnergyEndTimeStamp(M_Functions::GetTimeStampToInt64() + 2 * kSecondsPerDay);
    SetActivityEnergyTotalWinBefLv(wins);
    SetActivityEnergyTotalWinCurLv(wins);
}

TEST(TotalWins, AWonFurthestLevelCountsAndTheSecondEarnsABox) {
    // Starting from 1, the won level makes the count 2, which is the first count with a box.
    LastMove play([] { JoinTotalWins(1); });
    play.Win();
    play.Wait(3);
    EXPECT_EQ(GetActivityEnergyTotalWinCurLv(), 2);
    EXPECT_TRUE(GetActivityEnergyTakePrize());
    // ReturnLv() gives the zero-based index of the last box reached: 2 and 7 wins both give 0, 8
    // gives 1, 20 gives 2, and 1 win, short of the first box, gives -1.
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(2), 0);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(7), 0);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(8), 1);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(20), 2);
    EXPECT_EQ(ActivityEnergyTotalWin::ReturnLv(1), -1);
}

class TotalWinBoard : public EventPopupTest {
protected:
    static Ref<ActivityEnergyTotalWin> Popup() { return PopupOf<ActivityEnergyTotalWin>(); }

    /// The popup opened by itself on a day's first arrival, with no win to show.
    void OpenAtRest(int wins) {
        // The first arrival serves only to set the event up. The values it leaves are then
        // overwritten: the count before is made equal to the count, so there is no step to show,
        // and the flag of a first arrival takes the place of the one that asks for the popup after
        // a win.
        ArriveAfterWin(wins, false);
        SetActivityEnergyTotalWinBefLv(wins);
        SetIsOpenActvivtyEnergyPopup(false);
        SetIsFirstIntoActivityEnergy(true);
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
        game.Wait(1.5);
    }

    /// Back on the map after the win that made the count.
    void ArriveAfterWin(int wins, bool box) {
        BeginDay();
        JoinTotalWins(wins);
        // Has to follow JoinTotalWins(), which sets both counts alike. One less leaves exactly one
        // win to show: for 8 wins the popup starts from 7.
        SetActivityEnergyTotalWinBefLv(wins - 1);
        SetActivityEnergyTakePrize(box);
        SetIsOpenActvivtyEnergyPopup(true);
        Arrive(kFurthest);
    }
};

TEST_F(TotalWinBoard, AWinThatReachesABoxOpensItOnceThroughTheMapsPack) {
    ArriveAfterWin(2, true);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1.2);
    // Closing as the box opens is ignored.
    Popup()->ClosePopup();
    game.Wait(0.5);
    ASSERT_TRUE(Popup());
    // The box's heart has left it for the popup and goes above the head.
    const Ref<Object> heart = Popup()->object()->Child("Scaler/Scaler/Heart");
    EXPECT_GT(heart->order(), Popup()->object()->Child("Scaler/Scaler/Head")->order());
    EXPECT_LT(heart->scale().x, 1);
    Claim();
    // The box pays in unlimited lives. The check is a lower bound of 840 seconds, since the time
    // already runs down while the claim plays.
    EXPECT_GT(GetLifeUnlimitedTimeLeft(), 14 * 60);
    EXPECT_FALSE(GetActivityEnergyTakePrize());
    // The count before started at 1 and has caught up with the count, so this win is not shown
    // again on a later arrival.
    EXPECT_EQ(GetActivityEnergyTotalWinBefLv(), 2);
    // A box short of the last leaves the popup open and playable; only the twentieth win closes
    // it.
    ASSERT_TRUE(Popup());
    EXPECT_TRUE(Popup()->canPlay);
    EXPECT_FALSE(GetActivityEnergyTotalWinComplete());
}

TEST_F(TotalWinBoard, EachBoxSitsOnItsOwnCellClearOfEveryNumber) {
    ArriveAfterWin(2, false);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1.5);
    const Ref<Object> board = Popup()->object()->Child("Scaler/Scaler/Board");
    // The cells are the same counts at which ReturnLv() rises. Object names count from 1 and the
    // array from 0, so Box3 reads boxCells[2], cell 20.
    const int boxCells[] = {2, 8, 20};
    for (int box = 1; box <= 3; ++box) {
        const Rect drawn = board->Child(fmt::format("Boxes/Box{}/Closed", box))->worldRect();
        const int own = boxCells[box - 1];
        EXPECT_TRUE(drawn.Overlaps(board->Child(fmt::format("Cells/Cell{}", own))->worldRect())) << box;
        // The box is held against all twenty numbers, its own cell's included: it has to overlap
        // that cell and still leave the number in it free.
        for (int cell = 1; cell <= 20; ++cell) {
            const Rect number = board->Child(fmt::format("Cells/Cell{}/Number", cell))->worldRect();
            EXPECT_FALSE(drawn.Overlaps(number)) << "box " << box << " over the number " << cell;
        }
    }
}

TEST_F(TotalWinBoard, ABoxLeftByAQuitIsOfferedAgain) {
    // The count was already shown as reached when the game was quit before the box opened.
    ArriveAfterWin(8, true);
    // Takes back the step that the helper left: the counts are now 8 and 8 and the request to open
    // is off, so the prize flag is what remains of the box still owed.
    SetActivityEnergyTotalWinBefLv(8);
    SetIsOpenActvivtyEnergyPopup(false);
    Arrive(kFurthest);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1.2);
    Claim();
    EXPECT_GT(GetLifeUnlimitedTimeLeft(), 0);
    EXPECT_FALSE(GetActivityEnergyTakePrize());
}

TEST_F(TotalWinBoard, AWinBetweenBoxesOpensNothing) {
    ArriveAfterWin(5, false);
    // The popup's absence means something only after the time in which it would have opened. The
    // helper asked for the popup here too, and with 2 wins that opens it even without a prize, but
    // 5 is no box's count.
    game.Wait(3);
    EXPECT_FALSE(Popup());
}

TEST_F(TotalWinBoard, TheTwentiethWinCompletesTheEvent) {
    // Shared and captured by value, so that the list lives as long as the connection, whose owner
    // may outlast this test's body.
    const auto reports = std::make_shared<std::vector<std::string>>();
    Signals().designEvent.Connect(LastingOwner(), [reports](const std::string& id) { reports->push_back(id); });
    ArriveAfterWin(20, true);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    game.Wait(1.2);
    Claim();
    EXPECT_TRUE(GetActivityEnergyTotalWinComplete());
    EXPECT_TRUE(IsActivityHaveFinished(ActivityName::TotalWin));
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    EXPECT_FALSE(game.FindButton("MainActivity"));
    // Exactly one of each: a missing report and a repeated one both fail. The level in the name is
    // zero-based like ReturnLv(20), so the third box reports 2.
    for (const char* report : {"Activity:TotalWin:RewardLevel2", "Activity:TotalWin:Complete"}) {
        EXPECT_EQ(std::ranges::count(*reports, report), 1) << report;
    }
}

TEST_F(TotalWinBoard, ABoxsEffectShowsAfterItsWaitOnlyForTheCountsThatOpenABox) {
    OpenAtRest(5);
    // Looks the popup up at every call, because each case below closes it and opens a new one.
    const auto shown = [] {
        std::vector<bool> effects;
        for (const char* effect : {"Effect1", "Effect2", "Effect3"}) {
            effects.push_back(
                Popup()->object()->Child(fmt::format("Scaler/Scaler/Board/Effects/{}", effect))->activeSelf());
        }
        return effects;
    };
    const std::pair<int, std::vector<bool>> cases[] = {
        {2, {true, false, false}}, {8, {false, true, false}}, {20, {false, false, true}}, {5, {false, false, false}}};
    for (const auto& [wins, effects] : cases) {
        // The second argument is the wait in seconds. The effects are read on both sides of it, at
        // 0.8 and at 1.2 seconds.
        Popup()->InitEffectState(wins, 1);
        game.Wait(0.8);
        EXPECT_EQ(shown(), std::vector<bool>(3, false)) << wins << " wins, before the wait";
        game.Wait(0.4);
        EXPECT_EQ(shown(), effects) << wins << " wins";
        // Each case needs a new popup, or the effect shown by the last one could still be on at
        // the check before the wait.
        Popup()->ClosePopupBase();
        game.Wait(1);
        OpenAtRest(5);
    }
}

TEST_F(TotalWinBoard, AHeartShownSwellsAndShines) {
    OpenAtRest(1);
    // The index is zero-based, so 1 is the heart of Box2.
    Popup()->ShowHeartAni(1);
    const Ref<Object> heart = Popup()->object()->Child("Scaler/Scaler/Board/Boxes/Box2/Heart");
    game.Wait(0.5);
    EXPECT_GT(heart->Get<Image>()->brightness, 0.1f);
    // The heart is bright at 0.5 seconds and has to have settled at scale 0.7 by 1.2 seconds.
    game.Wait(0.7);
    EXPECT_FLOAT_EQ(heart->scale().x, 0.7f);
    // An index without a heart is no error, which the test would count.
    Popup()->ShowHeartAni(3);
    game.Wait(0.2);
}

TEST_F(TotalWinBoard, ARewardCoinGlidesSwellsAndLandsOnceOnTheCoinCounter) {
    OpenAtRest(1);
    const Ref<Object> coin = Instantiate(Template("LevelRes/Events/EnergyReward"));
    const Vec3 start = coin->position();
    // A list instead of a flag, so that a second landing would show as a second entry. It is
    // shared because the callback runs in later frames.
    const auto landings = std::make_shared<std::vector<Vec3>>();
    // The place is noted inside the callback, since the coin no longer exists when the test
    // compares it with the counter.
    coin->Get<ActivityEnergyReward>()->InitFlyReward(300, [landings, coin] { landings->push_back(coin->position()); });
    // At this moment the glide of 300 along x is over and the flight to the counter has not yet
    // moved the coin off that point.
    game.Wait(0.9);
    EXPECT_NEAR(coin->position().x - start.x, 300, 1) << "glided along x";
    EXPECT_GT(coin->Child("Item")->scale().x, 1.2f) << "swollen";
    game.Wait(1.5);
    ASSERT_EQ(landings->size(), 1u);
    const Vec3 counter = HeadInMap::Instance->GoldIcon()->position();
    EXPECT_NEAR(landings->front().x, counter.x, 1);
    EXPECT_NEAR(landings->front().y, counter.y, 1);
    EXPECT_FALSE(coin);
}

TEST_F(TotalWinBoard, TheLineMarkerStandsBesideTheLastWinAndIsHiddenWithoutOne) {
    // The marker points from the count's cell to the next: right, up at a row's end, left on the row above.
    const std::tuple<int, bool, float> cases[] = {
        {0, false, 0}, {1, true, 0}, {5, true, 90}, {7, true, 180}, {20, false, 0}};
    for (const auto& [wins, shown, angle] : cases) {
        OpenAtRest(wins);
        const Ref<Object> marker = Popup()->object()->Child("Scaler/Scaler/Board/LineHead");
        EXPECT_EQ(marker->activeSelf(), shown) << wins << " wins";
        if (shown) {
            // The spots are named by the count, so 5 wins look for Spot5. The lookup is made only
            // where a marker is due, so none is asked for 0 or 20.
            const Ref<Object> place = Popup()->object()->Child(fmt::format("Scaler/Scaler/Board/Line/Spot{}", wins));
            EXPECT_EQ(marker->position(), place->position()) << wins << " wins";
            EXPECT_FLOAT_EQ(marker->angle(), angle) << wins << " wins";
        }
        Popup()->ClosePopupBase();
        game.Wait(1);
    }
}

TEST_F(TotalWinBoard, TheCountControlsStepTheSavedCountRoundWithoutARedraw) {
    OpenAtRest(19);
    const Ref<Object> head = Popup()->object()->Child("Scaler/Scaler/Head");
    const Vec3 shown = head->position();
    // Count before each tap, then count and count before after it.
    struct Case {
        bool forward;
        int wins, after, before;
    };
    // The count runs from 0 to 20 and wraps: on from 20 gives 0, back from 0 gives 20. Only the
    // plain step on, 19 to 20, leaves the count before one behind; the wrap and the steps back
    // make both equal.
    for (const Case& c : {Case{true, 19, 20, 19}, Case{true, 20, 0, 0}, Case{false, 0, 20, 20}, Case{false, 8, 7, 7}}) {
        // Only the count is set; the count before stays as the last tap left it. The second case
        // therefore enters with 19, and the 0 expected after it has to come from the tap itself.
        SetActivityEnergyTotalWinCurLv(c.wins);
        c.forward ? Popup()->MoveClick() : Popup()->BackClick();
        EXPECT_EQ(GetActivityEnergyTotalWinCurLv(), c.after) << c.wins << (c.forward ? " on" : " back");
        EXPECT_EQ(GetActivityEnergyTotalWinBefLv(), c.before) << c.wins << (c.forward ? " on" : " back");
    }
    game.Wait(1);
    EXPECT_EQ(head->position(), shown);
}

TEST_F(TotalWinBoard, AKillAtAnyFrameOfTheLastBoxLeavesItWholeOrWaiting) {
    ArriveAfterWin(20, true);
    ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
    ASSERT_NO_FATAL_FAILURE(KillOnceClaimed([] {
        // Whatever the frame of the kill, the saved facts must agree. Unpaid means that the prize
        // flag is still set and the event neither complete nor finished; paid means the reverse of
        // all three.
        const bool paid = GetLifeUnlimitedTimeLeft() > 0;
        EXPECT_EQ(GetActivityEnergyTakePrize(), !paid);
        EXPECT_EQ(GetActivityEnergyTotalWinComplete(), paid);
        EXPECT_EQ(IsActivityHaveFinished(ActivityName::TotalWin), paid);
        return paid;
    }));
    const int lives = GetLifeUnlimitedTimeLeft();
    BeginDay();
    Arrive(kFurthest);
    game.Wait(3);
    // The finished event keeps its button hidden and offers no box again.
    EXPECT_FALSE(game.FindButton("MainActivity"));
    EXPECT_FALSE(game.FindButton("Box"));
    // Unlimited time only runs down, so a larger figure than before would mean that the box had
    // paid twice.
    EXPECT_LE(GetLifeUnlimitedTimeLeft(), lives);
}

TEST_F(TotalWinBoard, TheLivesDisplayShowsFullOrCountsTheTimeDown) {
    struct Case {
        const char* name;
        std::function<void()> lives;
        std::function<bool(const std::string&, const std::string&)> shown;
    };
    const auto timer = [] { return Popup()->object()->Child("Scaler/Scaler/Lives/Timer")->Get<Text>()->text(); };
    const Case cases[] = {
        {"full", [] { setHeart(GetHeartUpperLimitCount()); },
         [](const std::string& first, const std::string& later) { return first == "Full" && later == "Full"; }},
        // 45 minutes of unlimited lives: minutes and seconds, counting down.
        {"unlimited", [] { SetUnlimitedLivesTimeStamp(45 * 60, ResourceItemType::Test); },
         [](const std::string& first, const std::string& later) {
             // 45 minutes are 2700 seconds, and the popup's opening takes the first few, so both
             // readings fall in minute 44. They must differ, or the clock would be standing still.
             return first.starts_with("44:") && later.starts_with("44:") && first != later;
         }},
        // A life on its way: the minutes and seconds to it.
        {"refilling",
         [] {
             setHeart(2);
             setTimer(20 * 60);
         },
         [](const std::string& first, const std::string& later) {
             return first.starts_with("19:") && later.starts_with("19:") && first != later;
         }}};
    for (const Case& c : cases) {
        // 5 wins open nothing by themselves, so the popup comes from the second arrival, with the
        // lives set up just before it.
        ArriveAfterWin(5, false);
        SetIsOpenActvivtyEnergyPopup(false);
        SetIsFirstIntoActivityEnergy(true);
        c.lives();
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5)) << c.name;
        EXPECT_FALSE(Popup()->object()->Child("Scaler/Scaler/Lives")->activeSelf()) << "hidden as the popup opens";
        game.Wait(1.5);
        const std::string first = timer();
        // Longer than a second, so that a running countdown must have changed its text.
        game.Wait(2.2);
        EXPECT_TRUE(c.shown(first, timer())) << c.name << ": " << first << " then " << timer();
        const bool unlimited = std::string_view(c.name) == "unlimited";
        EXPECT_EQ(Popup()->object()->Child("Scaler/Scaler/Lives/Heart/Unlimited")->activeSelf(), unlimited) << c.name;
        // This compares pointers, not text: c refers to an element of cases, so the two are equal
        // for the third entry, the one with a life on its way.
        EXPECT_EQ(Popup()->object()->Child("Scaler/Scaler/Lives/Add")->activeSelf(), c.name == cases[2].name) << c.name;
        Popup()->ClosePopup();
        ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
        // Otherwise the 45 minutes of the second case would still be running in the third, which
        // needs a counted life.
        ClearUnlimitedLivesTime();
    }
}

}  // namespace
}  // namespace quintaro
