/*
 * Drives the M_GameData functions through a running game and checks both what they return and what
 * they leave in the preference store. CoreTest supplies that game, its clock and the signal
 * recorders, so one call's effect is seen by a later call, by Prefs(), or after game.Restart().
 * The order of calls matters in most cases: levels, boosters and hearts build on what was saved
 * just before. The tables of cases at the map and booster tests replace or clear the shared state
 * at the start of each row.
 */
#include "core/core_test.h"
#include "core/levels/level_text.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "support/level_builder.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using SavedState = CoreTest;

// Writes one value of each kind and then kills the game, so what is compared is what had reached
// the store by then.
TEST_F(SavedState, KeepsItsKeysAndForms) {
    setLevelStar(12, 2);
    SetLevelScore(12, 900);
    // The lower score comes second on purpose: the best one, 900, has to stay.
    SetLevelScore(12, 800);
    AddTool(M_Tool_Type::MagicCap, 3, ResourceItemType::Free);
    // Asks for more than one grant may give: 99999 seconds are stored as 21600, which is six
    // hours.
    SetToolFreeTimeStamp(M_Tool_Type::Hammer, 99999);
    SetActivityEndTimeStamp(5'000'000'000);
    SetActivityFinished(ActivityName::Watering);
    SetMonthlyActivityCalendarRefreshTime(202403);
    SetMonthlyActivityPrize(1);
    SetPlayerOwnSkin(RoleType::RoleRed, "pf1");
    SetMapOwnSkin(MapType::MapSky, MapSkinType::Valentine);
    SetSantaClausAward(SantaClausAwardType::IsTempVip);
    SetIsPrivacyProvided(true);
    SetTimeStamp(12.5f);
    guideEnd(7);
    game.Step();
    game.Kill();

    // The whole store is compared, so a stray extra key fails the test just as a missing one does.
    // MagicCap shows 5 because a new player starts with 2 of a booster and 3 were added. The prize
    // key joins the refresh month 202403 and the prize number 1 into 2024031. Stamps are held as
    // strings, since 5000000000 does not fit in a 32-bit integer.
    const PrefStore::Values expected{{"Dader3_Level12", 2},
                                     {"Dader3_Score_Level12", 900},
                                     {"Dader3_Tools_Count2", 5},
                                     {"Dader3_ToolFreeTimeStamp_Hammer", "1709640000"},
                                     {"Dader3_ToolFreeTimeInSeconds_Hammer", 21600},
                                     {"ActivityEndTimeStamp", "5000000000"},
                                     {"MonthlyActivityCalendar_Watering", 1},
                                     {"MonthlyActivityCalendar_Current", "Watering"},
                                     {"IsMonthlyActivityCalendarReadyShow", 1},
                                     {"MonthlyActivityCalendarRefreshTime", 202403},
                                     {"MonthlyActivityRewad_2024031", 1},
                                     {"RoleOwnRoleSkinRoleRedpf1", 1},
                                     {"RoleOwnMapSkinMapSkyValentine", 1},
                                     {"SantaClausAward", "IsTempVip"},
                                     {"IsPrivacyProvided_mopub", 1},
                                     {"Dader3_TimeStamp", 12.5},
                                     {"guide_7", 1}};
    EXPECT_EQ(Prefs().values(), expected);
}

// Each entry has the wrong type, text that does not parse, or a number out of range. Reading must
// neither throw nor pass the bad value on.
TEST_F(SavedState, ReadsDamagedValuesAsTheirDefaults) {
    Prefs().SetString("Dader3_LastLevel", "many");
    Prefs().SetFloat("Dader3_HeartLeft", 2.5f);
    Prefs().SetString("Dader3_TimeStamp", "noon");
    Prefs().SetString("Dader3_UnlimitedLivesTimeStamp", "yesterday");
    Prefs().SetInt("Dader3_UnlimitedLivesTimeInSeconds", 60);
    // This is the smallest 64-bit integer, from which subtracting the clock would overflow; the
    // countdown has to come out as 0.
    Prefs().SetString("ActivityEndTimeStamp", "-9223372036854775808");
    Prefs().SetInt("NoviceEndTimeStamp", 7);
    Prefs().SetString("SantaClausAward", "Reindeer");
    Prefs().SetString("DeliciousCandyTargetList", "9x");
    Prefs().SetInt("RoleAlreadyWearSkinRoleBlue", 3);
    Prefs().SetInt("LevelFailTime_4", -3);
    Prefs().SetInt("dader3_GameMapID", 999);
    Prefs().SetInt("CurrentActivityEnergyIndex", 77);

    // Runs while the heart count and both life stamps are damaged, so the refill has to cope with
    // them too.
    UpdateHeart();
    EXPECT_EQ(getLastLevel(), 1);
    EXPECT_EQ(getHeart(), 5);
    EXPECT_FALSE(IsLifeUnlimited());
    EXPECT_EQ(GetActivityCountdown(), 0);
    EXPECT_EQ(NoviceEndTimeStamp(), 0);
    EXPECT_EQ(SantaClausAward(), SantaClausAwardType::Empty);
    EXPECT_EQ(GetDeliciousCandyTargetList(), (std::array{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(GetPlayerWearSkinName(RoleType::RoleBlue), "pf");
    EXPECT_EQ(GetLevelCollectionRate(4), 1);
    EXPECT_EQ(GameMapID(), 56);
    EXPECT_TRUE(GetMapsActivtyEnergyReward().empty());
}

// getToolUnlockNum is read twice in each row, before and after CheckUnlockTools. With level 13
// reached but level 1 being played it gives 0 and then 4; with level 20 reached it gives 5 both
// times.
TEST_F(SavedState, BoostersUnlockWithTheLevelBeingPlayedOrWon) {
    struct Case {
        int playing, furthest, whilePlaying, atTheTitle, preItems;
    };
    for (const Case c : {Case{5, 5, 0, 0, 0},
                         {6, 7, 0, 0, 1},
                         {7, 7, 1, 1, 1},
                         {8, 8, 2, 2, 1},
                         {1, 11, 0, 3, 1},
                         {1, 13, 0, 4, 2},
                         {16, 16, 5, 5, 2},
                         {1, 20, 5, 5, 3},
                         {1, 24, 5, 5, 4}}) {
        SCOPED_TRACE(testing::Message() << "playing " << c.playing << " of " << c.furthest);
        // Clears the unlocks that the row before has saved, which would otherwise show up in
        // whilePlaying.
        Prefs().DeleteAll();
        setLastLevel(c.furthest);
        setMapLevel(c.playing);
        EXPECT_EQ(getToolUnlockNum(), c.whilePlaying);
        CheckUnlockTools();
        CheckPreitem();
        EXPECT_EQ(getToolUnlockNum(), c.atTheTitle);
        EXPECT_EQ(GetPreItemUnlock(), c.preItems);
    }
}

// A player starts with 2 brooms, so the third use finds none: the count stays at 0, yet the use is
// still reported. Using ExchangeItems adds no event.
TEST_F(SavedState, BoostersNeverGoBelowZeroAndFreeUseRunsOut) {
    const auto& events = Record(Signals().countEvent);
    for (int use = 0; use < 3; ++use) UseTool(M_Tool_Type::FlyBroom);
    UseTool(M_Tool_Type::ExchangeItems);
    EXPECT_EQ(getToolCount(M_Tool_Type::FlyBroom), 0);
    EXPECT_EQ(events, Strings(3, "Tool:FlyBroom"));

    SetToolFreeTimeStamp(M_Tool_Type::Hammer, 600);
    game.MoveClock(100);
    // A second grant extends the first instead of replacing it: 500 of the first 600 seconds are
    // left, and 600 more make 1100.
    SetToolFreeTimeStamp(M_Tool_Type::Hammer, 600);
    EXPECT_EQ(GetToolFreeTimeLeft(M_Tool_Type::Hammer), 1100);
    // Lands exactly on the end, which already counts as run out; the stamp then reads as an empty
    // string.
    game.MoveClock(1100);
    EXPECT_EQ(GetToolFreeTimeLeft(M_Tool_Type::Hammer), 0);
    EXPECT_EQ(GetToolFreeTimeStamp(M_Tool_Type::Hammer), "");
}

// Rocket pays in FlyBroom, so 2 on top of the starting 2 make 4, and hearts go from 1 to 3. The
// two FreeHeart entries add up to 5400 seconds: the 1 counts as an hour and the 30 as minutes.
TEST_F(SavedState, APackGrantsEverythingInIt) {
    using enum ActivityRewardType;
    setHeart(1);
    const std::vector<ActivityReward> pack{{Gold, 70},     {Rocket, 2},     {Heart, 2},
                                           {FreeHeart, 1}, {FreeHeart, 30}, {Step, 1}};
    GetGiftInPackReward(pack, 0, false);
    EXPECT_EQ(GetPlayerGold(), 70);
    EXPECT_EQ(getToolCount(M_Tool_Type::FlyBroom), 4);
    EXPECT_EQ(getHeart(), 3);
    EXPECT_EQ(GetLifeUnlimitedTimeLeft(), 5400);

    std::pair<int, int> flown;
    // With the flag set the coins go to the callback and not to the balance. Crediting them here
    // as well would pay them twice, once now and once when the flight lands.
    GetGiftInPackReward(pack, 0, true, [&](int coins, int origin) { flown = {coins, origin}; });
    EXPECT_EQ(flown, std::pair(70, 7));
    EXPECT_EQ(GetPlayerGold(), 70) << "the flight credits the coins";
    EXPECT_THROW(GetGiftInPackReward({}, 0, false), GameError);
}

// Level 5 after level 15 neither lowers the record nor reports a milestone again.
TEST_F(SavedState, TheFurthestLevelOnlyRisesAndStarsFeedTheChallenge) {
    const auto& milestones = Record(Signals().customEvent);
    setLastLevel(15);
    setLastLevel(5);
    EXPECT_EQ(getLastLevel(), 15);
    EXPECT_EQ(milestones, Strings{"complete_15_levels"});

    // Levels 9 and 3 end below three stars and are listed once each, although level 3 is set
    // twice. Level 4 leaves the list when it gets its third star, and level 5 with no stars never
    // enters. The total up to level 8 is 2 + 3 = 5, without the star of level 9.
    for (const auto& [level, stars] : {std::pair(9, 1), {3, 2}, {3, 2}, {4, 2}, {4, 3}, {5, 0}})
        setLevelStar(level, stars);
    EXPECT_EQ(m_UnFullStarLevelList(), (std::vector{9, 3}));
    EXPECT_EQ(getTotalStar(8), 5);
    // During play the list keeps the order in which levels were won; after a restart it is in
    // level order.
    game.Restart();
    EXPECT_EQ(m_UnFullStarLevelList(), (std::vector{3, 9}));
}

// The help depends on the level number as well as on the failures, hence three levels with
// different rates.
TEST_F(SavedState, FailuresEaseALevelUntilItIsWon) {
    for (int failure = 0; failure < 6; ++failure) {
        for (const int level : {20, 21, 51}) SetLevelEnd(level, true);
        // By now the inner loop has run twice, so these are the rates after two failures.
        if (failure == 1) {
            EXPECT_EQ(GetLevelCollectionRate(20), 1.3f);
            EXPECT_EQ(GetLevelCollectionRate(21), 1.15f);
            EXPECT_EQ(GetLevelCollectionRate(51), 1.13f);
        }
    }
    // Six failures were recorded, but the count stops at 5. A win then brings the rate back to 1.
    EXPECT_EQ(GetLevelFailTime(21), 5);
    SetLevelEnd(21, false);
    EXPECT_EQ(GetLevelCollectionRate(21), 1);
}

// Inside an event getMapLevel returns a composed number, whose last five digits, 10003, are the
// level shown in GetLevelInfo. Passing true still gives the ordinary map level, 301.
TEST_F(SavedState, AnEventLevelHasANumberOfItsOwn) {
    setMapLevel(301);
    EXPECT_EQ(GetLevelInfo(), "stage1:level_301");
    SetActivityIndex(1);
    SetActivityMap(0, 1);
    SetActivityLevel(3);
    SetIsInActivity(true);
    EXPECT_EQ(getMapLevel(), 210003);
    EXPECT_EQ(getMapLevel(true), 301);
    EXPECT_EQ(GetLevelInfo(), "Pearl:level_10003");
    SetWinLevel(getMapLevel());
    EXPECT_EQ(GetWinTime(), 1);
    // Another level as the winning one starts the count of wins again at 0.
    SetWinLevel(7);
    EXPECT_EQ(GetWinTime(), 0);
}

// The chapters cover levels 1 to 20, 21 to 30 and 31 to 60. Level 75 lies beyond them and counts
// as part of the last one, with button 75 - 31 = 44.
TEST_F(SavedState, LevelsFallIntoChapters) {
    Vals::Inst()._LevelCountPerMap = {20, 10, 30};
    struct Case {
        int level, chapter, button;
    };
    for (const Case c : {Case{1, 0, 0}, {20, 0, 19}, {21, 1, 0}, {31, 2, 0}, {75, 2, 44}}) {
        EXPECT_EQ(GetMapIdFromMapLevel(c.level), c.chapter) << c.level;
        EXPECT_EQ(GetBtnIndexFromLevel(c.level), c.button) << c.level;
        EXPECT_EQ(IsFirstLevelInMap(c.level), c.button == 0) << c.level;
    }
}

// Levels beyond the sum of the chapters need a place. With 64 in total, the 4 extra join the last
// chapter and make it 34; with 112, the 12 extra form a chapter of their own. When the sum already
// matches, the list stays as it is, even if its chapters are uneven.
TEST_F(SavedState, DownloadedLevelsLengthenTheMapAndNoneLeaveItAlone) {
    struct Case {
        std::vector<int> before;
        int total;
        std::vector<int> after;
    };
    Vals& vals = Vals::Inst();
    for (const Case& c : {Case{{30, 30}, 60, {30, 30}},
                          {{30, 30}, 64, {30, 34}},
                          {{20, 50}, 70, {20, 50}},
                          {{20, 30, 50}, 112, {20, 30, 50, 12}}}) {
        vals._LevelCountPerMap = c.before;
        vals.SetTotalLevelCount(c.total);
        vals.AddLevelCountPerMap();
        EXPECT_EQ(vals._LevelCountPerMap, c.after);
    }
}

TEST_F(SavedState, ReadsDownloadedLevelsAndShrugsAtMissingOnes) {
    // The source answers "0" for a file that it does not have, so 5002 is within the total but has
    // no level text.
    PerRun<LevelTextSources>().downloaded = [](const std::string& file) {
        return file == "5001.txt" ? Level().Colours({Green, Blue, Red}).Text() : "0";
    };
    Vals::Inst().SetTotalLevelCount(5002);
    EXPECT_EQ(getLevelState(5001), kLevelStateLocked);
    EXPECT_EQ(getLevelState(5002), 0);

    setLastLevel(5001);
    EXPECT_TRUE(isLastLevelContainsItem(2));
    EXPECT_FALSE(isLastLevelContainsItem(1));
    setLastLevel(5002);
    EXPECT_FALSE(isLastLevelContainsItem(2));
}

// The second argument tells whether the change is the player's own choice. Music was switched off
// without it and comes back; audio was switched off with it and stays off.
TEST_F(SavedState, SoundComesBackToThePlayersOwnChoice) {
    setIsMusicOpen(false, false);
    setIsAudioOpen(false, true);
    resumeAudiostates();
    EXPECT_TRUE(getIsMusicOpen());
    EXPECT_FALSE(getIsAudioOpen());
}

}  // namespace
}  // namespace quintaro
