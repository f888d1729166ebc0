// Days of play with the timed events coming and going.
#include <gtest/gtest.h>

#include <set>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/util/wall_clock.h"
#include "engine/base/enum_names.h"
#include "engine/base/lists.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/map/reward_pack.h"
#include "support/bot.h"
#include "support/game.h"
#include "support/player.h"
#include "support/setting.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// Every event is running, finished or over: none is left half way, with a prize that no screen can claim.
void ExpectEveryEventSettled() {
    const bool soloRuns = GetActivityIndex() >= 0 && !GetActivityIsEnd() && GetActivityCountdown() > 0;
    EXPECT_TRUE(!GetActivityTakePrize() || (GetActivityIndex() >= 0 && !GetActivityIsEnd()));
    if (soloRuns) {
        const ActivityInfo* solo = Activity_Config::Inst().CurrentSoloActivity();
        ASSERT_TRUE(solo);
        EXPECT_LE(GetActivityLevel(), solo->totalLevel + 1);
    }
    EXPECT_LE(DeliciousCandyLevel(), kDeliciousCandyStages);
    EXPECT_TRUE(GetDeliciousCandyTimeLeftInSeconds() <= 0 || DeliciousCandyLevel() < kDeliciousCandyStages);
    EXPECT_FALSE(GetIsFirstIntoActivityEnergy() && GetActivityEnergyIndex() < 0);
    EXPECT_LE(LuckyEggsLevel(), kLuckyEggCount);
    EXPECT_TRUE(!IsLuckyEggsGiftReady() || LuckyEggsRewardsCount() == kLuckyEggSlots);
    if (GetCandyBoomTimeLeftInSeconds() > 0) {
        EXPECT_TRUE(CandyBoomLevel() >= 1 && CandyBoomLevel() <= 3) << CandyBoomLevel();
        EXPECT_NE(CandyBoomLevelNext(), CandyBoomLevel());
    }
    // The tree grows a stage for each two waterings and gives its prize only as the fruit tree.
    const int tree = static_cast<int>(GetWateringTreeGrowthState());
    EXPECT_EQ(tree,
              std::min(GetWateringTreeTotalExp() / GetNeedWateringExp(1), static_cast<int>(WaterTree::FruitTree)));
    EXPECT_TRUE(GetWateringPrize() == 0 || tree == static_cast<int>(WaterTree::FruitTree));
    // A flower takes three feeds at most, and only a line in full bloom is rewarded.
    for (int flower = 1; flower <= 9; ++flower) {
        EXPECT_GE(GetFlowersFertilizerCount(flower), 0);
        EXPECT_LE(GetFlowersFertilizerCount(flower), static_cast<int>(FertilezerFlowerState::MaxState));
    }
    for (int line = 1; line <= SizeOf(m_kRewardCombination); ++line) {
        if (GetFlowersCombinationReward(line) == 0) continue;
        for (const int flower : m_kRewardCombination[line - 1]) {
            EXPECT_EQ(GetFlowersFertilizerCount(flower), static_cast<int>(FertilezerFlowerState::MaxState));
        }
    }
}

/// The kinds that a long run of days must have met: those of the clock come within 100 days; those of the daily draw
/// come by chance, and 100 days can miss one (seed 32 met the joker and Lily's sale only after 200), so they are asked
/// for only of a run three times as long.
constexpr std::string_view kKindsOfTheClock[] = {"ValentineDay", "DoubleSweet", "Watering", "Fertilizer"};
constexpr std::string_view kKindsOfTheDraw[] = {
    "Ice", "Pearl", "RichMan", "OneWin", "TotalWin", "DeliciousCandy", "LuckyEggs", "CandyBoom", "Joker", "LilySale"};
constexpr int kDaysForTheClock = 100;
constexpr int kDaysForTheDraw = 300;

/// The map's event buttons that the player opens each day to take what is due, and, last, the ladder's, from whose
/// popup the day's first level is played.
constexpr std::string_view kEventButtonsVisited[] = {
    "DeliciousCandy", "StableActivity", "RandomActivity", "Joker",        "ChallengeUnFull", "ValentineDay",
    "WateringTree",   "Fertilizer",     "DoubleSweet",    "MainActivity", "OtherActivity"};

/// The kinds of the map's packs that a run of a hundred days must have claimed.
constexpr ActivityName kEveryClaim[] = {
    ActivityName::DeliciousCandy, ActivityName::LuckyEggs, ActivityName::CandyBoom, ActivityName::Ice,
    ActivityName::Pearl,          ActivityName::RichMan,   ActivityName::TotalWin,  ActivityName::Watering,
    ActivityName::DoubleSweet};

/// While a prize is in reach the player plays more levels a day, as many as its event asks for within its window: a
/// ladder a few wins in a row within its day or two (the ice five, and a loss sends it back to the start); the candy's
/// pieces within two days and the tree's thousand drops of water within its month come from some ten won levels a day;
/// the boom's fifty to a hundred and twenty fired specials within its one day, a hammer for each of fourteen eggs or
/// more within two days, and the double sweet's forty skill launches within its two days from twenty levels a day.
constexpr int kLevelsWhileALadderRuns = 8;
constexpr int kLevelsWhileAGiftIsInReach = 10;
constexpr int kLevelsWhileAGiftIsInReachOfMany = 20;

bool ALadderRuns() {
    return GetActivityIndex() >= 0 && !GetActivityIsEnd() && GetActivityCountdown() > 0;
}

/// A short run keeps to a few levels a day, and a ladder's; a run long enough to ask for every claim plays for them.
int LevelsToday(int day, bool keen) {
    const bool ladder = ALadderRuns();
    if (!keen) return ladder ? kLevelsWhileALadderRuns : 1 + day % 3;
    const bool many = GetLuckyEggsTimeLeftInSeconds() > 0 || GetCandyBoomTimeLeftInSeconds() > 0 ||
                      GetDoubleSweetLeftTimeInSeconds() > 0;
    const bool some =
        GetDeliciousCandyTimeLeftInSeconds() > 0 || (GetWateringTimeLeftInSeconds() > 0 && GetWateringPrize() == 0);
    return std::max({ladder ? kLevelsWhileALadderRuns : 0, some ? kLevelsWhileAGiftIsInReach : 0,
                     many ? kLevelsWhileAGiftIsInReachOfMany : 0, 1 + day % 3});
}

/// The day of play on which the double sweet's month opens.
constexpr int kDoubleSweetArrives = 30;

/// QUINTARO_EVENT_DAYS says how many days are played, QUINTARO_EVENT_SEED with which seed.
TEST(EventDays, ComeAndGoWithoutAStallOrAnErrorWhileTheBotWinsAndLoses) {
    const int days = Setting("QUINTARO_EVENT_DAYS", 4);
    const auto seed = static_cast<uint64_t>(Setting("QUINTARO_EVENT_SEED", 1));
    constexpr uint64_t kLaunchesPerSeed = 100000;
    // Two days before the valentine week, so that the first days already meet it.
    Game game({.seed = seed, .clock = "2020-02-06T10:00:00"});
    keys::LastLevel.Set(90);
    game.Start();
    BoardDriver driver(game);
    int games = 0;
    int keenGames = 0;
    const bool keen = days >= kDaysForTheClock;
    std::set<std::string> seen;
    // What the player took from the map's packs, by kind: watched on every frame, since a pack lives a moment.
    std::set<ActivityName> claimed;
    game.WatchFrames([&claimed] {
        for (const Ref<Object> root : RootObjects()) {
            const Ref<PopupPackInMap> pack = root->Get<PopupPackInMap>();
            if (pack && pack->granted() && pack->kind()) claimed.insert(*pack->kind());
        }
    });
    const auto note = [&seen] {
        if (GetActivityIndex() >= 0 && !GetActivityIsEnd())
            seen.insert(std::string(EnumName(static_cast<ActivityName>(GetActivityIndex()))));
        if (GetActivityEnergyIndex() > 0 && GetIsInActivityEnergy())
            seen.insert(std::string(EnumName(static_cast<ActivityEnergyName>(GetActivityEnergyIndex()))));
        if (GetDeliciousCandyTimeLeftInSeconds() > 0) seen.insert("DeliciousCandy");
        if (GetLuckyEggsTimeLeftInSeconds() > 0) seen.insert("LuckyEggs");
        if (LuckyEggsLevel() > 0) seen.insert("an egg broken");
        if (GetCandyBoomTimeLeftInSeconds() > 0) seen.insert("CandyBoom");
        if (GoldChestTimeLeft() > 0) seen.insert("Joker");
        if (GetLilySaleTimeLeftInSeconds() > 0) seen.insert("LilySale");
        if (GetValentineDayTimeLeftInSeconds() > 0) seen.insert("ValentineDay");
        if (GetValentineDayProgress() > 0) seen.insert("a valentine heart");
        if (GetDoubleSweetLeftTimeOfMonthSeconds() > 0) seen.insert("DoubleSweet");
        if (GetActivityLevel() > 1) seen.insert("a ladder climbed");
        if (MonthlyActivityCalendarStamp() > 0) seen.insert("a calendar stamp");
        // Read through the keys: the time left of these kinds records the first meeting.
        if (keys::WateringActivityStartTime.Get() != 0) seen.insert("Watering");
        if (keys::FertilizerActivityStartTime.Get() != 0) seen.insert("Fertilizer");
        // Every running event that has a button of its own shows it on the map.
        if (!ActivityManage::Instance) return;
        std::vector<SpecialBtnType> buttons = EnumValues<SpecialBtnType>();
        for (const std::string_view name : EventKindNames()) buttons.push_back(ButtonTypeOf(KindNamed(name)));
        for (SpecialBtnType type : buttons) {
            if (ActivityManage::Instance->IsButtonOpen(type)) seen.insert(fmt::format("button {}", ButtonName(type)));
        }
    };
    for (int day = 0; day < days; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        // Nothing in play opens the double sweet's month: content that comes in early March does, after that month's
        // garden event has started.
        if (day == kDoubleSweetArrives) ResetDoubleSweetActivity();
        // What is in reach is known only once the map has drawn the day's events, so it is asked again at each level.
        for (int level = 0; level < LevelsToday(day, keen); ++level, ++games) {
            const bool ladder = ALadderRuns();
            // Once a day the player looks into every event on the map; the next levels are the ladder's while it
            // runs, and the rest are the map's.
            constexpr std::string_view kLadder[] = {"OtherActivity"};
            std::span<const std::string_view> visits;
            if (level == 0)
                visits = kEventButtonsVisited;
            else if (ladder && level < kLevelsWhileALadderRuns)
                visits = kLadder;
            VisitEvents(driver, visits, note);
            FindWayIntoLevel(driver, note);
            // A weak player now and then on the map, so that levels are lost too, and less often while a prize is in
            // reach; never on a ladder, whose gifts ask for several wins in a row, and whose levels are lost anyway.
            const bool inReach = LevelsToday(day, keen) > 3;
            const bool careless = !GetIsInActivity() && (inReach ? keenGames++ % 6 == 5 : games % 4 == 3);
            Bot(driver, {.carelessness = careless ? 1.0f : 0.0f, .seed = seed * 1000 + games}).PlayLevel();
            game.Wait(1);
            note();
            ExpectEveryEventSettled();
        }
        // The player comes back the next day, at another hour.
        game.MoveClock(kSecondsPerDay + (day % 5) * 3 * kSecondsPerHour);
        // Each launch of the game seeds its chance afresh; with one seed for all, every month's draw fell alike.
        game.Restart(seed * kLaunchesPerSeed + day + 1);
        game.Start();
    }
    ExpectEveryEventSettled();
    std::vector<std::string> claimedNames;
    for (const ActivityName kind : claimed) claimedNames.emplace_back(EnumName(kind));
    fmt::print("{} days, {} games, furthest level {}; seen: {}; claimed: {}\n", days, games, getLastLevel(),
               fmt::join(seen, ", "), fmt::join(claimedNames, ", "));
    // Over weeks every kind of this soak comes round.
    EXPECT_TRUE(days < 30 || seen.size() >= 4) << fmt::format("{}", fmt::join(seen, ", "));
    for (const std::string_view kind : kKindsOfTheClock) {
        EXPECT_TRUE(days < kDaysForTheClock || seen.contains(std::string(kind))) << kind;
    }
    for (const std::string_view kind : kKindsOfTheDraw) {
        EXPECT_TRUE(days < kDaysForTheDraw || seen.contains(std::string(kind))) << kind;
    }
    for (const ActivityName kind : kEveryClaim) {
        EXPECT_TRUE(days < kDaysForTheClock || claimed.contains(kind)) << "claimed " << EnumName(kind);
    }
}

}  // namespace
}  // namespace quintaro
