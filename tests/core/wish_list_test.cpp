/*
 * Follows the island's wish list from its table through progress and reward to the saved record. A
 * test replaces the table and sets the player's level, and the first Logic() call then picks the
 * mission. MissionBoost counts items gained, while MissionBoostMapTilePlace recounts what stands
 * on the island. GrantCurrentReward pays and moves on to the next row that the level has opened.
 * The record is shared with the archive, and after a game.Step() the tests read it back from
 * storage.
 */
#include "core/island/wish_list.h"
#include "core/core_test.h"
#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/map_config.h"
#include "core/save/progress.h"

namespace quintaro {
namespace {

using enum MapTileType;

class WishList : public CoreTest {
protected:
    // This is the live record by reference, so a test can read what the logic wrote or plant a
    // state of its own.
    static WishListEntity& Record() { return VIdideData::Data().wishList; }
    // The first call in a test sets the list going, so the table and the level have to be in place
    // before it.
    static WishListLogic& Logic() { return WishListLogic::instance(); }

    /// Replaces the shipped table by rows of (id, unlock level, condition, target, require, theme).
    void Table(std::string_view rows) const { game.AddAsset("VIdide/WishList/wishlist.json", rows); }
};

// The rows are out of ID order on purpose, and 3 needs a higher level than 4. Condition 0 is a buy
// mission and condition 1 a place mission. At level 10 the list runs 2, then 4.
constexpr char kThreeRows[] = R"([
  {"ID": 4, "UnlockLevel": 5, "condition": 0, "TargetName": "palm", "TargetRequire": 3, "RewardName": "palm",
   "RewardNumber": 1, "ThemeID": 2},
  {"ID": 2, "UnlockLevel": 1, "condition": 1, "TargetName": "building", "TargetRequire": 9, "RewardName": "daisies",
   "RewardNumber": 2, "ThemeID": 1},
  {"ID": 3, "UnlockLevel": 50, "condition": 0, "TargetName": "well", "TargetRequire": 1, "RewardName": "daisies",
   "RewardNumber": 1, "ThemeID": 1}
])";

TEST_F(WishList, TheShippedTableHoldsWhatTheLogicAssumes) {
    const MapConfig& config = MapConfig::instance();
    const std::vector<WishListObjects> rows = WishListUtil::instance().datas();
    ASSERT_GE(rows.size(), 2u);
    for (const WishListObjects& row : rows) {
        SCOPED_TRACE(row.ID);
        EXPECT_GT(row.ID, 1);
        // The end of the list is stored in the same field as a row's ID, so an ID that reached
        // this mark would read as a finished list.
        EXPECT_LT(row.ID, WishListLogic::CompleteAllMisson);
        EXPECT_TRUE(row.TargetRequire >= 1 && row.TargetRequire <= 99);
        EXPECT_TRUE(row.ThemeID >= 1 && row.ThemeID <= static_cast<int>(config.themeSet.list.size()));
        EXPECT_NE(config.GetItemByName(row.RewardName), nullptr);
        EXPECT_GT(row.RewardNumber, 0);
        // This target stands for any item of the theme, so there is no single item to look up.
        if (row.TargetName != WishListObjects::kAnyThemeItem) {
            const MapItemInfo* target = config.GetItemByName(row.TargetName);
            ASSERT_NE(target, nullptr);
            if (!row.IsPlace()) {
                EXPECT_GT(target->cost, 0) << "a buy mission needs an item that can be bought";
            }
        }
    }
}

TEST_F(WishList, LockedRowsAreSkippedForGoodAndTheLastEndsTheList) {
    Table(kThreeRows);
    M_GameData::setLastLevel(10);
    Logic();
    EXPECT_EQ(Record().mNewestID, 2);
    EXPECT_TRUE(Logic().HasNewMission());
    // Asking uses the news up, so the second answer is false without any change to the mission.
    EXPECT_FALSE(Logic().HasNewMission());

    Logic().testCompelteAll();
    EXPECT_TRUE(Logic().IsCompleteWishList());
    // The next row is found by level and ID: 3 needs level 50 and the player is at 10, so 4
    // follows 2. RefershWishList then makes it the current mission.
    const std::optional<WishListTrayData> next = Logic().CompelteOneMission();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->mConfig->ID, 4);
    Logic().RefershWishList(*next->mConfig);
    EXPECT_EQ(Record().mNewestID, 4);

    // Level 60 would open row 3, but the search goes upwards from the newest ID, which is now 4.
    M_GameData::setLastLevel(60);
    EXPECT_FALSE(Logic().CompelteOneMission()) << "3 lies below the newest and is never taken";
    Logic().FilishAllMission();
    Logic().UpdateAllItems();
    EXPECT_EQ(Record().mNewestID, WishListLogic::CompleteAllMisson);
    // The progress of a finished list never counts as a completed mission, or its last reward
    // would fall due again.
    EXPECT_FALSE(Logic().IsCompleteWishList());
    game.Step();
    EXPECT_EQ(VIdideDao::LoadData()->wishList.mNewestID, WishListLogic::CompleteAllMisson);
}

TEST_F(WishList, APlaceMissionFollowsTheIslandUpAndDown) {
    Table(kThreeRows);
    Logic();
    // Two theme buildings of 2 by 2 and three theme road cells; a ground tile and a foreign building do not count.
    BHMapDao::SetBuilding({20, 20}, "well", {2, 2}, false);
    BHMapDao::SetBuilding({24, 20}, "well", {2, 2}, false);
    BHMapDao::SetBuilding({28, 20}, "parasol", {2, 2}, false);
    for (int x = 0; x < 3; ++x) BHMapDao::SetRoad({20 + x, 25}, "gravel_path", 0);
    // The count is taken from the map and the answer says whether it changed. A building counts
    // once, not once for each of its four cells, so 2 buildings and 3 road cells make 5.
    EXPECT_TRUE(Logic().MissionBoostMapTilePlace());
    EXPECT_EQ(Logic().GetCompleteCountByID(2), 5);
    EXPECT_FALSE(Logic().MissionBoostMapTilePlace()) << "nothing changed";

    // Progress of a place mission isn't kept when the building goes: the recount falls from 5 to
    // 4.
    BHMapDao::DeleteBuilding({24, 20}, {2, 2});
    Logic().MissionBoostMapTilePlace();
    EXPECT_EQ(Logic().GetCompleteCountByID(2), 4);
    EXPECT_FALSE(Logic().MissionBoost("gravel_path", 0, 3)) << "a place mission is not a buy mission";
}

TEST_F(WishList, ABuyMissionCountsEveryItemGained) {
    Table(R"([{"ID": 7, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 5,
               "RewardName": "well", "RewardNumber": 1, "ThemeID": 2}])");
    Logic();
    EXPECT_TRUE(Logic().MissionBoost("palm", 0, 3));
    EXPECT_TRUE(Logic().MissionBoost("palm", 0, 1));
    // The name matches, but the second argument differs from the calls above, so this gain is not
    // counted and the sum stays at 3 + 1 = 4.
    EXPECT_FALSE(Logic().MissionBoost("palm", 1, 1));
    EXPECT_EQ(Logic().GetCompleteCountByID(7), 4);
    game.Step();
    EXPECT_EQ(VIdideDao::LoadData()->wishList.mItem1.mProcess, 4);
}

TEST_F(WishList, ARestoredArchiveIsFollowedAtOnce) {
    Table(kThreeRows);
    M_GameData::setLastLevel(10);
    Logic();
    // Mission 2 is a place mission, so this gain changes nothing. It makes sure that the logic has
    // already worked with the old record before the archive is swapped.
    Logic().MissionBoost("palm", 0, 2);
    BHArchiveEntity restored = VIdideData::Data();
    restored.wishList = {.mNewestID = 4, .mItem1 = {.mID = 4, .mProcess = 2}};
    VIdideData::instance().ReLoadFromNet(restored);

    // The logic has to go by the restored record and not by the row it held before. Mission 4
    // stands at 2 of 3 there, so one more palm completes it.
    EXPECT_TRUE(Logic().MissionBoost("palm", 0, 1));
    EXPECT_EQ(VIdideData::Data().wishList.mItem1.mProcess, 3);
    EXPECT_TRUE(Logic().IsCompleteWishList());
}

TEST_F(WishList, EachRewardIsGrantedOnceAndTheLastMarksTheListDoneInTheSameSave) {
    Table(R"([{"ID": 5, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 1,
               "RewardName": "well", "RewardNumber": 2, "ThemeID": 2},
              {"ID": 6, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 1,
               "RewardName": "well", "RewardNumber": 3, "ThemeID": 2}])");
    // A grant pays when the current mission has reached its target, and the answer tells whether
    // anything was paid.
    EXPECT_FALSE(Logic().GrantCurrentReward()) << "nothing is due yet";
    for (const int id : {5, 6}) {
        EXPECT_EQ(Logic().CurrentRow()->ID, id);
        Logic().MissionBoost("palm", 0, 1);
        EXPECT_EQ(Logic().ShownProgress().cur, 1);
        EXPECT_TRUE(Logic().GrantCurrentReward());
    }
    // The panel closed before its show ended and opened again.
    EXPECT_FALSE(Logic().GrantCurrentReward());
    Logic().UpdateAllItems();
    EXPECT_FALSE(Logic().GrantCurrentReward());
    // The rewards of 2 and 3 add up to 5, which a repeated grant would exceed.
    EXPECT_EQ(BHTileDao::GetLeftCount("well", Building), 5);
    // The reward and the step forward must reach storage together. A save with the wells but the
    // old mission would pay for it again after a restart.
    game.Step();
    std::optional<BHArchiveEntity> saved = VIdideDao::LoadData();
    EXPECT_EQ(saved->wishList.mNewestID, WishListLogic::CompleteAllMisson);
    EXPECT_EQ(saved->tileBag.GetTile("well", Building)->count, 5);
    EXPECT_EQ(Logic().ShownProgress().total, 0);
}

// There is a gap in the levels: after wish 2 nothing opens until level 40, and then both 3 and 4
// do.
constexpr char kRowsByLevel[] = R"([
  {"ID": 2, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 1, "RewardName": "well",
   "RewardNumber": 1, "ThemeID": 1},
  {"ID": 3, "UnlockLevel": 40, "condition": 0, "TargetName": "palm", "TargetRequire": 1, "RewardName": "well",
   "RewardNumber": 1, "ThemeID": 2},
  {"ID": 4, "UnlockLevel": 40, "condition": 0, "TargetName": "palm", "TargetRequire": 1, "RewardName": "well",
   "RewardNumber": 1, "ThemeID": 2}
])";

TEST_F(WishList, AWishDoneBeforeTheNextOpensLeavesTheListWaitingAcrossARestartUntilItsLevel) {
    Table(kRowsByLevel);
    M_GameData::setLastLevel(10);
    Logic().MissionBoost("palm", 0, 1);
    ASSERT_TRUE(Logic().GrantCurrentReward());
    // The list stays on the wish it has paid for, since the end mark would shut out the rows still
    // to come. While it waits there is no current row, and NextWish tells which level to wait for.
    EXPECT_EQ(Record().mNewestID, 2) << "not done: wishes 3 and 4 are left";
    EXPECT_TRUE(WishListLogic::Waiting());
    ASSERT_TRUE(WishListLogic::NextWish());
    EXPECT_EQ(WishListLogic::NextWish()->UnlockLevel, 40);
    EXPECT_EQ(Logic().CurrentRow(), nullptr);
    EXPECT_FALSE(Logic().GrantCurrentReward()) << "granted once";

    game.Restart();
    // Level 39 is one short and 40 is enough, so the unlock level itself counts as reached.
    M_GameData::setLastLevel(39);
    Logic().UpdateAllItems();
    EXPECT_TRUE(WishListLogic::Waiting());
    EXPECT_FALSE(Logic().IsCompleteWishList());
    M_GameData::setLastLevel(40);
    Logic().UpdateAllItems();
    EXPECT_FALSE(WishListLogic::Waiting());
    ASSERT_TRUE(Logic().CurrentRow());
    EXPECT_EQ(Logic().CurrentRow()->ID, 3);
    EXPECT_TRUE(Logic().HasNewMission());
    // Still the one well from before the restart, so neither the restart nor the wait paid wish 2
    // again.
    EXPECT_EQ(BHTileDao::GetLeftCount("well", Building), 1);

    // Done means the last row is done.
    for (const int id : {3, 4}) {
        Logic().MissionBoost("palm", 0, 1);
        EXPECT_TRUE(Logic().GrantCurrentReward()) << id;
    }
    EXPECT_EQ(Record().mNewestID, WishListLogic::CompleteAllMisson);
    EXPECT_FALSE(WishListLogic::Waiting());
}

TEST_F(WishList, AListMarkedDoneBeforeItsLastRowGoesOnAfterTheWishDoneLast) {
    // Describes a save that carries the end mark: the mission ID left in its slot, the player's
    // level, and the newest ID expected after loading. With slot 2, level 10 leaves the list
    // waiting at 2, while level 50 moves it on to 3. The end mark stands if the slot holds the
    // last row, or if it is empty and the level has opened every row.
    struct Case {
        int slot;
        int level;
        int newest;
    };
    constexpr int kDone = WishListLogic::CompleteAllMisson;
    const Case cases[] = {
        {.slot = 2, .level = 10, .newest = 2},
        {.slot = 2, .level = 50, .newest = 3},
        // The slot no longer says which wish came true: the first one did.
        {.slot = 0, .level = 10, .newest = 2},
        {.slot = 0, .level = 50, .newest = kDone},
        {.slot = 4, .level = 50, .newest = kDone},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("slot {} at level {}", test.slot, test.level));
        // A restart for each case lets its first Logic() call meet the planted record instead of
        // the state of the case before.
        game.Restart();
        Table(kRowsByLevel);
        M_GameData::keys::LastLevel.Set(test.level);
        BHArchiveEntity saved = VIdideData::Data();
        saved.wishList = {.mNewestID = kDone, .mItem1 = {.mID = test.slot, .mProcess = 1}};
        VIdideDao::SetData(saved.ToJson());
        Logic();
        EXPECT_EQ(Record().mNewestID, test.newest);
        // The saved progress of 1 would meet the target of 1 in any of these rows, so it must not
        // carry over to the wish that follows.
        EXPECT_FALSE(Logic().IsCompleteWishList()) << "nothing is granted twice";
        game.Step();
        EXPECT_EQ(VIdideDao::LoadData()->wishList.mNewestID, test.newest);
    }
}

TEST_F(WishList, AnUnknownSavedMissionStartsTheListAgain) {
    Table(kThreeRows);
    M_GameData::setLastLevel(10);
    // No row has the ID 77, so the list falls back to the first row open at this level and the
    // slot is filled anew.
    VIdideData::Data().wishList = {.mNewestID = 77, .mItem1 = {.mID = 77, .mProcess = 5}};
    Logic().UpdateAllItems();
    EXPECT_EQ(Record().mNewestID, 2);
    EXPECT_EQ(Record().mItem1.mID, 2);
}

TEST_F(WishList, ABrokenTableLeavesNoMission) {
    for (const char* table : {"not json", R"([{"ID": 2}, {"ID": 2}])", "{}"}) {
        SCOPED_TRACE(table);
        Table(table);
        // The table may have been read already, so it is loaded again explicitly after each
        // replacement. Bad text must not throw, and of two rows with the same ID at most one may
        // remain.
        WishListUtil::instance().LoadFiles();
        EXPECT_LE(WishListUtil::instance().datas().size(), 1u);
    }
    Table("[]");
    WishListUtil::instance().LoadFiles();
    Logic().UpdateAllItems();
    // With no rows the newest ID stays 0 and not the end mark, so an empty table isn't taken for a
    // finished list.
    EXPECT_EQ(Record().mNewestID, 0);
    EXPECT_FALSE(Logic().IsCompleteWishList());
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

TEST(IslandTiles, AVisitedIslandsNegativeNumbersStillPickAPicture) {
    Game game;
    const MapItemInfo& ground = *MapConfig::instance().GetGroundTile("meadow");
    // In C++ the remainder of a negative number is negative, so a plain rIndex % count could point
    // in front of the first picture. The values near both ends of int also catch an overflow on
    // the way.
    for (const int rIndex : {-1, -7, -2147483647, 0, 2147483646}) {
        SCOPED_TRACE(rIndex);
        for (int mask = 1; mask < 16; ++mask) EXPECT_TRUE(ground.GetMapTile(mask, rIndex)) << mask;
    }
}

}  // namespace
}  // namespace quintaro
