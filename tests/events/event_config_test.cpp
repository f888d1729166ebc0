/*
 * Checks the event configuration twice over: the table is compared with what the draw and the
 * popups expect of it, and then a bot plays the ladders' levels to show that they can be won. Both
 * tests start the game's services before they read Activity_Config. Single kinds are fetched
 * through one helper, which reports a kind without an entry by name before its pointer would be
 * used.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "engine/engine.h"
#include "support/board_driver.h"
#include "support/bot.h"
#include "support/game.h"
#include "support/source_tree.h"

namespace quintaro {
namespace {

using namespace M_GameData;

ActivityInfo& Info(ActivityName kind) {
    ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(kind);
    if (!info) Fail("no {} configured", EnumName(kind));
    return *info;
}

TEST(EventConfig, HoldsEveryKindWhereTheDrawAndThePopupsLookForIt) {
    Game game;
    game.StartServices();
    Activity_Config& config = Activity_Config::Inst();
    // The names keep the order of the table, so the comparisons below fix the order as well as the
    // members: Pearl before Ice would fail.
    const auto kinds = [&config](ActivityGroupType group) {
        std::vector<ActivityName> names;
        for (const ActivityInfo& info : config.GetActivityGroup(group)) names.push_back(info.name);
        return names;
    };
    using enum ActivityName;
    EXPECT_EQ(kinds(ActivityGroupType::Solo), (std::vector{Ice, Pearl, RichMan}));
    EXPECT_EQ(kinds(ActivityGroupType::Energy), (std::vector{Empty, OneWin, TotalWin}));
    EXPECT_EQ(kinds(ActivityGroupType::Linear), std::vector{DeliciousCandy});
    EXPECT_EQ(kinds(ActivityGroupType::Stable), std::vector{LuckyEggs});
    EXPECT_EQ(kinds(ActivityGroupType::Random), std::vector{CandyBoom});
    EXPECT_EQ(kinds(ActivityGroupType::Other), (std::vector{Joker, LilySale}));
    // These kinds stand in none of the lists above. The call alone is the check, since Info
    // reports a missing one.
    for (const ActivityName kind : {ChallengeUnFullLevel, ValentineDay, Watering, Fertilizer, DoubleSweet}) Info(kind);

    const ActivityInfo& ice = Info(Ice);
    EXPECT_GE(ice.totalLevel, 2);
    ASSERT_EQ(ice.rewardGroups.size(), 1u);
    // One reward group, placed on the last level: the ice ladder pays nothing on the way up.
    EXPECT_EQ(ice.rewardGroups[0].RewardLevel, ice.totalLevel);
    const ActivityInfo& pearl = Info(Pearl);
    EXPECT_GE(pearl.totalLevel, 8);
    // RichMan has to be longer than both other ladders and never under 22 levels. Were pearl to
    // have 25, the bound would be 26.
    EXPECT_GE(Info(RichMan).totalLevel, std::max({22, ice.totalLevel + 1, pearl.totalLevel + 1}));
    EXPECT_EQ(Info(DeliciousCandy).rewardGroups.size(), std::size_t{kDeliciousCandyStages});

    const int total = Vals::Inst()._totalLevelCount;
    for (const ActivityGroup& group : config.activityGroups) {
        for (const ActivityInfo& info : group.activityInfos) {
            SCOPED_TRACE(EnumName(info.name));
            EXPECT_EQ(static_cast<int>(info.duration) % 24, 0);
            // Groups other than Energy pass at once. With 200 levels in all, an energy event would
            // have to unlock at 169 or earlier.
            EXPECT_TRUE(group.groupType != ActivityGroupType::Energy || info.unlockLevel < total - 30);
            for (const ActivityRewardGroup& step : info.rewardGroups) {
                // The tip bubble shows what the pack pays only when no draw picks among the candidates.
                EXPECT_EQ(step.RewardCount, static_cast<int>(step.rewardPairGroup.size()));
            }
        }
    }
    for (const ActivityName collection : {DeliciousCandy, LuckyEggs, CandyBoom})
        EXPECT_LE(Info(collection).duration, 48);
}

/// Each event level is a real level: the bot wins it, on one of a few tries.
TEST(EventConfig, TheBotWinsEveryLevelOfTheLadders) {
    Game game;
    BoardDriver driver(game);
    game.StartServices();
    for (const ActivityName kind : {ActivityName::Ice, ActivityName::Pearl, ActivityName::RichMan}) {
        const ActivityInfo& info = Info(kind);
        SetActivityIndex(static_cast<int>(kind));
        SetActivityMap(0, static_cast<int>(kind));
        SetIsInActivity(true);
        for (int level = 1; level <= info.totalLevel; ++level) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(kind), level));
            // The level is saved before getMapLevel() is asked, as the board to open follows from
            // the ladder's saved state.
            SetActivityLevel(level);
            bool won = false;
            // Stops at the first win. The same seed goes to the board and to the bot, so each try
            // changes both.
            for (uint64_t seed = 1; seed <= 4 && !won; ++seed) {
                driver.OpenLevel(getMapLevel(), seed);
                won = Bot(driver, {.stopAtWin = true, .seed = seed}).PlayLevel().result == LevelResult::Won;
            }
            EXPECT_TRUE(won);
        }
    }
}

}  // namespace
}  // namespace quintaro
