// A player who turns the device's clock forward and back again: nothing claimed is paid twice, no day is drawn twice,
// and no countdown on the map shows more time than its offer or event ever has. One who comes back after months finds
// what the months gave.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <regex>

#include "core/save/calendar.h"
#include "engine/base/time.h"
#include "events/event_popup_test.h"
#include "events/joker_config.h"
#include "events/kinds/joker/joker_popup.h"
#include "events/popups/activity_popup_base.h"
#include "map/top_bar.h"
#include "shop/free_coins.h"
#include "shop/gold_pack.h"
#include "support/screens.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kDay = kSecondsPerDay;
constexpr int kFortyDays = 40 * kDay;

/// The most time that a countdown's text can stand for: "2 days" up to two days, "23:59:59", "59:59"; nothing for a
/// text that is no countdown.
std::optional<int> CountdownSeconds(const std::string& text) {
    static const std::regex days(R"((\d+) days)"), hours(R"((\d+):(\d\d):(\d\d))"), minutes(R"((\d+):(\d\d))");
    std::smatch part;
    const auto number = [&part](int index) { return std::stoi(part[index].str()); };
    if (std::regex_match(text, part, days)) return number(1) * kDay;
    if (std::regex_match(text, part, hours)) return number(1) * kSecondsPerHour + number(2) * 60 + number(3);
    if (std::regex_match(text, part, minutes)) return number(1) * 60 + number(2);
    return std::nullopt;
}

/// The countdown shown on the object or under it, as its text reads; nothing when it shows none.
std::optional<int> CountdownShownOn(Ref<Object> object) {
    std::optional<int> shown;
    for (const Ref<Text> text : object->GetAllInChildren<Text>(Inactive::Skip)) {
        if (const std::optional<int> seconds = CountdownSeconds(text->text()))
            shown = std::max(shown.value_or(0), *seconds);
    }
    return shown;
}

/// The joker's day beside two collection events of two days each, which the draw, topping up to two, always prefers
/// to the joker, whose chests it still looks at.
std::string JokerBesideTwoCollections() {
    return OnlyTheJokerChanged(
        {{R"("activityRefreshCount": [1])", R"("activityRefreshCount": [2])"},
         {R"("name": "DeliciousCandy", "power": 1, "unlockLevel": 999)",
          R"("name": "DeliciousCandy", "power": 1, "unlockLevel": 1)"},
         {R"("name": "LuckyEggs", "power": 1, "unlockLevel": 999)",
          R"("name": "LuckyEggs", "power": 1, "unlockLevel": 1)"},
         {R"("name": "Joker", "power": 1, "unlockLevel": 1, "duration": 24})",
          R"("name": "Joker", "power": 1, "unlockLevel": 1, "duration": 24, "bShowInMonth": false})"}});
}

/// The same player on one save, coming to the map through the title after each turn of the clock.
class ClockTurnedBack : public EventPopupTest {
protected:
    /// Restarts the game with the wall clock moved by `seconds` and comes to the map through the title, as on a day on
    /// which nothing but the events waits on arrival; `beforeArrival` runs in the new run before the title.
    void ComeBack(double seconds, const std::function<void()>& beforeArrival = {}) {
        game.MoveClock(seconds);
        game.Restart();
        game.StartServices();
        if (beforeArrival) beforeArrival();
        HaveSeenTheDaysVipOffer();
        if (MonthlyActivityCalendarRefreshTime() < M_Functions::CurrentMonth())
            SetMonthlyActivityCalendarRefreshTime(M_Functions::CurrentMonth());
        ComeFromTheTitle(game);
    }

    /// Closes the event popups that the arrival opens, each after `look` has seen it, and answers their names.
    std::vector<std::string> CloseArrivalPopups(const std::function<void(Ref<ActivityPopupBase>)>& look = {}) {
        constexpr int kMostPopups = 4;
        std::vector<std::string> seen;
        while (SizeOf(seen) < kMostPopups &&
               game.WaitUntil([] { return static_cast<bool>(PopupOf<ActivityPopupBase>()); }, 2)) {
            game.Wait(1);
            const Ref<ActivityPopupBase> popup = PopupOf<ActivityPopupBase>();
            seen.push_back(popup->object()->name);
            if (look) look(popup);
            game.PressWhenReady("Button_Close");
            game.Wait(2);
        }
        return seen;
    }

    /// The joker's day, drawn and its bonus claimed, beside two collections that a later draw prefers: its chests lie
    /// ahead of level 141, and the first of them, reached, is paid as its popup opens. Answers the chests' levels.
    std::array<int, 3> PlayTheJokersDay() {
        game.AddAsset("LevelRes/Activity_Config.json", JokerBesideTwoCollections());
        game.StartServices();
        SetDailyBonusClaimed();
        keys::LastLevel.Set(141);
        RefreshJoker();
        const std::array<int, 3> chests = GoldChestLevels();
        ComeAsFarAs(game, chests[0]);
        HaveSeenTheDaysVipOffer();
        ComeFromTheTitle(game);
        CloseArrivalPopups();
        EXPECT_EQ(OpenTheJoker(), ActivityJoker::GetGoldValue(0)) << "the first chest pays";
        CloseTheJoker();
        return chests;
    }

    /// The joker's popup pays nothing as it opens, and shows the day's chests with the first one taken.
    void ExpectTheJokersDayAsItWasLeft(const std::array<int, 3>& chests) {
        EXPECT_EQ(OpenTheJoker(), 0) << "no chest pays twice";
        EXPECT_EQ(ActivityJoker::GetGoldChestTakeState(), (std::array{2, 0, 0}));
        EXPECT_TRUE(game.Shows(fmt::format("{}", chests[1]))) << "the day's own chests";
        CloseTheJoker();
    }

    /// Opens the joker's popup from its map button; answers the coins that the opening paid.
    int OpenTheJoker() {
        const int coins = GetPlayerGold();
        EXPECT_TRUE(ScrollTheDrawerTo(game, "Joker"));
        game.PressWhenReady("Joker");
        EXPECT_TRUE(game.WaitUntil([] { return static_cast<bool>(PopupOf<ActivityJoker>()); }, 3));
        game.Wait(3);
        if (FindComponent<RewardClaimPopup>()) game.Tap(game.FindButton("Button_Close")->pixel);
        game.Wait(1.5);
        return GetPlayerGold() - coins;
    }

    void CloseTheJoker() {
        game.PressWhenReady("Button_Close");
        game.Wait(2);
    }

    /// Comes to the map and watches the day's five free videos, each as soon as its wait is over; `afterEach` looks at
    /// the screen after each.
    void WatchTheDaysFreeVideos(const std::function<void(int)>& afterEach = {}) {
        game.StartServices();
        SetDailyBonusClaimed();
        AnswerVideos(StandIn::Answer::Accept);
        ComeAsFarAs(game, 30);
        HaveSeenTheDaysVipOffer();
        ComeFromTheTitle(game);
        game.PressWhenReady("GoldAds");
        for (int video = 1; video <= FreeCoinManager::m_AdsMaxCount; ++video) {
            game.PressWhenReady("Watch", 5);
            ASSERT_TRUE(game.WaitUntil([&] { return GetGoldAdsCount() == video; }, 3)) << video;
            game.Wait(4);
            if (afterEach) afterEach(video);
            game.MoveClock(5 * 60);
            game.Wait(1.5);
        }
    }

    /// Moves the wall clock to that moment, as "2024-04-30T12:00:00".
    void TurnTheClockTo(std::string_view moment) { game.MoveClock(ParseClock(moment).value() - Time::LocalSeconds()); }

    /// The lives on the map's top bar: their count, or "Full".
    static std::string LivesShown() {
        const Ref<Object> heart = HeadInMap::Instance->object()->FindDeep("Heart");
        return heart->Child("Full")->active() ? "Full" : heart->FindDeep("Count")->Get<Text>()->text();
    }
    /// The wait for the next life that the top bar shows.
    static std::optional<int> WaitForALifeShown() {
        return CountdownShownOn(HeadInMap::Instance->object()->FindDeep("Heart")->Child("Timer"));
    }

    /// The countdown on the map button of a running event, as the drawer shows it.
    std::optional<int> CountdownOnButton(std::string_view name) {
        if (!ScrollTheDrawerTo(game, name)) return std::nullopt;
        return CountdownShownOn(game.FindButton(name)->object);
    }
};

TEST_F(ClockTurnedBack, APlayerBackAfterMonthsFindsFullLivesAndADayGoneBackRefillsNone) {
    struct Case {
        const char* outOfLives;
        double then;
        const char* shown;
        /// The wait for a life that the bar then shows, up to the seconds that the way to the map takes.
        int wait;
    };
    for (const Case c : {Case{"2024-04-20T12:00:00", 60 * kDay, "Full", 0},
                         {"2024-04-20T12:00:00", 70 * kDay, "Full", 0},
                         {"2024-04-20T12:00:00", 100 * kDay, "Full", 0},
                         {"2024-04-20T12:00:00", 200 * kDay, "Full", 0},
                         {"2024-04-20T12:00:00", -kDay, "0", 30 * 60},
                         // The lives clock wraps at 15:06:40 on the 29th.
                         {"2024-04-30T12:00:00", -kDay + 5 * 60, "0", 25 * 60},
                         {"2024-04-30T12:00:00", -200 * kDay, "0", 30 * 60}}) {
        SCOPED_TRACE(fmt::format("out of lives on {}, then {} days", c.outOfLives, c.then / kDay));
        TurnTheClockTo(c.outOfLives);
        game.StartServices();
        SetDailyBonusClaimed();
        ComeAsFarAs(game, 30);
        // The last life lost, with nothing on its way before: the refresh that follows takes it and starts the wait.
        setHeart(1);
        setHeartUse(true);
        keys::TimeStamp.Delete();
        ComeBack(0);
        ASSERT_EQ(LivesShown(), "0");
        ComeBack(c.then);
        EXPECT_EQ(LivesShown(), c.shown);
        if (c.wait == 0) continue;
        const std::optional<int> wait = WaitForALifeShown();
        EXPECT_TRUE(wait && *wait <= c.wait && *wait > c.wait - kSecondsPerMinute) << wait.value_or(-1) << " s";
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ClockTurnedBack, FortyDaysOnAndBackPaysNoJokersChestTwiceAndCountsNoEventPastItsDays) {
    const std::array<int, 3> chests = PlayTheJokersDay();

    // Forty days on, the day's draw looks at the joker and starts the two collections.
    ComeBack(kFortyDays);
    ASSERT_EQ(GetRefreshActivityDay(), M_Functions::GetTodaysDate());
    ASSERT_GT(GetDeliciousCandyTimeLeftInSeconds(), 0);
    ASSERT_GT(GetLuckyEggsTimeLeftInSeconds(), 0);
    // A level won on the way.
    keys::LastLevel.Set(chests[0] + 1);

    // Back on the joker's day, where the collections' popups greet the day's first arrival, and once more after a
    // restart on it, where they open only from their buttons.
    struct Turn {
        double seconds;
        const char* name;
        std::vector<std::string> greeting;
    };
    const auto countsNoMoreThanItsDays = [](Ref<ActivityPopupBase> popup) {
        const std::optional<int> shown = CountdownShownOn(popup->object());
        EXPECT_TRUE(shown && *shown <= 2 * kDay) << popup->object()->name << " shows " << shown.value_or(-1);
    };
    for (const Turn& turn : {Turn{-kFortyDays, "back", {"DeliciousCandyPopup(Clone)", "LuckyEggsPopup(Clone)"}},
                             Turn{0, "restarted", {}}}) {
        SCOPED_TRACE(turn.name);
        ComeBack(turn.seconds);
        EXPECT_THAT(CloseArrivalPopups(countsNoMoreThanItsDays), testing::UnorderedElementsAreArray(turn.greeting));
        for (const char* button : {"DeliciousCandy", "StableActivity"}) {
            const std::optional<int> shown = CountdownOnButton(button);
            EXPECT_TRUE(shown && *shown <= 2 * kDay) << button << " shows " << shown.value_or(-1);
            game.PressWhenReady(button);
            ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(PopupOf<ActivityPopupBase>()); }, 3)) << button;
            game.Wait(1);
            countsNoMoreThanItsDays(PopupOf<ActivityPopupBase>());
            game.PressWhenReady("Button_Close");
            game.Wait(2);
        }
        ExpectTheJokersDayAsItWasLeft(chests);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ClockTurnedBack, PastAYearBackAndPutRightPaysNoJokersChestNorTheDaysBonusAndDrawsNoDayTwice) {
    const std::array<int, 3> chests = PlayTheJokersDay();
    const int drawnOn = M_Functions::GetTodaysDate();

    // A year and two days back, and put right, with a level played in each run so that the day's bonus may show.
    for (const double turn : {-367.0 * kDay, 367.0 * kDay}) {
        SCOPED_TRACE(turn < 0 ? "back" : "put right");
        std::shared_ptr<std::vector<std::string>> sent;
        ComeBack(turn, [&sent] {
            sent = RecordReports();
            State().CanDailyBonusShow = true;
        });
        EXPECT_FALSE(game.WaitUntil([this] { return game.FindButton("Claim").has_value(); }, 6)) << "a second bonus";
        CloseArrivalPopups();
        EXPECT_EQ(std::ranges::count_if(*sent, [](const std::string& name) { return name.ends_with(":Start"); }), 0)
            << "a second draw";
        ExpectTheJokersDayAsItWasLeft(chests);
    }
    EXPECT_EQ(GetRefreshActivityDay(), drawnOn);
    EXPECT_EQ(Errors::Count(), 0);
}

/// A configuration in which the ice ladder alone can be drawn.
std::string OnlyTheIce() {
    return OnlyTheJokerChanged(
        {{R"("name": "Ice", "power": 1, "unlockLevel": 999)", R"("name": "Ice", "power": 1, "unlockLevel": 1)"},
         {R"("name": "Joker", "power": 1, "unlockLevel": 1)", R"("name": "Joker", "power": 1, "unlockLevel": 999)"}});
}

TEST_F(ClockTurnedBack, ADayGoneBackToIsNotDrawnAgain) {
    game.AddAsset("LevelRes/Activity_Config.json", OnlyTheIce());
    game.StartServices();
    SetDailyBonusClaimed();
    ComeAsFarAs(game, 60, News::None, false);
    HaveSeenTheDaysVipOffer();
    const auto sent = RecordReports();
    ComeFromTheTitle(game);
    CloseArrivalPopups();
    const int drawnOn = M_Functions::GetTodaysDate();
    ASSERT_EQ(GetRefreshActivityDay(), drawnOn);
    ASSERT_EQ(std::ranges::count(*sent, "Activity:Ice:Start"), 1) << "the day's draw starts the ladder";

    // A day back, and forward again to the day drawn, with a restart on each: neither is drawn.
    for (const double turn : {-kDay, 0, kDay}) {
        SCOPED_TRACE(turn);
        std::shared_ptr<std::vector<std::string>> sentNow;
        ComeBack(turn, [&sentNow] { sentNow = RecordReports(); });
        CloseArrivalPopups();
        EXPECT_EQ(std::ranges::count(*sentNow, "Activity:Ice:Start"), 0) << "no fresh ladder";
        EXPECT_EQ(GetRefreshActivityDay(), drawnOn);
    }
    // The next day is drawn as ever.
    ComeBack(kDay);
    EXPECT_EQ(GetRefreshActivityDay(), drawnOn + 1);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ClockTurnedBack, TheOffersOfTheMapCountNoMoreThanTheirWindowsAndThePiggyBankKeepsItsCoins) {
    // A player past the summer sale's level who is no new player: the weekly pack, the sale and the coin pack show.
    game.StartServices();
    SetDailyBonusClaimed();
    keys::IsNewPlayerForNovice.Set(2);
    ComeAsFarAs(game, 70);
    HaveSeenTheDaysVipOffer();
    ComeFromTheTitle(game);
    struct Window {
        const char* name;
        int seconds;
    };
    const auto expectWithin = [this](std::initializer_list<Window> offers) {
        SCOPED_TRACE(fmt::format("day {}", M_Functions::GetTodaysDate()));
        for (const Window& offer : offers) {
            std::optional<int> shown;
            if (std::string_view(offer.name) == "GoldPack") {
                const Ref<GoldPack> pack = FindComponent<GoldPackOnMap>()->pack();
                if (pack) shown = CountdownShownOn(pack->object());
            } else if (const Ref<Object> button = FindObject(offer.name); button && button->active()) {
                // Read whether or not an event's popup of the arrival covers it.
                shown = CountdownShownOn(button);
            }
            EXPECT_TRUE(shown && *shown <= offer.seconds && *shown > 0)
                << offer.name << " shows " << shown.value_or(-1) << " s";
        }
    };
    expectWithin({{"Weekly", 2 * kDay}, {"SkinSale", 7 * kDay}, {"GoldPack", kSecondsPerHour}});
    SetGoldenPigCoinNum(300);

    // A day back, within the week.
    ComeBack(-kDay);
    expectWithin({{"Weekly", 2 * kDay}, {"SkinSale", 7 * kDay}, {"GoldPack", kSecondsPerHour}});

    // Forty days on, when the sale is over and a new week and a new coin pack begin, and back.
    ComeBack(kFortyDays + kDay);
    expectWithin({{"Weekly", 2 * kDay}, {"GoldPack", kSecondsPerHour}});
    EXPECT_EQ(GetGoldenPigCoinNum(), 0) << "a new week empties the piggy bank";
    SetGoldenPigCoinNum(500);
    ComeBack(-kFortyDays);
    expectWithin({{"Weekly", 2 * kDay}, {"SkinSale", 7 * kDay}, {"GoldPack", kSecondsPerHour}});
    EXPECT_EQ(GetGoldenPigCoinNum(), 500) << "an earlier week is no new one";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ClockTurnedBack, TheDaysFreeVideosAndTheirPrizeAreNotGivenAgainOnADayGoneBackToOrPastAYear) {
    WatchTheDaysFreeVideos([this](int video) {
        if (video != 1) return;
        // The wait for the next video, an hour back: the screen and the top bar count down the same five minutes.
        game.MoveClock(-kSecondsPerHour);
        game.Wait(1.5);
        for (const Ref<Object> shows : {FindObject("GoldAds"), FindComponent<FreeCoinManager>()->object()}) {
            const std::optional<int> wait = CountdownShownOn(shows);
            EXPECT_TRUE(wait && *wait <= 5 * 60) << shows->name << " shows " << wait.value_or(-1) << " s";
        }
        game.MoveClock(kSecondsPerHour);
    });
    game.PressWhenReady("Prize");
    game.Wait(3);
    ASSERT_TRUE(HasGoldAdsPrizeGot());
    const int coins = GetPlayerGold();

    // A day back and forward to the day again; a year and two days back and put right. The half hour of unlimited
    // lives from the prize still runs on the clock of its start.
    for (const double turn : {-1.0 * kDay, 1.0 * kDay, -367.0 * kDay, 367.0 * kDay}) {
        SCOPED_TRACE(fmt::format("{} days", turn / kDay));
        ComeBack(turn, [] { AnswerVideos(StandIn::Answer::Accept); });
        CloseArrivalPopups();
        const std::optional<int> lives = WaitForALifeShown();
        EXPECT_TRUE(lives && *lives <= 30 * 60) << "the unlimited lives show " << lives.value_or(-1) << " s";
        game.PressWhenReady("GoldAds");
        game.Wait(1.5);
        EXPECT_TRUE(game.Shows("5/5"));
        EXPECT_FALSE(game.FindButton("Watch")) << "no more videos on a day already played";
        const int unlimited = GetLifeUnlimitedTimeLeft();
        if (const auto prize = game.FindButton("Prize")) game.Tap(prize->pixel);
        game.Wait(3);
        EXPECT_LE(GetLifeUnlimitedTimeLeft(), unlimited) << "the prize once";
        EXPECT_EQ(GetPlayerGold(), coins);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ClockTurnedBack, TheDaysVideosComeBackOnALaterDayOnlyAndNotOnTheSameDayOfAnotherYear) {
    // The free coins' five videos are the day's five.
    WatchTheDaysFreeVideos();
    struct Turn {
        double days;
        bool offered;
    };
    // A day back, forward to the day again, and on to the same day of the year a year later.
    for (const Turn turn : {Turn{-1, false}, {1, false}, {366, true}}) {
        SCOPED_TRACE(fmt::format("{} days", turn.days));
        ComeBack(turn.days * kDay, [] {
            AnswerVideos(StandIn::Answer::Accept);
            setHeart(4);
        });
        CloseArrivalPopups();
        game.PressWhenReady("Heart");
        game.Wait(1.5);
        EXPECT_EQ(game.FindButton("AdsButton").has_value(), turn.offered) << "a video for a life";
        game.PressWhenReady("Button_Close");
        game.Wait(1.5);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ClockTurnedBack, AMonthGoneBackToStartsNoMonthsEventAgainAndItsProgressStays) {
    // The month's garden event, watering or fertilizer, starts on the first arrival of March.
    game.StartServices();
    SetDailyBonusClaimed();
    ComeAsFarAs(game, 100);
    HaveSeenTheDaysVipOffer();
    ComeFromTheTitle(game);
    const bool watering = WateringMonthStartTime() == M_Functions::CurrentMonth();
    ASSERT_TRUE(watering || FertilizerMonthStartTime() == M_Functions::CurrentMonth());
    // What the player has done for it.
    const auto progress = [watering] { return watering ? GetWateringTreeTotalExp() : GetFertilizerCount(); };
    watering ? SetWateringTreeTotalExp(120) : SetFertilizerCount(5);
    const int done = progress();
    const int watered = WateringMonthStartTime(), fertilized = FertilizerMonthStartTime();

    // Back into January and forward into March again, with a restart on each.
    for (const double turn : {-kFortyDays, +kFortyDays}) {
        SCOPED_TRACE(turn);
        ComeBack(turn);
        EXPECT_EQ(WateringMonthStartTime(), watered);
        EXPECT_EQ(FertilizerMonthStartTime(), fertilized);
        EXPECT_EQ(progress(), done);
    }
    const Ref<Object> button = FindObject(watering ? "WateringTree" : "Fertilizer");
    EXPECT_TRUE(button && button->active()) << "the month's event runs on";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(ClockTurnedBack, TheEventsOnTheMapCountNoMoreThanTheirHoursWhenTheClockGoesBackWhileItIsShown) {
    // A ladder, a win streak joined and the double sweet run, each for two days from this morning or now.
    StartSolo(ActivityName::Ice);
    ActivityManage::RefreshActivityEnergy(Info(ActivityName::OneWin), 1, false);
    SetIsInActivityEnergy(true);
    StartDoubleSweet(0);
    ComeAsFarAs(game, kFurthest);
    HaveSeenTheDaysVipOffer();
    ComeFromTheTitle(game);
    CloseArrivalPopups();
    constexpr std::array kButtons{"OtherActivity", "MainActivity", "DoubleSweet"};
    for (const char* name : kButtons) ASSERT_TRUE(game.FindButton(name)) << name;
    game.MoveClock(-kDay);
    game.Wait(2);
    for (const char* name : kButtons) {
        const auto button = game.FindButton(name);
        ASSERT_TRUE(button) << name;
        const std::optional<int> shown = CountdownShownOn(button->object);
        EXPECT_TRUE(shown && *shown <= 2 * kDay && *shown > 0) << name << " shows " << shown.value_or(-1) << " s";
    }
    // And so do their popups; the ladder's tap finds the clock before its start, which ends it.
    for (const char* name : {"MainActivity", "DoubleSweet"}) {
        game.PressWhenReady(name);
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(PopupOf<ActivityPopupBase>()); }, 3)) << name;
        game.Wait(1.5);
        const std::optional<int> shown = CountdownShownOn(PopupOf<ActivityPopupBase>()->object());
        EXPECT_TRUE(shown && *shown <= 2 * kDay && *shown > 0) << name << "'s popup shows " << shown.value_or(-1);
        game.PressWhenReady("Button_Close");
        game.Wait(2);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
