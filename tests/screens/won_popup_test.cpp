/*
 * Wins a level's last move, or records a win directly, and checks what the win saves, which
 * flights to the map's buttons it queues and what the reward eggs pay. The popup tests run in the
 * order a player meets it: the panel of progress, the eggs, then Next and the map. They share
 * saved state and singletons, so each test sets up what its expectations start from, and Flights
 * and ItemsInBag read back what the win left there.
 */
#include "core/events/activity_config.h"
#include "core/island/island_store.h"
#include "core/tasks/task_manager.h"
#include "core/tuning/vals.h"
#include "screens/won/egg_rewards.h"
#include "screens/won/win_record.h"
#include "support/screens.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using enum LF_FlyItemType;

constexpr int kLevel = LastMove::kLevel;

// Targets in the order in which they were queued. The tests compare whole vectors, so a changed
// order fails as surely as a missing or doubled flight.
std::vector<FlyTarget> Flights() {
    std::vector<FlyTarget> targets;
    for (const auto& flight : LF_TaskManager::GetInstance().addFlyProcessDatas()) targets.push_back(flight._target);
    return targets;
}

// Adds up the counts, not the entries, so a second item of a kind already in the bag still shows
// as a gain.
int ItemsInBag() {
    int count = 0;
    for (const TileEntity& tile : VIdideData::Data().tileBag.list) count += tile.count;
    return count;
}

TEST(WonPopup, TheNewestLevelOpensTheNextAndFeedsTheEventsAndThePig) {
    // One coin short of the total, so the single coin this win pays fills the pig exactly.
    const auto nearlyFull = [] { return Vals::Inst().goldenPigTotalAmount - 1; };
    LastMove play([&] {
        JoinStreak(1);
        StartDoubleSweet(1);
        RefreshLuckyEggs(M_Functions::GetTodaysDate());
        CheckGoldenPigNewWeek();
        SetGoldenPigCoinNum(nearlyFull());
    });
    play.StartSwap({2, 1}, {2, 0});
    play.WaitUntil([&] { return play.game().Shows("Win Streak"); });
    EXPECT_EQ(getLastLevel(), kLevel) << "the panel of progress comes first";
    play.game().PressWhenReady("Egg1");
    EXPECT_EQ(getLastLevel(), kLevel + 1);
    EXPECT_EQ(getLevelStar(kLevel), 3);
    EXPECT_EQ(DoubleSweetStage(), 2);
    EXPECT_EQ(GetGoldenPigCoinNum(), nearlyFull() + 1);
    EXPECT_EQ(Flights(), (std::vector<FlyTarget>{FlyTarget::Of(ActivityName::LuckyEggs), MainActivity, GoldPig}));
    EXPECT_EQ(LF_TaskManager::GetTaskData(LF_TaskDataType::PlayTimes, false), 1);

    // The lives go only now, after the win has been recorded, so that leaving by Next is tried
    // with none left.
    setHeart(0);
    play.game().PressWhenReady("Next");
    EXPECT_TRUE(ArrivesAt(play.game(), "MapSence")) << "a winner without lives can still leave";
    EXPECT_EQ(getMapLevel(), kLevel + 1);
    EXPECT_TRUE(getIsOpenNewLevel());
}

TEST(WonPopup, AReplayKeepsBetterStarsAndOpensNothing) {
    const auto before = [] {
        setLastLevel(kLevel + 5);
        setLevelStar(kLevel, 3);
        // Starts above zero, so the 0 expected at the end proves that the replay cleared it.
        keys::WinTime.Set(4);
    };
    LastMove play(before, LastMove::Text().Stars(1, 900000, 990000));
    play.Win();
    play.game().PressWhenReady("Egg3");
    play.game().PressWhenReady("Next");
    EXPECT_EQ(getLevelStar(kLevel), 3);
    EXPECT_EQ(getLastLevel(), kLevel + 5);
    EXPECT_EQ(getMapLevel(), kLevel);
    EXPECT_EQ(GetWinTime(), 0);
    EXPECT_EQ(Flights(), std::vector<FlyTarget>{});
}

TEST(WonPopup, AnEventLevelClimbsTheEventAndLeavesTheWorldAlone) {
    LastMove play;
    const int rewardLevel = Activity_Config::Inst().GetActivityInfo(ActivityName::Ice)->rewardGroups[0].RewardLevel;
    SetActivityIndex(static_cast<int>(ActivityName::Ice));
    SetActivityMap(0, 0);
    // Standing on the first group's reward level, a single win both climbs to rewardLevel + 1 and
    // makes the prize due.
    SetActivityLevel(rewardLevel);
    SetIsInActivity(true);
    PointMapAtNextLevel(RecordWin());
    EXPECT_EQ(GetActivityLevel(), rewardLevel + 1);
    EXPECT_TRUE(GetActivityTakePrize());
    EXPECT_EQ(Flights(), std::vector<FlyTarget>{OtherActivity});
    EXPECT_EQ(getLastLevel(), kLevel);
    EXPECT_FALSE(getTurnNextLevel());
}

TEST(WonPopup, TheFirstWinOfValentinesDayEarnsAHeart) {
    LastMove play;
    // MoveClock takes a shift, so the present time is subtracted to land on the wanted noon
    // whatever the clock says now.
    play.game().MoveClock(*ParseClock("2020-02-10T12:00:00") - Time::LocalSeconds());
    ASSERT_GT(GetValentineDayTimeLeftInSeconds(), 0);
    play.Win();
    ASSERT_TRUE(Offers(play.game(), "Egg1"));
    EXPECT_EQ(GetValentineDayProgress(), 1);
    EXPECT_TRUE(Contains(Flights(), FlyTarget::Of(ActivityName::ValentineDay)));
}

TEST(RewardEggs, OneIsFreeAndTheOthersCostAWatchedVideoEach) {
    LastMove play;
    Game& game = play.game();
    play.Win();
    ASSERT_TRUE(Offers(game, "Egg2"));
    int items = ItemsInBag();
    // Taps the same spot twice, so a quick second tap must not pay again. The exchange stores the
    // new total as the next call's starting point, so each call reports only its own gain.
    const auto tapGains = [&](const char* egg) {
        const Vec2 pixel = Game::PixelOf(FindObject(egg));
        game.Tap(pixel);
        game.Tap(pixel);
        game.Wait(2);
        const int before = std::exchange(items, ItemsInBag());
        return items > before;
    };
    AnswerVideos(StandIn::Answer::Refuse);
    EXPECT_TRUE(tapGains("Egg2"));
    EXPECT_FALSE(tapGains("Egg1"));
    AnswerVideos(StandIn::Answer::Accept);
    EXPECT_FALSE(tapGains("Egg2"));
    EXPECT_TRUE(tapGains("Egg3"));
    EXPECT_FALSE(tapGains("Egg3"));

    // A kill right after the draws must neither lose the items nor pay them again.
    game.Kill();
    EXPECT_EQ(ItemsInBag(), items);
}

TEST(RewardEggs, ADrawNeverRepeatsARowAndRunsDryQuietly) {
    Game game;
    RewardItems pool{{{"a", 2, 1, 5}, {"b", 1, 0, 0}}, 5};
    // Both draws work on the same pool: the first takes row a out, the second can only find b, and
    // the third comes back empty.
    const auto first = DrawEggReward(pool), second = DrawEggReward(pool);
    EXPECT_EQ(first->key, "a");
    EXPECT_TRUE(first->count == 2 || first->count == 3);
    EXPECT_EQ(second->key, "b");
    EXPECT_FALSE(DrawEggReward(pool));
    EXPECT_FALSE(EggIcon::Of("no such item").picture);
}

}  // namespace
}  // namespace quintaro
