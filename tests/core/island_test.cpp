/*
 * Exercises the island's archive: what enters the tile bag, how placed tiles are counted, and how
 * the whole is written, read and recovered. The Dao calls change the archive that VIdideData
 * holds, and the tests read it back through Own. Saving turns it into JSON under a pref, and
 * loading puts a new island in its place when that text cannot be used. The last tests cover the
 * egg rewards by level and the grid's coordinates.
 */
#include "core/core_test.h"
#include "core/island/island_access.h"
#include "core/island/island_store.h"
#include "core/island/island_texts.h"
#include "core/island/map_config.h"
#include "core/island/map_grid.h"
#include "core/island/reward_items.h"
#include "engine/io/resources.h"
#include "engine/scene/app.h"

namespace quintaro {
namespace {

using enum MapTileType;

class Island : public CoreTest {
protected:
    // Returns a reference to the live archive, so it shows what the last Dao call, load or restart
    // left there. It is fetched anew for each check instead of being kept.
    static BHArchiveEntity& Own() { return VIdideData::Data(); }
};

TEST_F(Island, ThemesArriveLockedAndOnlyOnce) {
    game.AddAsset("Scenes/Empty.json", R"({"children": []})");
    const ThemeSetDomain& second = MapConfig::instance().themeSet.list.at(1);
    const ItemGrant& item = second.items.front();
    EXPECT_EQ(Own().tileBag.GetTileTypeByName(item.name), Null);
    EXPECT_EQ(Own().lv, 1);

    M_GameData::setLastLevel(second.lv);
    // A win on the newest level pays 1120 in all, while the win on level 3, long passed, pays 0.
    EXPECT_EQ(VIdideDao::OnWin(second.lv - 1, 3), 100 + 1000 + 20);
    EXPECT_EQ(VIdideDao::OnWin(3, 3), 0);
    // Opening a scene a second time must not add the theme's items again, so the count stays at
    // item.count.
    for (int load = 0; load < 2; ++load) {
        game.Open("Empty");
        EXPECT_EQ(BHTileDao::GetLeftCount(item.name, item.type), item.count);
    }
    // The tiles are counted in the bag while still locked; owning a tile and being allowed to use
    // it are separate states.
    EXPECT_FALSE(Own().tileBag.IsTileUnlock(item.name, item.type));
}

TEST_F(Island, ARewardIsUnlockedMarkedNewOnceAndKeptAtQuit) {
    BHTileDao::AddTileWithoutType("palm", 2);
    // The type is looked up from the name, Grass for the palm. The first gain unlocks the tile and
    // marks it new.
    EXPECT_EQ(*Own().tileBag.GetTile("palm", Grass), (TileEntity{"palm", Grass, 2, true, NewMarker::New}));
    Own().tileBag.SetTileShowNew("palm", Grass, NewMarker::Cleared);
    // The palm's marker was cleared, and a further palm raises the count to 3 without setting it
    // again. A name that the lookup does not know, "mystery", is filed as Building.
    for (const char* name : {"palm", "mystery", "well"}) BHTileDao::AddTileWithoutType(name, 1);

    game.Restart();
    EXPECT_EQ(*Own().tileBag.GetTile("palm", Grass), (TileEntity{"palm", Grass, 3, true, NewMarker::Cleared}));
    EXPECT_EQ(Own().tileBag.GetTileTypeByName("mystery"), Building);
    // The list has three places, filled in the order of the gains, repeats included. The fourth
    // gain, "well", finds no place and is left out.
    EXPECT_EQ(Own().NewGetName, (std::array<std::string, 3>{"palm", "palm", "mystery"}));
    EXPECT_EQ(Own().saveTime, "2024-03-05 12:00:00");
}

TEST_F(Island, BuildingsCountOnceAndRoadsByTheCell) {
    int changes = 0;
    IslandEvents().mapDataChangeEvent.Connect(LastingOwner(), [&](Cell, MapTileType) { ++changes; });
    BHTileDao::AddTile("barn", Building, 3);
    BHMapDao::SetBuilding({4, 5}, "barn", {2, 3}, true);
    for (const int x : {1, 2}) BHMapDao::SetRoad({x, 1}, "brick_road", 0);
    // One change comes from the barn, although it covers six cells, and one from each of the two
    // road cells.
    EXPECT_EQ(changes, 3);
    // The barn starts at {4, 5} and is 2 by 3, so it reaches to {5, 7}. A covered cell keeps the
    // building's origin in leftBottom, so the barn can be found from there.
    EXPECT_EQ(Own().map.building.Get({5, 7}).leftBottom, (Cell{4, 5}));
    EXPECT_LE(Own().map.building.Get({5, 7}).rIndex, 0);
    EXPECT_EQ(BHTileDao::GetLeftCount("barn", Building), 2);
    EXPECT_EQ(BHTileDao::GetUseCount("brick_road", Road), 2);
    // The bag never held a road, yet two are in use; the count left stops at 0 and does not become
    // -2.
    EXPECT_EQ(BHTileDao::GetLeftCount("brick_road", Road), 0);

    // While a visited island is set, the barn on the player's own map no longer counts as used, so
    // all 3 are left. The role put down meanwhile does not reach the own archive.
    VIdideData::instance().visited.emplace();
    BHRoleDao::PutRole("role1", true);
    EXPECT_EQ(BHTileDao::GetLeftCount("barn", Building), 3);
    VIdideData::instance().visited.reset();
    EXPECT_FALSE(Own().roleBag.HasPutRole("role1"));

    BHMapDao::DeleteBuilding({4, 5}, {2, 3});
    EXPECT_TRUE(Own().map.building.Nodes().empty());
}

TEST_F(Island, TheArchiveKeepsItsFormAndForgivesMissingMembers) {
    BHArchiveEntity archive;
    archive.map.road.SetNode({1, 2}, "path", 7);
    archive.tileBag.AddTile("path", Road, 4);
    archive.roleBag.AddRole("role1");
    archive.wishList.mItem1.mID = 3;
    archive.fbPlayers.list.push_back({1, "FBPlayer1", "42", "face", 50, 60});
    const std::string text = archive.ToJson();
    // The start of the text is pinned character by character, because saves already written depend
    // on these member names, their order and the default values.
    EXPECT_TRUE(text.starts_with(
        R"({"saveTime":"","money":0,"lv":0,"themeFlagCheckLv":0,"NewGetName":["","",""],"map":{"ground":{"_nodeList":[]},)"
        R"("road":{"_nodeList":[{"pos":{"x":1,"y":2},"value":"path","rIndex":7,"leftBottom":{"x":0,"y":0}}]},)"))
        << text;
    EXPECT_NE(text.find(R"({"name":"path","type":1,"count":4,"IsUnLock":false,"IsShowNew":0})"), std::string::npos);
    EXPECT_EQ(BHArchiveEntity::FromJson(text), archive);
    // A null map, an empty name list, an unknown member and all the absent ones are accepted, and
    // lv is still read.
    EXPECT_EQ(BHArchiveEntity::FromJson(R"({"lv": 9, "map": null, "NewGetName": [], "later": 1})").value().lv, 9);
}

TEST_F(Island, ABrokenArchiveGivesANewIslandAndStaysUntilTheNextSave) {
    // The size of a fresh island's ground, which a replaced archive must show again.
    const size_t land = Own().map.ground.Nodes().size();
    // The last is longer than any island that the game writes.
    const std::string texts[] = {"{\"lv\": 3",
                                 "[]",
                                 "7",
                                 R"({"lv": "x"})",
                                 R"({"tileBag": {"list": 3}})",
                                 R"({"saveTime": ")" + std::string(BHArchiveEntity::kMostBytes, '0') + R"("})"};
    // The texts are cut off, not an object, of a wrong type at the top or deeper down, or too
    // long. The number runs on from text to text, so a second copy of one text would shift the
    // names that follow and leave a file numbered 7 for the last check to find.
    for (int number = 1; const std::string& text : texts) {
        BHMapDao::SetGround({1, 1}, "sand", 0);
        VIdideDao::SetData(text);
        EXPECT_EQ(Own().map.ground.Nodes().size(), land) << text;
        // The load leaves the unreadable text in the pref; what the player had is still there
        // until a save overwrites it.
        EXPECT_EQ(Prefs().GetString("_vidide_data"), text);
        // Kept beside the save, once however often it is loaded.
        VIdideData::instance().ReLoad();
        EXPECT_EQ(ReadFile(App::DataFolder() / fmt::format("island.damaged-{}.json", number++)), text);
    }
    EXPECT_FALSE(
        std::filesystem::exists(App::DataFolder() / fmt::format("island.damaged-{}.json", std::size(texts) + 1)));
}

TEST_F(Island, EggsHoldEveryItemWhenNoRangeHoldsTheLevel) {
    // At the starting level a range applies and picks part of the items. Past all ranges the full
    // list is used, so an egg never lacks something to give.
    EXPECT_LT(GetRewardList().totalWeight, AllRewardItems().totalWeight);
    M_GameData::setLastLevel(1'000'000);
    EXPECT_EQ(GetRewardList().totalWeight, AllRewardItems().totalWeight);
}

TEST_F(Island, TheGridIsCentredOnItsParent) {
    const Ref<MapGrid> grid = CreateObject("Grid")->Add<MapGrid>();
    // Sixty cells of size 1 are centred on 0, so column 0 has its middle at 0.5 - 30 = -29.5 and
    // row 59 at 59.5 - 30 = 29.5.
    EXPECT_EQ(grid->GetNodeCenterWorldPos(0, 59), Vec3(-29.5f, 29.5f, 0));
    // The fraction is cut towards zero: -0.4 gives 0, where rounding down would give -1. This
    // direction does not add the 30 of the centring.
    EXPECT_EQ(grid->GetNodePos({-0.4f, 3.9f, 0}), (Cell{0, 3}));
    EXPECT_EQ(LanguageConstKey::GetThemeAlias(7), "Funfair");
}

}  // namespace
}  // namespace quintaro
