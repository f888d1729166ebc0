/*
 * Drives the developers' test panel through its buttons on the home map and checks what they leave
 * in the save, the island, the event dates and the open scene. The fixture arrives on the map with
 * test mode set, opens the panel when needed and presses a button; the test then reads the stored
 * values back. Several buttons load a scene, so the tests wait before they look at it or press
 * again. Saves and settings are shared through singletons and global functions, so tests first set
 * the values they rely on. The last test does the reverse: random taps without test mode must not
 * bring the panel up.
 */
#include "devtools/panel/test_panel.h"

#include <gtest/gtest.h>

#include "core/island/island_store.h"
#include "core/island/wish_list.h"
#include "core/save/game_data.h"
#include "core/save/signals.h"
#include "core/tuning/vals.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "devtools/dev_settings.h"
#include "devtools/screens/test_screen.h"
#include "engine/base/enum_names.h"
#include "island/preview_switch.h"
#include "map/map_test.h"
#include "platform/data_server.h"
#include "platform/server/cloud_record.h"
#include "platform/server/island_envelope.h"
#include "support/expected_errors.h"
#include "support/game.h"
#include "support/replay.h"
#include "support/setting.h"
#include "toolkit/shop_requests.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// Below the level at which the arrival chain first shows popups, so that the map is all there is.
constexpr int kQuietLevel = 3;
// Time given to the sheet to open before a button on it is pressed.
constexpr double kPopInSeconds = 0.6;
/// Taps on one button closer together than this count as one.
constexpr double kBetweenTaps = 0.1;

class TestPanel : public MapTest {
protected:
    /// The home scene of a player at `lastLevel`, with test mode switched on or off.
    void Arrive(bool testMode, int lastLevel = kQuietLevel) {
        // The services start first. Test mode and the stored level are then set before the map
        // opens, so that the scene begins with both.
        game.StartServices();
        Vals::Inst()._isTestMod = testMode;
        setMapLevel(lastLevel);
        MapTest::Arrive(lastLevel);
        game.Wait(1);
    }

    /// Opens the panel and presses one of its buttons.
    void PressInPanel(std::string_view label) {
        OpenSheet();
        game.Press(label);
        // Without this wait a second press of the same button, as with -heart below, would count
        // as part of the first.
        game.Wait(kBetweenTaps);
    }

    void OpenSheet() {
        // HideRoot sits on the open sheet, so finding it means that the sheet is up already. This
        // lets a test type a level and then press a button without pressing the tab twice.
        if (game.FindButton("HideRoot")) return;
        game.Press("TestTab");
        game.Wait(kPopInSeconds);
    }

    void TypeLevel(const std::string& text) {
        OpenSheet();
        // The tap gives the input the focus before the text is typed. The sheet stays open, so the
        // next PressInPanel works with the typed level.
        game.Tap(Game::PixelOf(TestUI::instance->object()->FindDeep("Input(Clone)")));
        game.Type(text);
    }

    // The instance may be null when there is no panel, so it is tested first. A panel that exists
    // can still be hidden, which counts as not shown.
    bool PanelShown() const { return TestUI::instance && TestUI::instance->object()->active(); }
};

TEST_F(TestPanel, IsOutOfSightWithoutTestModeUntilTheHiddenSwitchTurnsItOn) {
    Arrive(false);
    EXPECT_FALSE(PanelShown() || game.FindButton("TestTab"));

    Vals::Inst()._testForTamsi = true;
    OpenLivesOffer();
    game.Wait(1.5);
    // With _testForTamsi set, presses on the heart of the lives offer turn test mode on. The wait
    // before them lets the offer open.
    for (int tap = 0; tap < 6; ++tap) game.Press("Heart");
    game.Press("Button_Close");
    game.Wait(1);
    EXPECT_TRUE(Vals::Inst()._isTestMod);
    game.Press("TestTab");
    game.Wait(kPopInSeconds);
    ASSERT_TRUE(game.FindButton("+金币"));
    game.Press("Button_Close");

    // Switched off and on again, the panel keeps the buttons it built the first time.
    M_Functions::SwitchTestMod();
    EXPECT_FALSE(PanelShown());
    M_Functions::SwitchTestMod();
    EXPECT_TRUE(PanelShown());
    // A second set of buttons built on the way back would raise this count above 10.
    EXPECT_EQ(TestUI::instance->object()->FindDeep("Content")->childCount(), 10);
}

TEST_F(TestPanel, CoinsLivesAndVipChangeTheSave) {
    Arrive(true);
    SetPlayerGold(15);
    PressInPanel("+金币");
    EXPECT_EQ(GetPlayerGold(), 1015);
    EXPECT_TRUE(game.Shows("1015"));

    setHeart(1);
    PressInPanel("-heart");
    EXPECT_EQ(getHeart(), 0);
    PressInPanel("-heart");
    // Lives stop at -1: the press before this one went from 0 to -1, and this one changes nothing.
    PressInPanel("-heart");
    EXPECT_EQ(getHeart(), -1);

    // A player in state 1 stays there and gains no unlimited lives. From state 0, tested next, the
    // button sets state 2 along with its flags and unlimited lives, and the free starts go from 1
    // to 7.
    SetVIPState(1);
    PressInPanel("+vip");
    EXPECT_EQ(GetVIPState(), 1);
    EXPECT_FALSE(IsLifeUnlimited());

    SetVIPState(0);
    SetFreeBoosterStarts(1);
    PressInPanel("+vip");
    EXPECT_EQ(GetVIPState(), 2);
    EXPECT_TRUE(IsVIP199UpdateShowed());
    EXPECT_FALSE(GetIsPlayAds());
    EXPECT_TRUE(IsLifeUnlimited());
    EXPECT_EQ(GetIsReceivedVIPRewarding(), 1);
    EXPECT_EQ(GetFreeBoosterStarts(), 7);
}

TEST_F(TestPanel, LevelJumpsStoreTheLevelAndLoadTheirScene) {
    Arrive(true, 50);
    TypeLevel("37");
    PressInPanel("开始关卡");
    EXPECT_EQ(Scenes::Current(), "LevelScene");
    EXPECT_EQ(getMapLevel(true), 37);
    EXPECT_EQ(getLastLevel(), 37);
    EXPECT_EQ(GameMapID(), GetMapIdFromMapLevel(37));

    Arrive(true, 50);
    // This text is not a plain number, so an error is logged and the level that opens is the
    // stored one, 50.
    TypeLevel("level 9");
    PressInPanel("开始关卡");
    ExpectLoggedErrors("输入格式不对");
    EXPECT_EQ(Scenes::Current(), "LevelScene");
    EXPECT_EQ(getMapLevel(true), 50);
    EXPECT_EQ(getLastLevel(), 50);

    Arrive(true, 50);
    PressInPanel("下一关");
    EXPECT_EQ(Scenes::Current(), "MapSence");
    EXPECT_EQ(getMapLevel(true), 51);
    EXPECT_EQ(getLastLevel(), 51);
}

TEST_F(TestPanel, ClearingTheDataWipesTheSaveAndTheIslandAndComesBackToAFreshMap) {
    Arrive(true);
    SetPlayerGold(500);
    // This changes the island in memory alone. The button then raises the progress from 2 to 1001
    // and saves, which is why LoadData has something to return.
    VIdideData::Data().wishList = {.mNewestID = 5, .mItem1 = {.mID = 5, .mProcess = 2}};
    PressInPanel("完成心愿");
    EXPECT_EQ(VIdideData::Data().wishList.mItem1.mProcess, 1001);
    // Read back, the progress is no more than the wish asks for.
    EXPECT_EQ(VIdideDao::LoadData().value().wishList.mItem1.mProcess,
              WishListUtil::instance().GetData(5)->TargetRequire);

    PressInPanel("清数据");
    game.Wait(0.5);
    EXPECT_EQ(GetPlayerGold(), 0);
    EXPECT_EQ(getLastLevel(), 1);
    game.Restart();
    // The restart drops what was in memory, so this reads what is stored. An empty entity is used
    // when no island is saved, so a missing save and an emptied one both pass.
    EXPECT_EQ(VIdideDao::LoadData().value_or(BHArchiveEntity{}).wishList.mItem1.mProcess, 0);
}

TEST_F(TestPanel, TheEventListOpensOneEventAfterEndingTheOthers) {
    Arrive(true);
    // Two other events are marked as running, so that starting LuckyEggs has something to end.
    SetLilySaleActivityDay(5);
    SetRefreshActivityDay(M_Functions::GetTodaysDate());
    PressInPanel("活动");
    ASSERT_TRUE(game.FindButton("LuckyEggs"));
    EXPECT_FALSE(game.FindButton("Empty"));
    // The list button is a toggle: the first press shows the event buttons and the second takes
    // them away.
    PressInPanel("活动");
    EXPECT_FALSE(game.FindButton("LuckyEggs"));

    PressInPanel("活动");
    PressInPanel("LuckyEggs");
    EXPECT_EQ(LuckyEggsActiveDay(), M_Functions::GetTodaysDate());
    EXPECT_EQ(LilySaleActivityDay(), 0);
    EXPECT_EQ(GetRefreshActivityDay(), 0);
    EXPECT_LT(GetActivityEndTimeStamp(), M_Functions::GetTimeStampToInt64());
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "MapSence");

    PressInPanel("切换活动");
    EXPECT_EQ(LuckyEggsActiveDay(), 0);

    PressInPanel("活动");
    PressInPanel("Pearl");
    EXPECT_EQ(GetActivityIndex(), static_cast<int>(ActivityName::Pearl));
    EXPECT_EQ(GetActivityIsEnd(), 0);
    EXPECT_GT(GetActivityEndTimeStamp(), M_Functions::GetTimeStampToInt64());
    game.Wait(1);
    PressInPanel("活动");
    PressInPanel("TotalWin");
    EXPECT_EQ(GetActivityEnergyIndex(), 2);
    // Pearl's end time lay in the future a moment ago; starting TotalWin has moved it into the
    // past, which is how the timed kind is ended.
    EXPECT_LT(GetActivityEndTimeStamp(), M_Functions::GetTimeStampToInt64());
    game.Wait(1);

    // The card event starts when the map's arrival has run.
    PressInPanel("活动");
    PressInPanel("Joker");
    game.Wait(3);
    EXPECT_EQ(GoldChestTimerInDay(), M_Functions::GetTodaysDate());
}

TEST_F(TestPanel, AJokerStartedFromTheListLaysOutItsChestsAheadOfTheFurthestLevelNoneTaken) {
    Arrive(true, 200);
    // An earlier joker's day: its chests far behind, two of them taken.
    SetGoldChestStartLevel(120);
    SetGoldChestTakeState(22);
    PressInPanel("活动");
    PressInPanel("Joker");
    game.Wait(3);
    ASSERT_EQ(GoldChestTimerInDay(), M_Functions::GetTodaysDate());
    // Keeping the old start level of 120 could leave the first chest behind level 200, so the
    // chests must be laid out anew, with all three take states back at zero.
    EXPECT_GT(GoldChestLevels().front(), 200);
    EXPECT_EQ(GetGoldChestTakeStates(), (std::array{0, 0, 0}));
}

TEST_F(TestPanel, EachEventOfTheListStartsOnTheDeviceClock) {
    const int today = M_Functions::GetTodaysDate();
    const std::pair<const char*, std::function<int()>> starts[] = {
        {"DeliciousCandy", DeliciousCandyActiveDay}, {"CandyBoom", CandyBoomActiveDay},
        {"LilySale", LilySaleActivityDay},           {"ChallengeUnFullLevel", ChallengeUnFullLevelActivityDay},
        {"Watering", WateringMonthStartTime},
    };
    Arrive(true, 200);
    for (const auto& [kind, started] : starts) {
        PressInPanel("活动");
        PressInPanel(kind);
        game.Wait(1);
        EXPECT_NE(started(), 0) << kind;
        EXPECT_EQ(LuckyEggsActiveDay(), 0) << kind;
        // Watering keeps a month's start time and not a day, so for it a value other than 0 is
        // enough.
        if (std::string_view(kind) != "Watering") {
            EXPECT_EQ(started(), today) << kind;
        }
    }
}

TEST_F(TestPanel, StartsTheLevelOrHidesItself) {
    Arrive(true, 12);
    PressInPanel("HideRoot");
    EXPECT_FALSE(PanelShown() || game.FindButton("TestTab"));
    // Hiding takes the tab away as well. Opening the map again brings it back, so that StartLevel
    // can be pressed.
    game.Open("MapSence");
    game.Wait(1);
    PressInPanel("StartLevel");
    EXPECT_EQ(Scenes::Current(), "LevelScene");
    EXPECT_EQ(getMapLevel(true), 12);
}

TEST_F(TestPanel, RandomIslandFillsTheMiddleOfTheIslandAndReloadsTheMap) {
    Arrive(true, 12);
    PressInPanel("RandomIsland");
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "MapSence");
    const std::vector<GridNode> ground = VIdideData::Data().map.ground.Nodes();
    EXPECT_GT(ground.size(), 300u);
    for (const GridNode& node : ground) {
        // The middle runs from 17 to 41 on both axes, 25 by 25 or 625 places, and the check above
        // wants ground on more than 300 of them.
        EXPECT_TRUE(node.pos.x >= 17 && node.pos.x <= 41 && node.pos.y >= 17 && node.pos.y <= 41) << node.pos.x;
    }
}

TEST_F(TestPanel, WritesTheIslandsEnvelopeToAFile) {
    Arrive(true, 12);
    PressInPanel("RandomIsland");
    game.Wait(1);
    PressInPanel("SaveBuildDataToLocal");
    const auto text = ReadFile(App::DataFolder() / "VIdide/Resources/IslandData/Self/Save.txt");
    ASSERT_TRUE(text);
    // Unpacking the written text must give back the same map, as the preview reads this packed
    // form.
    EXPECT_EQ(PreviewSwtichInterface::DecompressData(*text).map, VIdideData::Data().map);
}

TEST_F(TestPanel, PreviewsTheIslandKeptAmongTheResourcesAndLeavesTheOwnOne) {
    Arrive(true, 12);
    const std::string kept = PreviewSwtichInterface::GetIslandCompeleteData();
    game.AddAsset("IslandData/Self/Save.txt", kept);
    // The packed copy is taken before the ground is cleared. From here on the kept island and the
    // player's own differ, so a preview that showed or saved the wrong one would be noticed.
    VIdideData::Data().map.ground.Clear();
    VIdideDao::Save();
    const BHMapEntity own = VIdideDao::LoadData().value().map;

    PressInPanel("PreViewisland");
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), "PreViewSence");
    ASSERT_TRUE(PreviewModeLogic::instance().isPreviewMode());
    // Shown gives the previewed island while the preview lasts and the player's own again after
    // Exit; the stored island stays the same throughout.
    const BHMapEntity& shown = VIdideData::Shown().map;
    EXPECT_FALSE(shown.ground.Nodes().empty());
    EXPECT_EQ(shown.ground, PreviewSwtichInterface::DecompressData(kept).map.ground);
    EXPECT_TRUE(game.Shows("test"));
    EXPECT_EQ(VIdideDao::LoadData().value().map, own);
    game.Press("Exit");
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), "MapSence");
    EXPECT_EQ(VIdideData::Shown().map, own);
}

TEST_F(TestPanel, EachMonthlyEventStartsAfreshAndAsksForItsMapButton) {
    struct Case {
        const char* kind;
        /// The month it is marked started in; null for a kind with nothing to reset.
        int (*startedMonth)();
    };
    const Case cases[] = {{"Watering", WateringMonthStartTime},
                          {"Fertilizer", FertilizerMonthStartTime},
                          {"DoubleSweet", DoubleSweetMonthStartTime},
                          {"ValentineDay", nullptr}};
    Arrive(true, 200);
    std::vector<ActivityName> asked;
    // Connected after Arrive, so that what the first map announces is not collected.
    Signals().activityStarted.Connect(LastingOwner(), [&](ActivityName kind) { asked.push_back(kind); });
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        asked.clear();
        PressInPanel("活动");
        PressInPanel(each.kind);
        // The panel asks first; the map that comes next may announce the running kind again.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(EnumName(asked.front()), each.kind);
        if (each.startedMonth) {
            EXPECT_NE(each.startedMonth(), 0);
        }
        game.Wait(1);
        EXPECT_EQ(Scenes::Current(), "MapSence");
    }
    // Starting the same kind again resets its count, so these 3 must not carry over.
    SetFertilizerCount(3);
    PressInPanel("活动");
    PressInPanel("Fertilizer");
    EXPECT_EQ(GetFertilizerCount(), 0);
}

TEST_F(TestPanel, StoresAndFetchesTheTestPlayersRecord) {
    DataServer server;
    // The server is in place before Arrive starts the services.
    server.Serve(game);
    Arrive(true, 20);
    // The upload goes under the testPlayerId of the settings, not under this FBID.
    SetFBID("me");
    const std::string testPlayer = DevToolsConfig::instance().testPlayerId;
    PressInPanel("SetNetWorkData");
    AwaitQuietNetwork(game);
    GameData uploaded;
    ReadCloudRecord(server.Record(testPlayer), uploaded);
    EXPECT_EQ(uploaded.LastLevel, 20);

    server.SetRecord(testPlayer, WriteCloudRecord({.LastLevel = 33, .PlayerGold = 70}));
    PressInPanel("GetNetWorkData");
    AwaitQuietNetwork(game);
    EXPECT_EQ(getLastLevel(), 33);
    EXPECT_EQ(GetPlayerGold(), 70);
    // The fetched record names no FBID, and its empty value replaces "me".
    EXPECT_EQ(GetFBID(), "");

    // A record that cannot be read whole changes nothing.
    server.SetRecord(testPlayer, R"({"LastLevel": 80, "PlayerGold": "lots"})");
    PressInPanel("GetNetWorkData");
    AwaitQuietNetwork(game);
    EXPECT_EQ(getLastLevel(), 33);
    ExpectLoggedErrors("服务器获取数据失败");
}

TEST_F(TestPanel, TheLevelScreenStepsTheLevelUpAndDown) {
    Arrive(true, 1);
    PressInPanel("Level jumps");
    game.Wait(3);
    ASSERT_EQ(Scenes::Current(), "TestLevels");
    game.Press("GoToNextLv");
    game.Step();
    EXPECT_EQ(getMapLevel(true), 2);
    EXPECT_EQ(getLastLevel(), 2);
    EXPECT_EQ(Scenes::Current(), "LevelScene");

    // From level 1 the step down goes to level 0, whose map id is 0, and an error naming that
    // level is logged.
    setMapLevel(1);
    game.Open("TestLevels");
    game.Press("GoToLastLv");
    game.Wait(3);
    EXPECT_EQ(getMapLevel(true), 0);
    EXPECT_EQ(GameMapID(), 0);
    ExpectLoggedErrors("level 0");

    // Its Play opens the level to play as it stands.
    setMapLevel(7);
    game.Open("TestLevels");
    game.Press("StartLevel");
    game.Wait(3);
    EXPECT_EQ(Scenes::Current(), "LevelScene");
    EXPECT_EQ(getMapLevel(true), 7);
}

/// From a fresh save; QUINTARO_DEVTOOLS_MONKEY_ACTIONS makes it longer, and QUINTARO_MONKEY_SEED sends it elsewhere.
TEST_F(TestPanel, NoTapsReachItOrATestScreenWithoutTestMode) {
    const int actions = Setting("QUINTARO_DEVTOOLS_MONKEY_ACTIONS", 20000);
    constexpr int kActionsBetweenLooks = 100;
    game.Start();
    // The seed is set here, before the first Monkey call, and kept with the length for the whole
    // test.
    const Replay replay(
        {{"QUINTARO_MONKEY_SEED", game.SeedMonkeyFromSetting()}, {"QUINTARO_DEVTOOLS_MONKEY_ACTIONS", actions}});
    // The loop ends early at the first logged error. Actions run in whole batches of 100: the
    // default of 20000 gives 200 looks, and a setting of 150 would run 200 actions.
    for (int done = 0; done < actions && Errors::Count() == 0; done += kActionsBetweenLooks) {
        game.Monkey(kActionsBetweenLooks);
        // The count is of the actions before this batch, so "after 300" means that the panel came
        // up during the 100 that followed.
        ASSERT_FALSE(PanelShown()) << "after " << done << " actions";
        ASSERT_EQ(TestScreen::OpenedInRun(), 0) << "after " << done << " actions";
    }
    EXPECT_FALSE(M_Functions::IsTestMod());
}

}  // namespace
}  // namespace quintaro
