#include "island/panels/guide.h"
#include "island/panels/tool_canvas.h"
#include "island_fixture.h"
#include "map/arrival_chain.h"
#include "map/maps_manager.h"

namespace quintaro {
namespace {

/// A map arrival of a player who has not yet been shown the island.
class IslandGuide : public IslandTest {
protected:
    /// With the level just opened, whose reveal ends the arrival chain.
    void ArriveNew(int lastLevel) {
        game.StartServices();
        M_GameData::keys::LastLevel.Set(lastLevel);
        M_GameData::keys::IsOpenNewLevel.Set(true);
        game.Open("MapSence");
        game.Wait(1);
    }
    /// Taps the guide on, waiting `seconds` after each tap.
    void TapOn(int taps, double seconds) {
        for (int i = 0; i < taps && GuideCanvas_VIdide::instance; ++i) {
            game.Press("GuideNext");
            game.Wait(seconds);
        }
    }
};

TEST_F(IslandGuide, LeadsANewPlayerToPlaceTheHouseThenLetsTheArrivalRun) {
    ArriveNew(2);
    ASSERT_TRUE(GuideCanvas_VIdide::instance);
    EXPECT_TRUE(HomeViews::Instance->islandShown());
    TapOn(2, 0.1);
    // Build mode has opened on the special items; taps wait for the list.
    EXPECT_TRUE(MapToolCanvas::instance->object()->activeSelf());
    EXPECT_TRUE(GuideCanvas_VIdide::instance->locked());
    game.Wait(0.5);
    TapOn(2, 0.5);
    EXPECT_EQ(Map().building.CountMainCells("pingfang"), 1);
    EXPECT_EQ(Map().building.Get(kHouse).leftBottom, (Cell{28, 37}));
    EXPECT_EQ(Prefs().GetInt("RepeatPutHouse"), 1);
    TapOn(3, 1.5);
    // The arrival chain waits for the guide: the new level has not been revealed yet.
    EXPECT_TRUE(M_GameData::getIsOpenNewLevel());
    TapOn(1, 1.5);
    EXPECT_FALSE(GuideCanvas_VIdide::instance);
    EXPECT_FALSE(MapToolCanvas::instance->object()->activeSelf());
    EXPECT_FALSE(HomeViews::Instance->islandShown());
    EXPECT_TRUE(game.WaitUntil([] { return !M_GameData::getIsOpenNewLevel(); }, 8));

    // The next arrival passes straight to the chain.
    game.Open("MapSence");
    game.Wait(1);
    EXPECT_FALSE(GuideCanvas_VIdide::instance);
}

TEST_F(IslandGuide, IgnoresTapsUntilBuildModeHasBeenLeftAtItsSixthStep) {
    ArriveNew(2);
    TapOn(2, 0.6);
    TapOn(4, 0.3);
    ASSERT_EQ(GuideCanvas_VIdide::instance->clickCount(), 7);
    // Quick taps right after the sixth step would end the guide under an open build mode.
    for (int i = 0; i < 4; ++i) {
        GuideCanvas_VIdide::instance->ClickCloseBtn();
        game.Step(6);
    }
    EXPECT_EQ(GuideCanvas_VIdide::instance->clickCount(), 7);
    game.Wait(1);
    EXPECT_FALSE(MapToolCanvas::instance->object()->activeSelf());
    TapOn(1, 1.5);
    EXPECT_FALSE(GuideCanvas_VIdide::instance);
}

TEST_F(IslandGuide, RunsAgainAtLevelTwoOverAStandingHouseAndAlwaysEnds) {
    BHMapDao::SetBuilding({28, 37}, "pingfang", {3, 3}, false);
    M_GameData::SetRepeatPutHouse(M_GameData::kHouseGuideDone);
    ArriveNew(2);
    ASSERT_TRUE(GuideCanvas_VIdide::instance);
    TapOn(12, 1.2);
    EXPECT_FALSE(GuideCanvas_VIdide::instance);
    EXPECT_EQ(Map().building.CountMainCells("pingfang"), 1);
    EXPECT_EQ(Prefs().GetInt("ShowFirstDialogKey"), 1);
    EXPECT_FALSE(MapToolCanvas::instance->object()->activeSelf());
}

TEST(IslandCompensation, TurnsTenShellsIntoACoinUpToAThousand) {
    const std::pair<int, int> cases[] = {{12345, 1000}, {10009, 1000}, {999, 99}, {5, 0}, {-40, 0}};
    for (const auto& [money, coins] : cases) EXPECT_EQ(FirstEnterTipsCanvas::CompensationFor(money), coins) << money;
}

}  // namespace
}  // namespace quintaro

#include "core/save/coins.h"
#include "island/panels/buy_canvas.h"
#include "island/tools/brush.h"
#include "island/tools/tile_brushes.h"

namespace quintaro {
namespace {

TEST_F(IslandGuide, AfterTheGuideTheBuildingDoneIsThereAgainAfterARestart) {
    ArriveNew(2);
    TapOn(2, 0.1);
    game.Wait(0.5);
    TapOn(2, 0.5);
    TapOn(4, 1.5);
    ASSERT_FALSE(GuideCanvas_VIdide::instance);
    ASSERT_TRUE(game.WaitUntil([] { return !M_GameData::getIsOpenNewLevel(); }, 8));
    game.Wait(3);

    // The arrival ends on the next level's start, which the player closes; then into build mode by the buttons.
    game.PressWhenReady("Button_Close");
    game.Wait(1.5);
    game.PressWhenReady("Switch");
    game.Wait(1);
    game.PressWhenReady("Hammer");
    game.Wait(1.5);
    ASSERT_TRUE(MapToolCanvas::instance->object()->activeSelf());

    // A road brushed along a drag, a bought well placed by a tap, a plant put down and taken up again by the eraser.
    Grant("gravel_path", 6);
    // The road is the item chosen last: the house the guide chose is put away.
    Buildings()->itemPre = nullptr;
    RoadBrush::Instance->tile = MapConfig::instance().GetItemByName("gravel_path");
    const Ref<BrushBtt> brush = FindComponent<BrushBtt>();
    brush->Click();
    ASSERT_TRUE(brush->active());
    DragCells({27, 42}, {32, 42}, 20);
    EXPECT_GE(Map().road.CountCells("gravel_path"), 4);
    brush->Click();
    M_GameData::SetPlayerGold(5000);
    MapItemBuyCanvas::Open("well", MapTileType::Building, nullptr);
    game.Wait(1);
    game.PressWhenReady("Buy");
    game.Wait(1.5);
    ASSERT_GE(BHTileDao::GetLeftCount("well", MapTileType::Building), 1);
    Buildings()->itemPre = MapConfig::instance().GetItemByName("well");
    Buildings()->EnableEdit(true);
    TapCell({33, 39});
    ASSERT_EQ(Map().building.Get({33, 39}).value, "well");
    Grant("daisies", 1);
    const int daisies = BHTileDao::GetLeftCount("daisies", MapTileType::Grass);
    Grasses()->itemPre = MapConfig::instance().GetItemByName("daisies");
    Grasses()->EnableEdit(true);
    TapCell({25, 39});
    ASSERT_EQ(Map().grass.Get({25, 39}).value, "daisies");
    MapToolCanvas::instance->mDelBtn->Click();
    TapCell({25, 39});
    EXPECT_TRUE(Map().grass.Get({25, 39}).IsNull());
    MapToolCanvas::instance->mDelBtn->Click();
    game.Wait(0.5);
    game.PressWhenReady("Exit");
    game.Wait(1.5);
    EXPECT_FALSE(MapToolCanvas::instance->object()->activeSelf());
    EXPECT_GE(Map().road.CountCells("gravel_path"), 4);
    const BHArchiveEntity built = Own();

    game.Restart();
    game.Open("MapSence");
    game.Wait(2);
    EXPECT_EQ(Own().map, built.map);
    EXPECT_EQ(Own().tileBag, built.tileBag);
    EXPECT_EQ(BHTileDao::GetLeftCount("daisies", MapTileType::Grass), daisies)
        << "the erased plant went back to the bag";
}

}  // namespace
}  // namespace quintaro
