/*
 * Follows a streak event from the result of a level to what the map shows afterwards. The tests
 * write a step last shown, a current step and a few flags to the saves, then finish a level, open
 * the popup or arrive on the map, and read back both saves and scene. The gap between the two
 * steps is what the popup walks through, and the prize flag tells it whether gifts are still to be
 * assigned. Wins in a row and wins in total share one map button, so several tests run over both
 * kinds.
 */
#include <gtest/gtest.h>

#include "core/save/calendar.h"
#include "core/save/win_streak.h"
#include "core/text/language_util.h"
#include "core/tuning/vals.h"
#include "engine/scene/app.h"
#include "events/event_popup_test.h"
#include "events/kinds/total_wins/total_wins_popup.h"
#include "events/kinds/win_streak/win_streak_popup.h"
#include "events/map/special_button.h"
#include "events/popups/monthly_calendar.h"
#include "map/arrival_chain.h"
#include "screens/start/start_popup.h"
#include "support/bot.h"
#include "support/level_builder.h"
#include "support/player.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;

TEST(WinStreak, RealWinsOfTheFurthestLevelClimbAndALossStartsAgain) {
    struct Case {
        int before;
        bool win;
        int after;
        bool prize;
    };
    // Below the top a win climbs one step and leaves a prize waiting; at step 4 it stays there and
    // leaves none. A loss drops the streak from 2 straight to 0. Rewards count from 0, so the top
    // step's gifts are stored as 3, and -1 means none.
    for (const Case& c :
         {Case{0, true, 1, true}, Case{3, true, 4, true}, Case{4, true, 4, false}, Case{2, false, 0, false}}) {
        // As the start popup's play leaves the streak: at stake.
        LastMove play([&c] { JoinStreak(c.before); });
        c.win ? play.Win() : play.Lose();
        play.Wait(3);
        EXPECT_EQ(GetActivityEnergyOneWinCurLv(), c.after) << c.before << c.win;
        EXPECT_EQ(GetActivityEnergyTakePrize(), c.prize) << c.before << c.win;
        // A win beyond the last step hands its top gifts straight to the next level.
        EXPECT_EQ(GetActivityEnergyOneWinGetReward(), c.before == 4 ? 3 : -1) << c.before;
        // The event is finished by the win that climbs from 3 to 4, not by standing at the top:
        // the case that begins at 4 does not mark it.
        EXPECT_EQ(IsActivityHaveFinished(ActivityName::OneWin), c.before == 3 && c.win) << c.before;
    }
}

// The helpers find parts of the popup by their path in the scene, so a renamed or moved object
// breaks them. Those that read the scene dereference the popup and need it open.
class WinStreakPopup : public EventPopupTest {
protected:
    static Ref<ActivityEnergyOneWin> Popup() { return PopupOf<ActivityEnergyOneWin>(); }

    /// On the map with the streak shown at `before` and now at `now`; the popup opens as at the event's start.
    void Open(int before, int now) {
        BeginDay();
        JoinStreak(before);
        // JoinStreak sets the step last shown and this call the step reached since, so Open(2, 3)
        // gives the popup one step to walk.
        SetActivityEnergyOneWinCurLv(now);
        // This flag makes the arrival open the popup without a press. Opening uses it up, so it is
        // set again on each call.
        SetIsFirstIntoActivityEnergy(true);
        Arrive(kFurthest);
        ASSERT_TRUE(game.WaitUntil([] { return bool(Popup()); }, 5));
        // Long enough for the opening walk to end: the path test checks the head's place and
        // canPlay right after this.
        game.Wait(1.5);
    }

    // Each segment holds an unlit child 0 and a lit child 1, and exactly one of them may be
    // active. Comparing the two catches a segment drawn twice or not at all before the lit ones
    // are counted.
    static int LitSegments() {
        int lit = 0;
        for (int segment = 1; segment <= 18; ++segment) {
            const Ref<Object> line =
                Popup()->object()->Child("Scaler/Scaler/Board/Path/Line" + std::to_string(segment));
            EXPECT_NE(line->child(0)->activeSelf(), line->child(1)->activeSelf());
            lit += line->child(1)->activeSelf() ? 1 : 0;
        }
        return lit;
    }
    // Index 0 stands for the gifts of step 1, so {false, true, true, true} says that only the
    // first step's gifts are gone.
    static std::vector<bool> GroupsShown() {
        std::vector<bool> shown;
        for (int step = 1; step <= 4; ++step) {
            shown.push_back(
                Popup()->object()->Child("Scaler/Scaler/Board/Groups/Gifts" + std::to_string(step))->activeSelf());
        }
        return shown;
    }
    static Vec3 Head() { return Popup()->object()->Child("Scaler/Scaler/Board/Head")->position(); }
    // Places count from 0, the start of the path, while the gift groups begin at 1.
    static Vec3 Place(int step) {
        return Popup()->object()->Child("Scaler/Scaler/Board/Moves/Move" + std::to_string(step))->position();
    }
};

TEST_F(WinStreakPopup, ThePathIsLitToTheStepAndOnlyTheGiftsAheadRemain) {
    struct Case {
        int before, now, lit;
        std::vector<bool> groups;
    };
    // The path is lit up to the current step, with 5, 8, 12 and 18 segments for steps 1 to 4. The
    // gifts hidden are those up to the step last shown: with {1, 2} the first group is gone, but
    // the gifts of the step just reached still show.
    const Case cases[] = {{0, 0, 0, {true, true, true, true}},
                          {0, 1, 5, {true, true, true, true}},
                          {1, 2, 8, {false, true, true, true}},
                          {2, 3, 12, {false, false, true, true}},
                          {3, 4, 18, {false, false, false, true}},
                          // A streak broken after three wins shows every gift again.
                          {3, 0, 0, {true, true, true, true}}};
    for (const Case& c : cases) {
        Open(c.before, c.now);
        EXPECT_EQ(LitSegments(), c.lit) << c.now;
        EXPECT_EQ(GroupsShown(), c.groups) << c.before << " " << c.now;
        EXPECT_NEAR(glm::distance(Head(), Place(c.now)), 0, 1) << c.now;
        EXPECT_TRUE(Popup()->canPlay);
        Popup()->ClosePopup();
        // The next pass opens a popup in the same game, and Open would take a lingering old one
        // for the new.
        ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
        EXPECT_EQ(GetActivityEnergyOneWinCurLv(), c.now) << "opening changes no step";
        // Having the popup open is what joins the player to the event and uses up the first-visit
        // flag.
        EXPECT_TRUE(GetIsInActivityEnergy());
        EXPECT_FALSE(GetIsFirstIntoActivityEnergy());
    }
}

TEST_F(WinStreakPopup, StepsMovedByHandAssignTheGiftsOnceAndHoldTheCloseUntilTheHeadArrives) {
    Open(0, 1);
    // The waiting prize is what makes the coming walk assign gifts. Reaching step 2 stores reward
    // 1, and the flag is cleared with it.
    SetActivityEnergyTakePrize(true);
    Popup()->MoveClick();
    // The saves move at the click and the head only later: the current step is already 2 and the
    // last one 1 while the head still stands at place 1.
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 2);
    EXPECT_EQ(GetActivityEnergyOneWinBefLv(), 1);
    EXPECT_NEAR(glm::distance(Head(), Place(1)), 0, 1);
    game.Wait(1.5);
    // Mid-walk the popup stays.
    Popup()->ClosePopup();
    game.Wait(0.3);
    ASSERT_TRUE(Popup());
    game.Wait(2);
    // About 3.8 seconds after the click the walk is over, and canPlay is true again with the head
    // at its new place.
    EXPECT_TRUE(Popup()->canPlay);
    EXPECT_NEAR(glm::distance(Head(), Place(2)), 0, 1);
    EXPECT_EQ(GetActivityEnergyOneWinGetReward(), 1);
    EXPECT_FALSE(GetActivityEnergyTakePrize());
    EXPECT_EQ(LitSegments(), 8);

    // Without a prize waiting the step already assigned stays.
    Popup()->MoveClick();
    game.Wait(3.5);
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 3);
    EXPECT_EQ(GetActivityEnergyOneWinGetReward(), 1);
    EXPECT_NEAR(glm::distance(Head(), Place(3)), 0, 1);

    Popup()->BackClick();
    game.Wait(3.5);
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 2);
    EXPECT_EQ(LitSegments(), 8);
    // From the top the streak starts again, and from the start it goes round to the top.
    SetActivityEnergyOneWinCurLv(4);
    Popup()->MoveClick();
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 3) << "the popup steps from the step it shows";
    game.Wait(3.5);
    // Four steps back from 3 lead through 2, 1 and 0 and then round to 4. Each click gets the time
    // of a full walk before the next.
    for (int i = 0; i < 4; ++i) {
        Popup()->BackClick();
        game.Wait(3.5);
    }
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 4);
}

TEST_F(WinStreakPopup, PlayAfterABrokenStreakOffersTheFurthestLevel) {
    Open(2, 0);
    // Steps 2 and 0 stand for a loss after two wins; a streak back at zero still has its play
    // button.
    game.Press("Play");
    EXPECT_TRUE(game.WaitUntil([] { return bool(PopupOf<PopupManager>()); }, 5));
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 2));
}

TEST_F(WinStreakPopup, AnEndedEventClosesThePopupAndDrawsAgain) {
    Open(1, 2);
    // An end one second in the past finishes the event while the popup is open, so the popup must
    // notice without any press. The index of -1 then means that no event is running.
    SetActivityEnergyEndTimeStamp(M_Functions::GetTimeStampToInt64() - 1);
    ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    EXPECT_EQ(GetActivityEnergyIndex(), -1) << "the draw found the event over";
}

TEST_F(WinStreakPopup, BackFromTheBackgroundAClosedEventClosesThePopup) {
    Open(1, 2);
    App::OnPause()(true);
    game.Wait(1.5);
    EXPECT_TRUE(Popup()) << "nothing changed while away";
    // Changed between the pause and the return, as if the event had closed while the player was
    // away. The call with false is the return, and the popup has two seconds from there to go.
    SetActivityEnergyIsEnd(1);
    App::OnPause()(false);
    EXPECT_TRUE(game.WaitUntil([] { return !Popup(); }, 2));
}

TEST_F(WinStreakPopup, APlayerPastTheLastLevelHasNoPlayButton) {
    // The total is lowered to one below the furthest level, so there is no level left to play. It
    // is kept here and put back at the end because the singleton outlives the test.
    const int levels = Vals::Inst()._totalLevelCount;
    Vals::Inst().SetTotalLevelCount(kFurthest - 1);
    Open(0, 1);
    EXPECT_FALSE(game.FindButton("Play"));
    Vals::Inst().SetTotalLevelCount(levels);
}

TEST_F(WinStreakPopup, ItsTextsFitInEveryLanguage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        // Set before the popup opens, so that its texts are laid out in this language from the
        // start.
        LanguageUtil::instance().SetLanguageType(static_cast<LanguageType>(language));
        Open(1, 2);
        for (const Ref<Text> text : game.ShownTexts()) {
            EXPECT_TRUE(IsReadable(*text)) << language << ": " << text->text();
        }
        Popup()->ClosePopup();
        ASSERT_TRUE(game.WaitUntil([] { return !Popup(); }, 3));
    }
    // The language is shared by the whole process; without this, later tests would run in the last
    // one of the loop.
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

/// Back on the map after a newest level of the streak.
class WinStreakArrival : public EventPopupTest {};

TEST_F(WinStreakArrival, AfterANewestLevelTheArrivalRevealsTheNewLevelAndEndsThere) {
    for (const News news : {News::LevelOpened, News::None}) {
        BeginDay();
        JoinStreak(1);
        SetActivityEnergyOneWinCurLv(2);
        // Asks for the streak's popup. This arrival leaves the new step to the map button, so the
        // request must still stand at the end.
        SetIsOpenActvivtyEnergyPopup(true);
        // Due on any other arrival: the calendar that follows the streak.
        SetIsShowMonthlyActivityCalendar(news == News::None);
        Arrive(kFurthest, news);
        game.Wait(4);
        EXPECT_FALSE(PopupOf<ActivityEnergyOneWin>());
        EXPECT_TRUE(GetIsOpenActvivtyEnergyPopup()) << "no streak popup took the flag";
        // A level just opened takes the arrival on to the start popup. Without news the arrival
        // stops at the streak, so neither the calendar made due above nor the start popup may
        // appear.
        if (news == News::LevelOpened) {
            EXPECT_FALSE(getIsOpenNewLevel()) << "the level just opened was revealed";
            EXPECT_TRUE(game.WaitUntil([] { return bool(PopupOf<PopupManager>()); }, 5));
        } else {
            EXPECT_FALSE(ActivityManage::Instance->MonthlyActivityOpenObj()) << "the arrival ended at the streak";
            EXPECT_FALSE(PopupOf<PopupManager>());
        }
    }
}

TEST_F(WinStreakArrival, TheButtonOfEitherKindOpensItsPopup) {
    for (const ActivityEnergyName kind : {ActivityEnergyName::OneWin, ActivityEnergyName::TotalWin}) {
        BeginDay();
        JoinStreak(1);
        SetActivityEnergyIndex(static_cast<int>(kind));
        // Seen today already, like the day's VIP offer: nothing opens on arrival.
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        SetShowCurrentActivityFirstOfDay("EnergyActivity" + std::to_string(static_cast<int>(kind)));
        Arrive(kFurthest);
        game.Wait(3);
        const auto open = [] {
            return ActivityManage::Instance->PopupOf(ActivityName::OneWin) ||
                   ActivityManage::Instance->PopupOf(ActivityName::TotalWin);
        };
        // Nothing may be open before the press, or the check after it would also pass on a popup
        // that the arrival had opened.
        EXPECT_FALSE(open()) << static_cast<int>(kind);
        game.Press("MainActivity");
        EXPECT_TRUE(game.WaitUntil(
            [&] {
                // The two enums list these kinds in the same order but four apart, so a kind of 1
                // is looked up as activity 5. The cast holds only while that offset does.
                return bool(ActivityManage::Instance->PopupOf(static_cast<ActivityName>(static_cast<int>(kind) + 4)));
            },
            3))
            << static_cast<int>(kind);
    }
}

TEST_F(WinStreakArrival, AnEventJoinedThroughItsPopupKeepsItsButtonOnTheMap) {
    for (const ActivityEnergyName kind : {ActivityEnergyName::OneWin, ActivityEnergyName::TotalWin}) {
        BeginDay();
        JoinStreak(0);
        SetActivityEnergyIndex(static_cast<int>(kind));
        // Started on an earlier visit, whose popup never opened: not joined yet, so no button on arrival.
        SetIsInActivityEnergy(false);
        SetIsFirstIntoActivityEnergy(true);
        Arrive(kFurthest);
        // The two kinds have popups of different types, so their common close button serves as the
        // sign that one has opened.
        ASSERT_TRUE(game.WaitUntil([this] { return game.FindButton("Button_Close").has_value(); }, 5));
        game.Wait(1.5);
        game.Press("Button_Close");
        game.Wait(2);
        EXPECT_TRUE(GetIsInActivityEnergy()) << static_cast<int>(kind);
        // There is no second arrival here: the button has to appear on the map that was already
        // showing when the player joined.
        EXPECT_TRUE(game.FindButton("MainActivity")) << static_cast<int>(kind);
    }
}

TEST_F(WinStreakArrival, APlayAskedForOnTheWayStillOpensTheFurthestLevel) {
    BeginDay();
    JoinStreak(1);
    SetActivityEnergyOneWinCurLv(2);
    SetIsOpenActvivtyEnergyPopup(true);
    Arrive(kFurthest);
    game.Wait(3);
    // The arrival must have stopped at the streak first; otherwise the start popup found below
    // could be its own doing and not that of the continuation.
    ASSERT_FALSE(PopupOf<PopupManager>());
    // As an event popup before the streak's step hands the arrival on after its play button.
    ArrivalChain::ContinuationAt(ArrivalStep::OnActivityChallengeUnFullLeveEnd)({.delay = 0, .isOpen = true});
    // An arrival without news ends at the streak's step, so it is the isOpen handed on that brings
    // the start popup.
    EXPECT_TRUE(game.WaitUntil([] { return bool(PopupOf<PopupManager>()); }, 3));
}

TEST_F(WinStreakArrival, TheButtonShowsHowFarTheStreakHasCome) {
    struct Case {
        ActivityEnergyName kind;
        int wins;
        std::vector<bool> marks;
        float bar;
    };
    // Wins in a row light one mark each, so three wins light three of four. The bar of the total
    // wins follows no single ratio: 8 wins fill half of it, 14 three quarters and 1 a tenth.
    const Case cases[] = {{ActivityEnergyName::OneWin, 3, {true, true, true, false}, 0},
                          {ActivityEnergyName::OneWin, 0, {false, false, false, false}, 0},
                          {ActivityEnergyName::TotalWin, 1, {}, 0.1f},
                          {ActivityEnergyName::TotalWin, 8, {}, 0.5f},
                          {ActivityEnergyName::TotalWin, 14, {}, 0.75f}};
    for (const Case& c : cases) {
        BeginDay();
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        JoinStreak(0);
        SetActivityEnergyIndex(static_cast<int>(c.kind));
        // The count of the kind not under test is set to zero, since the passes share the same
        // saves and an earlier count would linger.
        SetActivityEnergyOneWinCurLv(c.kind == ActivityEnergyName::OneWin ? c.wins : 0);
        SetActivityEnergyTotalWinCurLv(c.kind == ActivityEnergyName::TotalWin ? c.wins : 0);
        SetShowCurrentActivityFirstOfDay("EnergyActivity" + std::to_string(static_cast<int>(c.kind)));
        Arrive(kFurthest);
        game.Wait(2);
        const Ref<Object> button = ActivityManage::Instance->Button(SpecialBtnType::MainActivity)->object();
        const bool inARow = c.kind == ActivityEnergyName::OneWin;
        EXPECT_EQ(button->Child("Visual/Streak")->activeSelf(), inARow) << c.wins;
        EXPECT_EQ(button->Child("Visual/Wins")->activeSelf(), !inARow) << c.wins;
        if (inARow) {
            std::vector<bool> shown;
            for (int mark = 1; mark <= 4; ++mark) {
                shown.push_back(button->Child("Visual/Streak/Marks/Mark" + std::to_string(mark))->activeSelf());
            }
            EXPECT_EQ(shown, c.marks) << c.wins;
        } else {
            // The full bar is 206 wide, so half of it is 103 and a tenth 20.6, compared to within
            // half a unit.
            EXPECT_NEAR(button->Child("Visual/Wins/Bar/Fill")->size().x, c.bar * 206, 0.5) << c.wins;
        }
    }
}

// The board has G B R above R R Y. Swapping the two pieces of the last column puts three reds in
// the lower row, which meets the goal with the only move.
TEST_F(WinStreakArrival, AWonLevelShowsOnTheButtonOnceTheMapIsBack) {
    // The furthest level is won by its one move.
    game.AddAsset(fmt::format("LevelRes/Maps/{}.txt", kFurthest),
                  Level().Goal(Red, 3).Moves(1).Stars(1, 2, 3).Pieces({"G B R", "R R Y"}).Text());
    struct Case {
        ActivityEnergyName kind;
        const char* shown;
    };
    for (const Case& c : {Case{ActivityEnergyName::OneWin, "Visual/Streak/Marks/Mark1"},
                          Case{ActivityEnergyName::TotalWin, "Visual/Wins/Bar/Fill"}}) {
        SCOPED_TRACE(c.shown);
        BeginDay();
        HaveSeenTheDaysVipOffer();
        JoinStreak(0);
        SetActivityEnergyIndex(static_cast<int>(c.kind));
        SetActivityEnergyOneWinCurLv(0);
        SetActivityEnergyTotalWinCurLv(0);
        SetShowCurrentActivityFirstOfDay("EnergyActivity" + std::to_string(static_cast<int>(c.kind)));
        Arrive(kFurthest);
        game.Wait(2);
        BoardDriver driver(game);
        FindWayIntoLevel(driver);
        Bot(driver).PlayLevel();
        ASSERT_EQ(driver.Result(), LevelResult::Won);
        PlayOnToTheMap(game);
        HaveSeenTheDaysVipOffer();
        // The step flies onto the button, and the button shows it, with the streak's popup never opened; what
        // else the arrival opens is closed as a player would.
        const auto unseen = [this, &c] {
            const Ref<Map_SpecialButton> button = ActivityManage::Instance->Button(SpecialBtnType::MainActivity);
            // An empty result means that the mark can be seen. Otherwise the text says why not,
            // and the final comparison with nullopt prints it on failure.
            if (!button->object()->active()) return std::optional<std::string>("the button is hidden");
            return game.Unseen(button->object()->Find(c.shown));
        };
        // Looks up to ten times, a second apart, and stops as soon as the mark is visible.
        // Whatever has a close button is closed on the way, since it may cover the map button.
        for (int look = 0; look < 10 && unseen(); ++look) {
            if (game.FindButton("Button_Close")) game.Press("Button_Close");
            game.Wait(1);
        }
        EXPECT_EQ(unseen(), std::nullopt);
        EXPECT_FALSE(ActivityManage::Instance->PopupOf(ActivityName::OneWin) ||
                     ActivityManage::Instance->PopupOf(ActivityName::TotalWin));
    }
}

/// A newest level, one move from its win, that a win-streak event counts; the map after it is the full one.
class StreakWinEnded : public testing::TestWithParam<RunEnd> {
protected:
    // Saves a running event of the given kind that ends a day from now. For wins in a row only the
    // step before the level is written, because the current one is at stake. Total wins are not
    // lost with a level, so their current count is written too.
    static void Run(ActivityEnergyName kind, int wins) {
        SetActivityEnergyIndex(static_cast<int>(kind));
        SetIsInActivityEnergy(true);
        SetActivityEnergyEndTimeStamp(M_Functions::GetTimeStampToInt64() + kSecondsPerDay);
        // As the start popup's play leaves the streak: at stake.
        if (kind == ActivityEnergyName::OneWin) SetActivityEnergyOneWinBefLv(wins);
        if (kind == ActivityEnergyName::TotalWin) {
            SetActivityEnergyTotalWinBefLv(wins);
            SetActivityEnergyTotalWinCurLv(wins);
        }
    }

    /// Wins the level, ends the game on the won popup and arrives at the map in the next run.
    void WinAndEndOnTheWonPopup(Play& play) {
        Game& game = play.game();
        play.Swap({2, 1}, {2, 0});
        // The offer shows that the won popup is up, so the run ends after the win and before the
        // player returns to the map.
        ASSERT_TRUE(Offers(game, "Egg1"));
        game.End(GetParam());
        // The daily bonus, the VIP offer, the first-visit flag and the once-a-day popups of both
        // kinds are marked as dealt with. Whatever opens on the next arrival then opens because of
        // the win.
        SetDailyBonusClaimed();
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        SetIsFirstIntoActivityEnergy(false);
        for (const int index : {1, 2}) SetShowCurrentActivityFirstOfDay("EnergyActivity" + std::to_string(index));
        MapTest::ArriveIn(game, getLastLevel());
    }
};

TEST_P(StreakWinEnded, ABoxOfTheTotalWinsReachedBeforeTheGameEndedWaitsInThePopupOnTheNextArrival) {
    Play play(LastMove::Text(), {.number = LastMove::kLevel, .before = [] { Run(ActivityEnergyName::TotalWin, 7); }});
    // A failed assertion in the helper leaves only the helper. This wrapper ends the test as well,
    // so nothing below runs on a level that was not won.
    ASSERT_NO_FATAL_FAILURE(WinAndEndOnTheWonPopup(play));
    // The eighth win reaches a box. Both the count and the waiting prize must have been saved
    // before the run ended, and they open the popup although it is marked as seen today.
    EXPECT_EQ(GetActivityEnergyTotalWinCurLv(), 8);
    EXPECT_TRUE(GetActivityEnergyTakePrize()) << "the box waits to be claimed";
    EXPECT_TRUE(play.game().WaitUntil([] { return static_cast<bool>(FindComponent<ActivityEnergyTotalWin>()); }, 5));
}

TEST_P(StreakWinEnded, TheFourthWinInARowBeforeTheGameEndedOpensTheCalendarWithItsStampOnTheNextArrival) {
    Play play(LastMove::Text(), {.number = LastMove::kLevel, .before = [] { Run(ActivityEnergyName::OneWin, 3); }});
    // Read before the win, so the test asks for exactly one stamp more, however many the calendar
    // already holds.
    const int stamps = MonthlyActivityCalendarStamp();
    ASSERT_NO_FATAL_FAILURE(WinAndEndOnTheWonPopup(play));
    EXPECT_EQ(GetActivityEnergyOneWinCurLv(), 4);
    EXPECT_EQ(MonthlyActivityCalendarStamp(), stamps + 1);
    EXPECT_TRUE(
        play.game().WaitUntil([] { return static_cast<bool>(FindComponent<MonthlyActivityCalendarManager>()); }, 5));
}

// Runs both tests once for a killed game and once for a quit one, and names each run after the way
// it ends.
INSTANTIATE_TEST_SUITE_P(, StreakWinEnded, testing::Values(RunEnd::Kill, RunEnd::Quit),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace quintaro
