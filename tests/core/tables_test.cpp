/*
 * Holds the shipped tuning, event, task, skin and island tables to what the rest of the game
 * relies on, so that a wrong edit of the data fails here and not on a screen. The tests mostly
 * read the singletons and compare entries with each other or with fixed numbers. Many of the rules
 * concern order: several tables are addressed by position or by the order of an enum, so inserting
 * an entry in the middle can break them. Event and StepLevels are the shared way into the event
 * table.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include "core/core_test.h"
#include "core/effects/share_manager.h"
#include "core/events/activity_config.h"
#include "core/island/map_config.h"
#include "core/island/reward_items.h"
#include "core/skins/skin_config.h"
#include "core/tasks/task_tables.h"
#include "core/tuning/map_sources.h"
#include "core/tuning/vals.h"

namespace quintaro {
namespace {

// What the screens take for granted about the shipped tables.
using Tables = CoreTest;
using enum ActivityName;
using Ints = std::vector<int>;

// Stops with the event's name when it has no entry, so callers can use the reference without a
// null check.
const ActivityInfo& Event(ActivityName name) {
    const ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(name);
    if (!info) Fail("the event {} is not configured", EnumName(name));
    return *info;
}

// Gives one level per step in table order, so its size is also the number of steps.
Ints StepLevels(ActivityName name) {
    Ints levels;
    for (const ActivityRewardGroup& step : Event(name).rewardGroups) levels.push_back(step.RewardLevel);
    return levels;
}

TEST_F(Tables, TheTuningIsThatOfARelease) {
    const Vals& vals = Vals::Inst();
    EXPECT_FALSE(vals._testForTemp || vals._testForTamsi || vals._clearSave || vals._isDebug || vals._isTestMod ||
                 vals._isAiMod);
    // The parentheses make a vector of total / 30 chapters with 30 levels each; braces would make
    // a vector of just two numbers. The division drops a remainder, which is why the next check is
    // needed.
    EXPECT_EQ(vals._LevelCountPerMap, Ints(vals._totalLevelCount / 30, 30));
    EXPECT_EQ(vals._totalLevelCount % 30, 0);
    for (const int value : {vals._giftAdsLevel, vals._giftStartLevel, vals._giftGoldLevel, vals._VIPStartLevel,
                            vals._dailyBonusStartLevel, vals._GoldChestStartLevel, vals._goldAdsDelayTimeInMin,
                            vals.goldenPigBuyAmount, vals.coinNumPerStar}) {
        EXPECT_GT(value, 0);
    }
    EXPECT_LE(vals.goldenPigBuyAmount, vals.goldenPigTotalAmount);
    // One zero among the three factors makes the product zero, so a single check covers them.
    EXPECT_GT(vals._adsVideoAwardDelay * vals._changeSceneAniScale * vals._mapScrollSpeed, 0);
    EXPECT_LT(vals.passDoorInfo.InPosOffset.y, 0);
    EXPECT_EQ(vals._floatScoreColors.size(), 7u);
    EXPECT_TRUE(vals._noAdsGo.Exists());
    // Booster and item colours are counted from 1 here, hence the inclusive upper bound.
    for (int colour = 1; colour <= kColourCount; ++colour) {
        EXPECT_EQ(vals.getBatSprCfg(static_cast<M_ItemColor>(colour))._sprList.size(), 3u);
    }
    const SkillManDatas& heroes = vals._skillManData;
    for (const std::string& hero :
         {heroes.Data_G, heroes.Data_R, heroes.Data_Y, heroes.Data_B, heroes.Data_V, heroes.Data_O}) {
        // The table holds the path without its ending; the skeleton file is found by adding it.
        EXPECT_TRUE(Resources::Exists(hero + ".skel.json")) << hero;
    }
}

TEST_F(Tables, TheMapTagsThePigTheCalendarAndTheBoosters) {
    const Map_Sources& tags = Map_Sources::Inst();
    const int calendar = tags.GetLevel(Map_Sources::kCalendarPair);
    // Looks for a neighbour that is not higher than the one before it. Finding none means that the
    // levels rise strictly, so no level is tagged twice.
    EXPECT_EQ(std::ranges::adjacent_find(tags.ItemPair, std::greater_equal(), &NewItemPair::Level),
              tags.ItemPair.end());
    EXPECT_GT(calendar, 1);
    // The calendar and the pig must open at different levels, or both would claim the same tag.
    EXPECT_NE(calendar, Vals::Inst()._goldenPigLevel);
    EXPECT_TRUE(tags.HasLevelIcon(Vals::Inst()._goldenPigLevel));
    // Each level that unlocks a booster needs its icon on the map.
    for (const int level : Vals::Inst()._toolUnlockLevels) EXPECT_TRUE(tags.HasLevelIcon(level)) << level;
}

TEST_F(Tables, EveryGoalHasAnIcon) {
    // These are numeric values of Collections and have gaps, so a loop over a range would not do.
    // A new kind of goal has to be added here by hand.
    for (const int kind : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 34, 36, 37, 38,  39,  44, 48,
                           54, 61, 67, 68, 69, 70, 71, 73, 74, 75, 76, 79, 80, 84, 88, 91, 98, 99, 100, 101, 102}) {
        EXPECT_TRUE(ShareManager::GetSprite(static_cast<Collections>(kind))) << kind;
    }
    EXPECT_FALSE(ShareManager::GetSprite(Collections::NoCollection));
}

// Only a position within the group is saved, so the order of the names is part of the save format.
// Moving or inserting an event would point existing saves at another one.
TEST_F(Tables, EventsStandWhereTheirSavedIndexPoints) {
    using enum ActivityGroupType;
    const std::map<ActivityGroupType, std::vector<ActivityName>> expected{
        {Solo, {Ice, Pearl, RichMan}},
        {Energy, {Empty, OneWin, TotalWin}},
        {Linear, {DeliciousCandy}},
        {Stable, {LuckyEggs}},
        {ActivityGroupType::Random, {CandyBoom}},
        {Other, {Joker, LilySale}},
        {Totalize, {ChallengeUnFullLevel, ValentineDay, Watering, Fertilizer, DoubleSweet}}};
    for (const auto& [group, names] : expected) {
        // Compares the names in order and also the lengths, so an event added at the end of a
        // group fails too.
        EXPECT_TRUE(std::ranges::equal(Activity_Config::Inst().GetActivityGroup(group), names, {}, &ActivityInfo::name))
            << EnumName(group);
    }
    // The two lists are used in parallel and must have the same length.
    EXPECT_EQ(Activity_Config::Inst().activityRefreshCount.size(),
              Activity_Config::Inst().activityRefreshCountPower.size());
}

// Goes through the enum and not through the table, so an event without an entry is noticed.
TEST_F(Tables, EveryEventCanBeDrawnShownAndPaid) {
    for (const ActivityName name : EnumValues<ActivityName>()) {
        if (name == Challenge || name == MAX) continue;
        SCOPED_TRACE(EnumName(name));
        const ActivityInfo& event = Event(name);
        EXPECT_GT(event.power, 0);
        // Durations are whole multiples of 24, so 48 passes and 36 does not.
        EXPECT_TRUE(event.duration > 0 && std::fmod(event.duration, 24) == 0);
        // Leaves at least the last 30 levels, the length of a chapter, after an event has opened.
        EXPECT_LT(event.unlockLevel, Vals::Inst()._totalLevelCount - 30);
        EXPECT_TRUE(event.mapGroupNum >= 1 && event.mapGroupNum <= 9);
        EXPECT_EQ(event.bShowInMonth, !IsAnyOf(name, Empty, ChallengeUnFullLevel, ValentineDay, LilySale));
        EXPECT_TRUE(!event.bShowInMonth || event.calendarNormalIcon);
        EXPECT_TRUE(!IsAnyOf(name, DeliciousCandy, LuckyEggs, CandyBoom) || event.duration <= 48);
        // Depends on the order of ActivityName: events up to RichMan have maps of their own and
        // need a folder, later ones must not have one.
        EXPECT_EQ(event.mapFloderName.empty(), name > RichMan);
        for (const ActivityRewardGroup& step : event.rewardGroups) {
            // The count is stored beside the list, and the two have to agree.
            EXPECT_EQ(step.RewardCount, SizeOf(step.rewardPairGroup));
            EXPECT_TRUE(step.RewardCount >= 1 && (step.RewardCount <= 3 || name == OneWin));
            for (const ActivityReward& reward : step.rewardPairGroup) {
                // Holds in both directions: OneWin gives only rewards that come after FreeHeart in
                // the enum, and no other event gives one of those.
                EXPECT_EQ(reward.type > ActivityRewardType::FreeHeart, name == OneWin);
                EXPECT_GT(reward.number, 0);
            }
        }
    }
}

TEST_F(Tables, EventsHaveTheStepsThatTheirScreensShow) {
    EXPECT_EQ(StepLevels(Ice), Ints{Event(Ice).totalLevel});
    // The last step sits at the end of the event, so Pearl needs at least 8 levels for its steps
    // 4, 7 and total to keep rising.
    EXPECT_EQ(StepLevels(Pearl), (Ints{4, 7, Event(Pearl).totalLevel}));
    EXPECT_EQ(StepLevels(TotalWin), (Ints{2, 8, 20}));
    EXPECT_GE(Event(Ice).totalLevel, 2);
    EXPECT_GE(Event(Pearl).totalLevel, 8);
    EXPECT_GT(Event(RichMan).totalLevel, std::max({21, Event(Ice).totalLevel, Event(Pearl).totalLevel}));
    for (const auto& [name, total] : {std::pair(OneWin, 4), {TotalWin, 20}, {LuckyEggs, 16}, {CandyBoom, 3}}) {
        EXPECT_EQ(Event(name).totalLevel, total) << EnumName(name);
    }
    for (const auto& [name, steps] : {std::pair(RichMan, 4),
                                      {OneWin, 4},
                                      {DeliciousCandy, 6},
                                      {LuckyEggs, 11},
                                      {CandyBoom, 3},
                                      {Watering, 1},
                                      {Fertilizer, 8},
                                      {DoubleSweet, 3},
                                      {ChallengeUnFullLevel, 1}}) {
        // Asserts instead of expecting, because the code below takes the last step of OneWin and
        // the first ten eggs without checking that they exist.
        ASSERT_EQ(SizeOf(StepLevels(name)), steps) << EnumName(name);
    }

    const auto& allGifts = Event(OneWin).rewardGroups.back().rewardPairGroup;
    for (const ActivityRewardGroup& step : Event(OneWin).rewardGroups) {
        // The mismatch reaches the end of the step's own list only if that list is a beginning of
        // the final one. Each step of OneWin therefore shows the first few of the same row of
        // gifts.
        EXPECT_EQ(std::ranges::mismatch(step.rewardPairGroup, allGifts).in1, step.rewardPairGroup.end());
    }
    for (const ActivityRewardGroup& step : Event(TotalWin).rewardGroups)
        EXPECT_GT(step.rewardPairGroup.at(0).number, 1);
    // Ten of the eleven steps are eggs with a single prize up to Heart in the enum's order; the
    // eleventh is left out of this rule.
    for (const ActivityRewardGroup& egg : std::span(Event(LuckyEggs).rewardGroups).first(10)) {
        EXPECT_TRUE(egg.RewardCount == 1 && egg.rewardPairGroup.at(0).type <= ActivityRewardType::Heart);
    }
    // Counts different kinds of prize over all eight steps, so a kind that appears twice counts
    // once.
    std::set<ActivityRewardType> flowerPrizes;
    for (const ActivityRewardGroup& line : Event(Fertilizer).rewardGroups) {
        for (const ActivityReward& reward : line.rewardPairGroup) flowerPrizes.insert(reward.type);
    }
    EXPECT_LE(flowerPrizes.size(), 3u);
}

// A slot without a candidate for the player's level stays empty, so each pool needs a task that is
// open at level 1.
TEST_F(Tables, ANewPlayerHasBothDailyTasks) {
    const TaskTables& tables = TaskTables::Inst();
    for (const LF_TaskType type : {LF_TaskType::Daily_Normal, LF_TaskType::Daily_Hard}) {
        EXPECT_TRUE(
            std::ranges::any_of(tables.DailyPool(type), [&](int id) { return tables.Find(id)->Valid_Level <= 1; }));
    }
}

TEST_F(Tables, EveryRoleHasAFreeSkinAndASummerOneForSale) {
    const Skin_Config& config = Skin_Config::Inst();
    ASSERT_EQ(config.m_RoleSkinsGroup.size(), 6u);
    std::set<std::string> products;
    for (int role = 0; role < 6; ++role) {
        // The group's position has to equal the role's enum value, since roles are used as indices
        // into this list.
        EXPECT_EQ(config.m_RoleSkinsGroup[role].m_RoleType, static_cast<RoleType>(role));
        for (const RoleSkinInfo& skin : config.m_RoleSkinsGroup[role].skins) {
            const bool isForCoins = skin.m_kSkinBuyType == SkinBuyType::GoldBuy;
            // Coins buy the normal skins and nothing rarer. The line after it allows a price of 0
            // for the default skin alone, so another skin cannot become free by a forgotten price.
            EXPECT_EQ(isForCoins, skin.rarity == SkinRarity::Normal) << skin.m_SkinName;
            EXPECT_EQ(isForCoins && skin.m_SalePrice == 0, skin.m_SkinName == kDefaultSkin) << skin.m_SkinName;
        }
    }
    for (const RoleSkinInfo* skin : config.GetRoleSkinBySkinName("summer")) {
        // The set drops repeated identifiers: if two roles shared a product, it would hold fewer
        // than six.
        if (skin->rarity == SkinRarity::Rare) products.insert(skin->m_IPAProductID);
    }
    EXPECT_EQ(products.size(), 6u);
    EXPECT_EQ(config.GetRoleSkinBySkinName(kDefaultSkin).size(), 6u);
    for (const MapType map : {MapType::MapSea, MapType::MapIsland, MapType::MapSky}) {
        EXPECT_TRUE(config.GetMapSkinInfo(map, MapSkinType::Default));
    }
}

TEST_F(Tables, TheIslandStartsWithRoomForItsHouse) {
    const MapConfig& config = MapConfig::instance();
    const MapItemInfo* house = config.GetBuildingByName("pingfang");
    const MapItemInfo* castle = config.GetBuildingByName("chengbao");
    ASSERT_TRUE(house && castle);
    // The house must be open from the start and the castle must come later.
    EXPECT_TRUE(house->feature && castle->feature && house->lv <= 1 && castle->lv > house->lv);
    EXPECT_GE(config.groundTiles.size(), 3u);
    // Role names count from 1, unlike the RoleType values above, which start at 0.
    for (int role = 1; role <= 6; ++role) EXPECT_TRUE(config.GetRoleByName(fmt::format("role{}", role)));

    BHArchiveEntity island;
    config.initData.Init(island);
    // Runs from one cell before the house to one cell after it, so the ground must also cover a
    // border around it. A house 2 cells wide at x = 29 needs ground from 28 to 31.
    for (int x = -1; x <= house->size.x; ++x) {
        for (int y = -1; y <= house->size.y; ++y) EXPECT_FALSE(island.map.ground.Get(Cell{29 + x, 38 + y}).IsNull());
    }
}

TEST_F(Tables, EggsHoldTheItemsOfTheThemeThePlayerIsIn) {
    const MapConfig& config = MapConfig::instance();
    const auto& themes = config.themeSet.list;
    ASSERT_EQ(themes.size(), 7u);
    EXPECT_LE(themes.front().lv, 1);
    for (size_t theme = 0; theme < themes.size(); ++theme) {
        // A theme lasts until one level before the next one starts. The last theme has no
        // successor and runs to one past the final level, which is the value after everything has
        // been won.
        const int lastLevel = theme + 1 < themes.size() ? themes[theme + 1].lv - 1 : Vals::Inst()._totalLevelCount + 1;
        ASSERT_LT(themes[theme].lv, lastLevel);
        // Tests both ends of the theme, where a wrong comparison would show. The levels have to
        // come in rising order, because setLastLevel ignores a lower one.
        for (const int level : {themes[theme].lv, lastLevel}) {
            M_GameData::setLastLevel(level);
            std::set<std::string> names;
            for (const ItemListObject& egg : GetRewardList().items) {
                const MapItemInfo* item = config.GetItemByName(egg.Key);
                // The item must belong to exactly this theme, not merely to one already reached,
                // and must have a picture and a price in gold.
                EXPECT_TRUE(item && item->themeLv == themes[theme].lv && item->iconSet.sprite && item->useGold)
                    << egg.Key;
                // The insertion fails for a name seen before, so no item is offered twice in one
                // list.
                EXPECT_TRUE(names.insert(egg.Key).second && egg.ItemCount > 0 && egg.ItemWeight > 0) << egg.Key;
            }
            EXPECT_GE(names.size(), 3u) << level;
        }
    }
}

}  // namespace
}  // namespace quintaro
