/*
 * Plays the island editor, its shop and its visits mostly through the pointer, and compares the
 * stored map, the scene objects and the bag's counts afterwards. Arrive brings up the island,
 * Grant stocks the bag, EnterBuildMode turns taps into edits, and Wait or Step lets frames pass
 * before results are read. The tools and panels are reached through shared instances. Data written
 * before Arrive is part of the island it shows, while buildings written straight to the map
 * afterwards need RefreshAll before their objects can be used.
 */
#include "core/island/island_texts.h"
#include "core/save/coins.h"
#include "engine/render/scene_walk.h"
#include "events/popups/monthly_calendar.h"
#include "island/drawing/grid_tips.h"
#include "island/items/build_root.h"
#include "island/items/item_events.h"
#include "island/panels/buy_canvas.h"
#include "island/panels/tiles_panel.h"
#include "island/panels/tool_canvas.h"
#include "island/roles/role_layer.h"
#include "island/tools/brush.h"
#include "island/tools/tile_brushes.h"
#include "island_fixture.h"
#include "platform/native/island_reports.h"
#include "shop/skins/skin_screen.h"
#include "support/expected_errors.h"

namespace quintaro {
namespace {

using enum MapTileType;

// The name must be in the configuration, because the pointer found is dereferenced at once. The
// reference is to the configuration's own entry, so it should not be kept across a restart of the
// game.
const MapItemInfo& Item(const char* name) {
    return *MapConfig::instance().GetItemByName(name);
}

TEST(IslandItems, ATapPutsTheMiddleCellOfAnItemUnderThePointer) {
    // Each row holds the tap, the size and the expected main cell, which is the tap minus (size -
    // 1) / 2 in whole numbers on each axis. Size 4 takes 7 to 7 - 1 = 6, while size 2 leaves 10 at
    // 10. The result is not clamped to the map: a tap at x = 0 with size 3 gives -1.
    const std::tuple<Cell, Cell, Cell> cases[] = {{{10, 10}, {3, 3}, {9, 9}}, {{10, 10}, {2, 2}, {10, 10}},
                                                  {{1, 5}, {3, 3}, {0, 4}},   {{0, 5}, {3, 3}, {-1, 4}},
                                                  {{7, 7}, {1, 1}, {7, 7}},   {{7, 7}, {4, 4}, {6, 6}}};
    for (const auto& [tap, size, main] : cases) EXPECT_EQ(AMapItemManager::MainCellOf(tap, size), main);
}

using IslandBuilding = IslandTest;

TEST_F(IslandBuilding, PlacesSelectsMirrorsAndDeletesBuildingsThroughThePointer) {
    Arrive();
    // Exactly one well is granted, so the first placing empties the bag and the second has to be
    // refused.
    Grant("well", 1);
    EnterBuildMode();
    ChooseItem("well");
    TapCell({30, 36});
    game.Wait(0.5f);
    ASSERT_EQ(Map().building.Get({30, 36}).value, "well");
    // The well covers 2x2 cells, and the far one, {31, 37}, points back to the main cell {30, 36}.
    // This link lets a tap on any covered cell find the item.
    EXPECT_EQ(Map().building.Get({31, 37}).leftBottom, (Cell{30, 36}));
    const Ref<AMapItem> well = Buildings()->itemRenderer->GetItem({30, 36});
    ASSERT_TRUE(well);
    EXPECT_EQ(well->object()->name, "30_36");
    EXPECT_EQ(BHTileDao::GetLeftCount("well", Building), 0);

    // The bag is empty: the next tap says so where it was made, and ends the placing mode.
    TapCell({27, 40});
    EXPECT_TRUE(Map().building.Get({27, 40}).IsNull());
    EXPECT_FALSE(MapMouseContoller::instance->handler());
    game.Wait(0.3f);
    const Ref<Object> refusal = ShownWordTip();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Get<WordTipShow>()->msgTxt->text(), StringExtend::LocalLanguage(LanguageConstKey::NO_TILE));
    // An empty result is the pass here: it means that nothing keeps the text out of sight.
    EXPECT_EQ(game.Unseen(refusal->Get<WordTipShow>()->msgTxt->object()), std::nullopt);

    // A tap selects the item; the panel's buttons mirror it twice and then delete it.
    TapCell({30, 36});
    EXPECT_TRUE(MapBuildRoot::Instance->IsSelected(well.get()));
    const int index = Map().building.Get({30, 36}).rIndex;
    // Two mirrorings must bring this number back. Zero is ruled out first because it would look
    // the same after a change of sign.
    ASSERT_NE(index, 0);
    game.Wait(0.5f);
    TapShown(MapGridTipManager::instance->ReverseBtt);
    EXPECT_TRUE(well->isReverse);
    EXPECT_EQ(well->object()->scale().x, -1);
    TapShown(MapGridTipManager::instance->ReverseBtt);
    EXPECT_EQ(Map().building.Get({30, 36}).rIndex, index);
    TapShown(MapGridTipManager::instance->delBtt);
    game.Wait(1);
    // The far cell is asked, not the main one, so that a deletion which clears only the main cell
    // would fail.
    EXPECT_TRUE(Map().building.Get({31, 37}).IsNull());
    // The reference was taken before the deletion and turns false once its object is gone, which
    // shows that the scene object went together with the map entry.
    EXPECT_FALSE(well);
    EXPECT_EQ(BHTileDao::GetLeftCount("well", Building), 1);
    // The bag is counted by the item's name: no entry is made for the cell that named the object.
    EXPECT_EQ(Own().tileBag.GetTileTypeByName("30_36"), Null);
    EXPECT_EQ(LF_SDK_Interface::ItemReportOf("well", Building).name, "t0_well");
}

TEST_F(IslandBuilding, TheButtonsOfABuildingAtTheRightEdgeMakeWayForTheToolColumn) {
    // Written before Arrive, so the building's object exists on arrival without a RefreshAll.
    BHMapDao::SetBuilding({33, 38}, "well", {2, 2}, false);
    Arrive();
    EnterBuildMode();
    const Ref<AMapItem> well = Buildings()->itemRenderer->GetItem({33, 38});
    TapCell({33, 38});
    ASSERT_TRUE(MapBuildRoot::Instance->IsSelected(well.get()));
    game.Wait(0.5f);
    const Ref<MapGridTipManager> tips = MapGridTipManager::instance;
    // The item stands where the tool column covers the usual place of its buttons, so both must be
    // fully in sight before a tap on them means anything.
    EXPECT_EQ(game.Unseen(tips->ReverseBtt), std::nullopt);
    EXPECT_EQ(game.Unseen(tips->delBtt), std::nullopt);
    TapShown(MapGridTipManager::instance->ReverseBtt);
    EXPECT_TRUE(well->isReverse);
    // A tap that went through to the tool column would have registered the eraser as the mouse
    // handler; no handler means that only the mirror button took it.
    EXPECT_FALSE(MapMouseContoller::instance->handler()) << "the eraser stays put away";
}

TEST_F(IslandBuilding, ADragMovesTheSelectedItemByHalvesToEvenAndSnapsBackWhereItCannotStand) {
    Arrive();
    BHMapDao::SetBuilding({30, 36}, "well", {2, 2}, false);
    // The well was written to the map after the island was built, so GetItem finds its object only
    // once the renderer has been refreshed.
    Buildings()->itemRenderer->RefreshAll();
    EnterBuildMode();
    const Ref<AMapItem> well = Buildings()->itemRenderer->GetItem({30, 36});
    // Taken before the first tap, as the height to which the picture must return after the drag.
    const Vec3 rest = well->look->localPosition();
    TapCell({30, 36});
    ASSERT_TRUE(MapBuildRoot::Instance->IsSelected(well.get()));
    // The item is in sight all the way, a little lifted.
    int frames = 0;
    float highest = rest.y;
    std::optional<std::string> lost;
    game.WatchFrames([&] {
        ++frames;
        // Only the first loss is kept, so the failure message names what went wrong first and not
        // what followed from it.
        if (!lost) lost = game.Unseen(well->look);
        highest = std::max(highest, well->look->localPosition().y);
    });
    DragCells({30, 36}, {32, 36});
    // Takes the callback off before the later frames run. It holds references to this test's local
    // variables and must not outlive them.
    game.WatchFrames({});
    EXPECT_GT(frames, 0);
    EXPECT_EQ(lost, std::nullopt);
    EXPECT_GT(highest, rest.y);
    // The lift is measured from the resting height and may not exceed kLift; the small margin
    // absorbs rounding.
    EXPECT_LE(highest, rest.y + ItemPopHandler::kLift + 1e-3f);
    game.Wait(0.5f);
    // The drag goes two cells to the right, so the main cell moves from {30, 36} to {32, 36}, and
    // the old cell must be free again.
    EXPECT_EQ(Map().building.Get({32, 36}).value, "well");
    EXPECT_TRUE(Map().building.Get({30, 36}).IsNull());
    EXPECT_EQ(well->pos, (Cell{32, 36}));
    // Put down, it stands where it stood on its cells, and a tap on the lower half of its picture takes it.
    EXPECT_NEAR(well->look->localPosition().y, rest.y, 1e-3f);
    const Ref<Object> picture = well->sprite->object();
    const Vec2 lowerHalf = Screen::ViewToPixel(ViewPositionOf(*picture, {0, -well->sprite->picture.size().y * 0.3f}));
    game.Tap(lowerHalf);
    EXPECT_TRUE(MapBuildRoot::Instance->IsSelected(well.get()));

    DragCells({32, 36}, {32, 46});  // into the sea
    game.Wait(0.5f);
    // The object's own cell and the map's entry are checked separately, since a refused move has
    // to leave both as they were.
    EXPECT_EQ(well->pos, (Cell{32, 36}));
    EXPECT_EQ(Map().building.Get({32, 36}).value, "well");
}

TEST_F(IslandBuilding, RebuiltBuildingsAreMirroredByTheirOwnMainNodes) {
    Arrive();
    Grant("well", 2);
    // The template is mirrored for the first well, plain for the second and mirrored again before
    // the rebuild. Reading the template instead of each node while rebuilding would therefore
    // mirror both wells, and the last check would fail.
    SetTemplateIsReverse("well", true);
    Buildings()->SetNode({27, 35}, Item("well"), false, false);
    SetTemplateIsReverse("well", false);
    Buildings()->SetNode({32, 35}, Item("well"), false, false);
    SetTemplateIsReverse("well", true);  // the bag's mirror button, pressed again after both were placed
    Buildings()->itemRenderer->RefreshAll();
    EXPECT_TRUE(Buildings()->itemRenderer->GetItem({27, 35})->isReverse);
    EXPECT_FALSE(Buildings()->itemRenderer->GetItem({32, 35})->isReverse);
}

TEST_F(IslandBuilding, TheRepairDropsBrokenAndUnknownItemsAndNotesTheHouse) {
    // Starts at 0, so that the 1 read at the end can only have been set during this run.
    Prefs().SetInt("RepeatPutHouse", 0);
    BHArchiveEntity& own = VIdideData::Data();
    // SetNode fills all four cells from {20, 20} to {21, 21}; emptying one of them next leaves
    // three that no longer make a whole well.
    own.map.building.SetNode({20, 20}, "well", {2, 2}, false);
    own.map.building.Set({21, 21}, {});  // one cell of the 2x2 is missing
    // The entry is whole and points to itself as its main cell, so its unknown name is the only
    // reason to drop it.
    own.map.building.Set({40, 40}, {{40, 40}, "gone_item", 3, {40, 40}});
    own.map.building.Set({41, 41}, {{41, 41}, "well", 3, {44, 44}});  // points to an empty main cell
    // A sound building among the broken ones: the repair must leave it standing and note it in the
    // stored flag.
    own.map.building.SetNode({28, 37}, "pingfang", {3, 3}, false);
    game.StartServices();
    M_GameData::keys::LastLevel.Set(5);
    Prefs().SetInt("ShowFirstDialogKey", 1);
    game.Open("MapSence");
    game.Step();
    HomeViews::Instance->ShowIsland(false);
    game.Wait(1);
    // {21, 20} was intact itself but belonged to the broken well, so the repair has to clear the
    // remains of an item and not just its main cell.
    for (const Cell gone : {Cell{20, 20}, Cell{21, 20}, Cell{40, 40}, Cell{41, 41}})
        EXPECT_TRUE(Map().building.Get(gone).IsNull()) << gone.x << "," << gone.y;
    EXPECT_EQ(Map().building.CountMainCells("pingfang"), 1);
    EXPECT_EQ(Prefs().GetInt("RepeatPutHouse"), 1);
}

TEST_F(IslandBuilding, OutsideBuildModeTheCastleAndTheCottageOpenTheirScreensAndOtherBuildingsNothing) {
    // Both helpers search the scene afresh on every call, because the screens come and go between
    // the cases.
    const auto calendar = [] { return static_cast<bool>(FindComponent<MonthlyActivityCalendarManager>()); };
    const auto wardrobe = [] { return static_cast<bool>(FindComponent<SkinManager>()); };
    const struct {
        const char* name;
        Cell main;
        Cell size;
        bool opensCalendar;
        bool opensWardrobe;
    } cases[] = {{"chengbao", {26, 30}, {4, 4}, true, false},
                 {"pingfang", {28, 37}, {3, 3}, false, true},
                 {"well", {32, 35}, {2, 2}, false, false}};
    for (const auto& c : cases) BHMapDao::SetBuilding(c.main, c.name, c.size, false);
    Arrive();
    // Half the size, in whole numbers, is added to the main cell: the castle at {26, 30} with size
    // 4 is tapped at {28, 32}, and the well at {32, 35} with size 2 at {33, 36}.
    const auto middle = [](const auto& c) { return Cell{c.main.x + c.size.x / 2, c.main.y + c.size.y / 2}; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TapCell(middle(c));
        game.Wait(1);
        EXPECT_EQ(calendar(), c.opensCalendar);
        EXPECT_EQ(wardrobe(), c.opensWardrobe);
        // The well opens nothing, so there is no close button to wait for.
        if (!c.opensCalendar && !c.opensWardrobe) continue;
        game.PressWhenReady("Button_Close");
        game.Wait(2);
    }
    // In build mode the same taps select the buildings instead.
    EnterBuildMode();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The item's picture is tapped here, not a computed cell, and each selection must replace
        // the one made by the case before.
        TapShown(Buildings()->itemRenderer->GetItem(c.main)->sprite->object());
        EXPECT_FALSE(calendar() || wardrobe());
        EXPECT_TRUE(MapBuildRoot::Instance->IsSelected(Buildings()->itemRenderer->GetItem(c.main).get()));
    }
}

using IslandTools = IslandTest;

TEST_F(IslandTools, TheEraserTakesTheTopmostThingOfACellTapByTap) {
    Arrive();
    // Three layers now lie on one cell: ground, road and building. The eraser has to take one
    // layer with each tap, from the top down.
    BHMapDao::SetRoad({30, 37}, "gravel_path", 4);
    BHMapDao::SetBuilding({30, 37}, "well", {2, 2}, false);
    Buildings()->itemRenderer->RefreshAll();
    MapRoadManager::Instance->RefreshAll();
    EnterBuildMode();
    const Ref<QuikDelItemBtt> del = MapToolCanvas::instance->mDelBtn;
    TapShown(del->object()->Find("Off"));
    ASSERT_TRUE(del->active());
    TapCell({30, 37});
    // {31, 38} is the far corner of the 2x2 well, so the whole building must be gone, while the
    // road below waits for the next tap.
    EXPECT_TRUE(Map().building.Get({31, 38}).IsNull());
    EXPECT_FALSE(Map().road.Get({30, 37}).IsNull());
    TapCell({30, 37});
    EXPECT_TRUE(Map().road.Get({30, 37}).IsNull());
    TapCell({30, 37});
    EXPECT_TRUE(Map().ground.Get({30, 37}).IsNull());
    TapCell({30, 37});  // nothing left
    EXPECT_TRUE(Map().ground.Get({30, 37}).IsNull());

    // A drag that starts on bare ground takes bare ground only.
    BHMapDao::SetRoad({26, 38}, "gravel_path", 4);
    DragCells({25, 38}, {28, 38}, 20);
    EXPECT_TRUE(Map().ground.Get({25, 38}).IsNull());
    // Neither layer of this cell may change: taking the ground would leave the road without land,
    // and taking the road would mix two kinds in one drag.
    EXPECT_FALSE(Map().ground.Get({26, 38}).IsNull());
    EXPECT_FALSE(Map().road.Get({26, 38}).IsNull());
    const std::string why = StringExtend::LocalLanguage(LanguageConstKey::CANT_DEL_GROUND);
    ASSERT_FALSE(why.empty());
    const Ref<Object> tip = ShownWordTip();
    ASSERT_TRUE(tip) << "the road's cell says why";
    EXPECT_EQ(tip->Get<WordTipShow>()->msgTxt->text(), why);
    game.Wait(0.3f);
    EXPECT_EQ(game.Unseen(tip->Get<WordTipShow>()->msgTxt->object()), std::nullopt);
}

TEST_F(IslandTools, TheBrushPaintsTheChosenRoadAlongADragAndChoosingAnItemPutsItAway) {
    Arrive();
    Grant("gravel_path", 10);
    EnterBuildMode();
    // The road is handed to the brush directly, without going through the item bar; the brush
    // button then only has to switch painting on.
    RoadBrush::Instance->tile = &Item("gravel_path");
    const Ref<BrushBtt> brush = FindComponent<BrushBtt>();
    TapShown(brush->object()->Find("Off"));
    ASSERT_TRUE(brush->active());
    DragCells({26, 39}, {30, 39}, 20);
    int laid = 0;
    // Each cell with a road adds one. Four of the five are enough, which allows for one cell
    // missed along the drag.
    for (int x = 26; x <= 30; ++x) laid += !Map().road.Get({x, 39}).IsNull();
    EXPECT_GE(laid, 4);
    TapCell({31, 41});
    EXPECT_TRUE(Map().road.Get({31, 41}).IsNull());
    // Item placing and the brush share the one mouse handler, so switching the first on must
    // switch the second off.
    Buildings()->EnableEdit(true);
    EXPECT_FALSE(brush->active());
}

TEST_F(IslandTools, RegisteringAToolEndsTheOldOneOnceAndClearingTwiceDoesNothing) {
    Arrive();
    MapMouseContoller& mouse = *MapMouseContoller::instance;
    std::vector<IMouseHandler*> told;
    mouse.onRegisterHandlerEvent.Connect(MapBuildRoot::Instance, [&](IMouseHandler* h) { told.push_back(h); });
    mouse.RegisterHandler(GroundBrush::Instance.get());
    mouse.RegisterHandler(GroundBrush::Instance.get());
    mouse.RegisterHandler(RoadBrush::Instance.get());
    // Three registrations give two reports: the ground brush registered a second time is already
    // the current tool and is passed over.
    EXPECT_EQ(told.size(), 2u);
    EXPECT_TRUE(mouse.eventReceiver->activeSelf());
    // The ground brush is no longer the current tool, so its late sign-off must not take the road
    // brush away.
    mouse.UnResigterHandler(GroundBrush::Instance.get());
    EXPECT_EQ(mouse.handler(), RoadBrush::Instance.get());
    // The first call ends the road brush and the second finds no tool; the event receiver must be
    // off after both.
    mouse.ClearHandler();
    mouse.ClearHandler();
    EXPECT_FALSE(mouse.eventReceiver->activeSelf());
}

using IslandShop = IslandTest;

TEST_F(IslandShop, BuyingTakesCoinsAndUnlocksTheItemsBeforeTheSave) {
    Arrive();
    M_GameData::SetPlayerGold(100);
    bool handedBack = false;
    MapItemBuyCanvas::Open("well", Building, [&] { handedBack = true; });
    game.Wait(0.5f);
    MapItemBuyCanvas& canvas = *MapItemBuyCanvas::instance;
    // The amount starts at its lower limit, so a minus leaves it at 1.
    canvas.MinusCount();
    EXPECT_EQ(canvas.count(), 1);
    canvas.AddCount();
    // With only 100 coins the purchase is refused: the coins stay and the callback is not run.
    canvas.BuyBttClick();  // 240 coins for two wells
    EXPECT_EQ(M_GameData::GetPlayerGold(), 100);
    EXPECT_FALSE(handedBack);

    M_GameData::SetPlayerGold(300);
    canvas.BuyBttClick();
    // The repeated click must not pay again: 300 - 240 leaves 60, and the bag's total of 2 read
    // further down agrees with a single purchase.
    canvas.BuyBttClick();
    EXPECT_EQ(M_GameData::GetPlayerGold(), 60);
    EXPECT_TRUE(handedBack);
    // What reached the store at the end of the frame already holds the unlocked entry, should the game die now.
    game.Step();
    // Parsed from the stored text and not taken from the live island, so an unlock that had only
    // happened in memory would be missed.
    const auto saved = BHArchiveEntity::FromJson(Prefs().GetString(VIdideDao::DATA_KEY));
    ASSERT_TRUE(saved);
    BHArchiveEntity reloaded = *saved;
    EXPECT_TRUE(reloaded.tileBag.IsTileUnlock("well", Building));
    EXPECT_EQ(reloaded.tileBag.GetTotalCount("well", Building), 2);
}

TEST(IslandHelpers, ImagesFitBetweenTheirLimitsByTheLongerSide) {
    // Each row holds the size, the upper limit, the lower limit and the result. A longer side of
    // 200 is scaled by 63 / 200 to give 31.5 by 63, one of 30 is scaled by 56 / 30 to give 37.33
    // by 56, and one of 60 lies between the limits and is left alone. The proportions are kept
    // throughout.
    const std::tuple<Vec2, float, float, Vec2> cases[] = {
        {{100, 200}, 63, 56, {31.5f, 63}}, {{20, 30}, 63, 56, {37.333332f, 56}}, {{60, 58}, 63, 56, {60, 58}}};
    for (const auto& [size, hi, lo, fitted] : cases) {
        const Vec2 got = FitBetween(size, hi, lo);
        EXPECT_NEAR(got.x, fitted.x, 1e-3f);
        EXPECT_NEAR(got.y, fitted.y, 1e-3f);
    }
}

TEST(IslandArchive, VisitorsWhoseLookOrPictureWouldSteerAPathAreDropped) {
    BHArchiveEntity archive;
    // Only the first and the last entry may come back. The second fails by its look and the third
    // by its picture name. The fourth contains no path characters, yet its look is not an accepted
    // one. An underscore and a hyphen in a picture name are allowed, as pic_10-b shows.
    archive.fbPlayers.list = {{1, "FBPlayer2", "", "pic1", 50, 50},
                              {0, "../../etc", "7", "pic7", 50, 50},
                              {0, "FBPlayer1", "8", "../pic8", 50, 50},
                              {0, "FBPlayer4", "9", "pic9", 50, 50},
                              {0, "FBPlayer3", "10", "pic_10-b", 50, 50}};
    const BHArchiveEntity back = BHArchiveEntity::FromJson(archive.ToJson()).value();
    // Stops the test if the count is wrong, because the next checks index into the list.
    ASSERT_EQ(back.fbPlayers.list.size(), 2u);
    EXPECT_EQ(back.fbPlayers.list[0].mPicName, "pic1");
    EXPECT_EQ(back.fbPlayers.list[1].mPicName, "pic_10-b");
}

}  // namespace
}  // namespace quintaro

#include "island/characters/role.h"
#include "island/characters/roles_manager.h"

namespace quintaro {
namespace {

using IslandCharacters = IslandTest;

/// Each kind of edit reaches the disk at the end of its own frame, so that a game killed right after keeps it.
TEST_F(IslandCharacters, EveryKindOfEditSurvivesAKillRightAfterItsFrame) {
    constexpr Cell kBare{32, 41};
    // Emptied before the loop, so that meadow found on this cell can only come from the painting.
    Map().ground.SetNode(kBare, "", 0);
    // Each case pairs an edit with a question about its result. The question takes the island as
    // an argument, so that it can be put first to the live island and then to the one read back
    // from the store.
    const struct {
        const char* kind;
        std::function<void()> edit;
        std::function<bool(BHArchiveEntity&)> holds;
    } edits[] = {
        {"ground",
         [&] {
             Grant("meadow", 1);
             // Looked up inside the edit, not once before the loop: each case starts the game
             // again, and the configuration is read afresh with it.
             GroundBrush::Instance->groundTile = &Item("meadow");
             GroundBrush::Instance->EnableEdit(true);
             TapCell(kBare);
         },
         [&](BHArchiveEntity& island) { return island.map.ground.Get(kBare).value == "meadow"; }},
        {"road",
         [&] {
             Grant("gravel_path", 1);
             RoadBrush::Instance->tile = &Item("gravel_path");
             RoadBrush::Instance->EnableEdit(true);
             TapCell({27, 39});
         },
         [](BHArchiveEntity& island) {
             return island.map.road.Get({27, 39}).value == "gravel_path";
         }},
        {"item",
         [&] {
             Grant("well", 1);
             Buildings()->itemPre = &Item("well");
             Buildings()->EnableEdit(true);
             TapCell({30, 36});
         },
         [](BHArchiveEntity& island) {
             return island.map.building.Get({30, 36}).value == "well";
         }},
        {"character",
         [&] {
             // Characters are armed by name in their own editor; the tap that follows puts the
             // armed one down.
             RoleLayer::editor()->Arm("role2");
             TapCell({27, 41});
         },
         [](BHArchiveEntity& island) { return island.roleBag.HasPutRole("role2"); }},
    };
    for (const auto& [kind, edit, holds] : edits) {
        SCOPED_TRACE(kind);
        // The previous case ended by killing the game, so each case has to arrive anew.
        Arrive();
        EnterBuildMode();
        edit();
        ASSERT_TRUE(holds(Own())) << "the edit was made";
        // No Step or Wait comes between the edit and the kill. Another frame here would hide a
        // save that came too late.
        game.Kill();
        std::optional<BHArchiveEntity> saved = VIdideDao::LoadData();
        ASSERT_TRUE(saved);
        EXPECT_TRUE(holds(*saved));
    }
}

TEST_F(IslandCharacters, StandOnTheIslandAndArePutThereFromTheBar) {
    // The two entries differ in name and in their last flag. Only role1, which has it set, stands
    // on the map on arrival.
    Own().roleBag.AddRole({"role1", false, true});
    Own().roleBag.AddRole({"role2", false, false});
    Arrive();
    MapRolesManager& roles = *MapRolesManager::instance();
    ASSERT_EQ(roles.roles().size(), 1u);
    // The character's place in the scene is turned back into a cell, so that the map can be asked
    // whether there is land under it.
    const Cell at = MapMouseContoller::GetNodePos(roles.roles()[0]->object()->position());
    EXPECT_FALSE(Map().ground.Get(at).IsNull());

    ASSERT_TRUE(RoleLayer::editor());
    RoleLayer::editor()->Arm("role2");
    TapCell({27, 41});
    EXPECT_EQ(roles.roles().size(), 2u);
    EXPECT_TRUE(Own().roleBag.HasPutRole("role2"));
    // One placing uses up the armed character, and the editor gives the mouse back by itself.
    EXPECT_FALSE(MapMouseContoller::instance->handler());
}

}  // namespace
}  // namespace quintaro

#include "island/panels/hold_button.h"

namespace quintaro {
namespace {

TEST(IslandHelpers, AHeldButtonRepeatsSoonerTheLongerItIsHeld) {
    // The interval stays at 0.1 s up to two seconds, falls evenly until five and then stays at
    // 0.01 s. At 3.5 s half of the way is done: 0.1 - 0.09 * 0.5 = 0.055.
    const std::pair<float, float> intervals[] = {{1, 0.1f}, {2, 0.1f}, {3.5f, 0.055f}, {5, 0.01f}, {9, 0.01f}};
    for (const auto& [held, interval] : intervals) EXPECT_NEAR(ContinueClickBtt::IntervalAt(held), interval, 1e-5f);
}

TEST_F(IslandShop, HoldingPlusRaisesTheAmountByRepeatsAndATapByOne) {
    Arrive();
    MapItemBuyCanvas::Open("well", Building, nullptr);
    game.Wait(0.5f);
    MapItemBuyCanvas& canvas = *MapItemBuyCanvas::instance;
    const Vec2 plus = Game::PixelOf(canvas.plusHold->object());
    game.Tap(plus);
    EXPECT_EQ(canvas.count(), 2);
    // Down and Up are posted apart, with a second of frames between them, to make a hold; Tap
    // above did both at once and raised the amount from 1 to 2.
    Input::Post({Input::Event::Kind::Down, plus});
    game.Wait(1);
    Input::Post({Input::Event::Kind::Up, plus});
    game.Step();
    // The first repeat at 0.3 s, then one each seventh frame: six in the second held.
    EXPECT_GE(canvas.count(), 2 + 6);
    // The upper bound leaves room for two more steps than the six expected, and still fails if the
    // repeats run away.
    EXPECT_LE(canvas.count(), 2 + 8);
}

}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

// A tracker that either writes the level into the test's list or throws. Both kinds share one
// list, so its contents tell which of them got as far as recording.
struct Noter : ITracking {
    Noter(std::vector<int>& into, bool failing) : levels(&into), fails(failing) {}
    std::vector<int>* levels;
    bool fails = false;
    void TrackingPassLevel(int level) override {
        // Thrown before anything is recorded, so a failing tracker leaves no trace in the list.
        if (fails) throw GameError("tracker down");
        levels->push_back(level);
    }
    void TrackingIap(const std::string&) override {}
    void TrackingViewAds() override {}
};

TEST_F(IslandShop, ReportsFindAnItemsThemeAndTrackersAreEachTold) {
    Arrive();
    // Themes are counted from zero, so the third gives 2. An unknown item gives 0, the same answer
    // as an item of the first theme.
    EXPECT_EQ(LF_SDK_Interface::GetChapte("wafer_road"), 2);  // a road of the third theme
    EXPECT_EQ(LF_SDK_Interface::GetChapte("no_such_item"), 0);
    const auto report = LF_SDK_Interface::ItemReportOf("gravel_path", Road);
    EXPECT_EQ(report.name, "t0_gravel_path");
    EXPECT_EQ(report.amount, BHTileDao::GetLeftCount("gravel_path", Road));

    std::vector<int> levels;
    Tracking::OnPassLevel(3);  // nobody listens
    Noter failing(levels, true), noting(levels, false);
    // The failing tracker goes first on purpose of order: if its exception ended the round, the
    // second one would never be told and the list would stay empty.
    Tracking::AddImp(&failing);
    Tracking::AddImp(&noting);
    Tracking::OnPassLevel(4);
    EXPECT_THAT(levels, testing::ElementsAre(4));
    // The tracker's exception is also kept out of the error log.
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro

#include "engine/io/resources.h"
#include "engine/scene/app.h"
#include "island/characters/roles_manager.h"
#include "island/preview_switch.h"
#include "platform/server/island_envelope.h"
#include "support/temporary_folder.h"

namespace quintaro {
namespace {

using IslandVisits = IslandTest;

TEST_F(IslandVisits, AVisitShowsTheHostsIslandAndLeavesTheOwnOneUntouched) {
    Arrive();
    // A full copy taken before the visit, against which the whole island is compared at the end.
    const BHArchiveEntity own = Own();
    BHArchiveEntity host;
    host.map.ground.SetNode({3, 3}, "sand", 1);
    PreviewModeLogic::instance().Init({.mNPCIndex = 1, .mFBname = "Ann"}, host);
    EXPECT_TRUE(PreviewModeLogic::instance().isPreviewMode());
    // The host's map has a single ground cell, so a count of 1 shows that the host's island has
    // replaced ours in what is shown.
    EXPECT_EQ(VIdideData::Shown().map.ground.Nodes().size(), 1u);
    // An edit made during the visit; it must not reach our own island.
    BHMapDao::SetGround({4, 4}, "sand", 1);
    PreviewModeLogic::instance().UnLoad();
    EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode());
    EXPECT_EQ(Own(), own);
}

TEST_F(IslandVisits, ANeighboursIslandOpensInTheVisitSceneAndTheExitComesHomeUnchanged) {
    Arrive();
    const BHArchiveEntity own = Own();
    // The stored text is kept as well as the island in memory, because a visit could leave one
    // alone and still overwrite the other.
    const std::string saved = Prefs().GetString(VIdideDao::DATA_KEY);
    // Neighbours are numbered 1 to 3: 7 is taken as 3.
    PreviewSwtichInterface::VisiteNPCisLand({.mNPCIndex = 7, .mFBname = "Ann"});
    ASSERT_TRUE(PreviewModeLogic::instance().isPreviewMode());
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "PreViewSence"; }, 10));
    game.Wait(2);
    // The expected island is read from the same resource that the visit should have opened, so the
    // check does not depend on the contents of that island.
    const BHArchiveEntity third = PreviewSwtichInterface::DecompressData(Resources::Read("IslandData/NPC/Save3.txt"));
    EXPECT_EQ(VIdideData::Shown().map, third.map);
    EXPECT_TRUE(game.Shows("Ann's island"));
    const Ref<PreviewUI> panel = FindComponent<PreviewUI>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_headPic->picture, Picture("ui/island/neighbour3"));
    // Numbers below the range are brought up to the first neighbour, just as 7 was brought down to
    // the third.
    EXPECT_EQ(panel->GetNPCINdex(-1), Picture("ui/island/neighbour1"));
    EXPECT_EQ(Buildings()->itemRenderer->GetItem({24, 33})->object()->name, "24_33");
    EXPECT_EQ(MapRolesManager::instance()->roles().size(), 2u);

    game.Press("Exit");
    EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode()) << "the closing curtain already shows our island";
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "MapSence"; }, 10));
    game.Wait(2);
    // Both forms are compared only after the home scene has been running for a while, so that a
    // save made on the way back would be noticed too.
    EXPECT_EQ(Own(), own);
    EXPECT_EQ(Prefs().GetString(VIdideDao::DATA_KEY), saved);
}

TEST_F(IslandVisits, TheDevelopersOwnIslandIsWrittenOutAndWithoutItsResourceNoVisitStarts) {
    Arrive();
    PreviewSwtichInterface::SaveIslandToFile();
    const auto written = ReadFile(App::DataFolder() / "VIdide/Resources/IslandData/Self/Save.txt");
    ASSERT_TRUE(written);
    // The file holds the packed form, so it is unpacked with the same function that a visit uses,
    // and the map must survive the round trip.
    EXPECT_EQ(PreviewSwtichInterface::DecompressData(*written).map, Own().map);
    PreviewSwtichInterface::PreViewisland();  // the game ships no such resource
    EXPECT_FALSE(PreviewModeLogic::instance().isPreviewMode());
    ExpectLoggedErrors("Save.txt");
    // Gives a scene change time to happen; without the wait, still being on the home scene would
    // prove little.
    game.Wait(2);
    EXPECT_EQ(Scenes::Current(), "MapSence");
}

TEST_F(IslandVisits, TheDevelopersOwnIslandIsNotWrittenThroughALink) {
    Arrive();
    const TemporaryFolder elsewhere;
    elsewhere.Write("Resources/IslandData/Self/Save.txt", "mine");
    // The folder that the save passes through is now a link to another place, where a file of the
    // same name already exists.
    std::filesystem::create_symlink(elsewhere.path(), App::DataFolder() / "VIdide");
    PreviewSwtichInterface::SaveIslandToFile();
    ExpectLoggedErrors("Save.txt");
    // The refusal must come before any writing, so the file behind the link keeps its old text.
    EXPECT_EQ(ReadFile(elsewhere.path() / "Resources/IslandData/Self/Save.txt"), "mine");
}

TEST_F(IslandVisits, ARandomIslandFillsOnlyItsSquareAndReloadsTheMap) {
    Arrive();
    RandomIsland();
    const BHMapEntity& map = Own().map;
    ASSERT_FALSE(map.ground.Nodes().empty());
    const MapConfig& config = MapConfig::instance();
    for (const GridNode& node : map.ground.Nodes()) {
        // The square is 25 cells wide, from 17 to 41. The left edge is checked by x and the upper
        // edge by y.
        EXPECT_GE(node.pos.x, 17);
        EXPECT_LE(node.pos.y, 41);
        // The first and the last ground of the configuration must not be picked at random.
        EXPECT_NE(node.value, config.groundTiles.front().name);
        EXPECT_NE(node.value, config.groundTiles.back().name);
    }
    // Fewer than 25 * 25 = 625 cells means that the square is not filled completely.
    EXPECT_LT(map.ground.Nodes().size(), 25u * 25u);
    game.Wait(1);
    EXPECT_EQ(Scenes::Current(), "MapSence");
}

}  // namespace
}  // namespace quintaro

#include "engine/ui/input.h"

namespace quintaro {
namespace {

TEST_F(IslandShop, TheBackKeyClosesTheNewestIslandPanelBeforeTheMapSeesIt) {
    Arrive();
    MapItemBuyCanvas::Open("well", Building, nullptr);
    game.Wait(0.5f);
    // The open panel is the one taker of the back key, so the key press has a single place to go.
    ASSERT_EQ(Input::BackTakerCount(), 1);
    game.Back();
    game.Wait(1.2f);
    EXPECT_FALSE(MapItemBuyCanvas::instance->object()->activeSelf());
    EXPECT_EQ(Input::BackTakerCount(), 0);
    EXPECT_EQ(Scenes::Current(), "MapSence");
    // No quit question appears, which shows that the key was used up by the panel and did not
    // reach the map as well.
    EXPECT_FALSE(game.FindButton("Quit_OK"));
}

}  // namespace
}  // namespace quintaro

#include "engine/audio/audio.h"
#include "island/panels/hold_button.h"
#include "island/panels/message_tips.h"

namespace quintaro {
namespace {

using IslandScreens = IslandTest;

TEST_F(IslandScreens, AClickSoundButtonPlaysItsSoundAndASilentOneNothing) {
    Arrive();
    std::vector<std::string> played;
    Audio::OnPlayed().Connect(LastingOwner(),
                              [&](const std::string& event, std::optional<float>) { played.push_back(event); });
    const Ref<Object> hammer = game.FindButton("Hammer")->object;
    const Ref<UIBttClickSound> sound = hammer->Add<UIBttClickSound>();
    sound->clickSound = "decorate_placed";
    // The click handler is called directly, so the sound is tested without the button's other
    // actions.
    sound->OnPointerClick({});
    EXPECT_THAT(played, testing::ElementsAre("decorate_placed"));
    sound->clickSound.clear();
    // With no sound name, Play must return without reporting anything; the list still holds only
    // the first sound.
    sound->Play();
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(IslandScreens, OnlyAPressOnControlsOutsideTheIslandCountsAsOverOtherScreens) {
    Arrive();
    game.Step();
    const auto over = [&](Vec2 pixel, const Object* ignore) {
        // The move is only queued by Post. A frame has to pass before the question is answered for
        // the new place.
        Input::Post({Input::Event::Kind::Move, pixel});
        game.Step();
        return UIUtil::IsPointerOverUI(ignore);
    };
    const Vec2 hammer = game.FindButton("Hammer")->pixel;
    // Ignoring an object that does not contain the button changes nothing; ignoring the island's
    // canvas, as in the last check, leaves no control under the pointer.
    EXPECT_TRUE(over(hammer, MapBuildRoot::Instance->object().get()));
    EXPECT_TRUE(over(hammer, nullptr));
    EXPECT_FALSE(over(PixelOfCell({28, 40}), nullptr)) << "the island's ground is no screen control";
    EXPECT_FALSE(over(hammer, HomeViews::Instance->islandUi.get())) << "what lies under the ignored canvas";
}

// Shares the opening steps of the item bar tests. The player's level decides which themes are
// open, so tests that need another level arrive by themselves.
class IslandCanvas : public IslandTest {
protected:
    /// Build mode of a player at level 30, past the offers that greet them.
    Ref<Object> OpenFirstThemeTab() {
        Arrive(30);
        // The greeting offers lie over the island, so they are closed before build mode is
        // entered.
        CloseGreetings();
        EnterBuildMode();
        // The tab is only looked up and not pressed, so the bar shows whatever build mode opened
        // with.
        return game.FindButton("Tab1")->object;
    }
};

TEST_F(IslandCanvas, TheItemBarListsInTheTablesOrderWhicheverTabsWereShownBefore) {
    Arrive(45);
    CloseGreetings();
    // These two are the only beach items unlocked, and the second tab must list them in this
    // order.
    BHTileDao::AddTileWithoutType("sand", 4);
    BHTileDao::AddTileWithoutType("palm", 1);
    EnterBuildMode();
    // From left to right on the screen.
    const auto shownItems = [] {
        std::vector<Ref<MapTileBtt>> buttons = MTTilesPanel::instance->shown();
        // Buttons are ordered by their place on the screen, so the test does not rely on the order
        // in which the panel keeps them.
        std::ranges::sort(buttons, {}, [](const Ref<MapTileBtt>& b) { return Game::PixelOf(b->object()).x; });
        std::vector<const MapItemInfo*> items;
        for (const Ref<MapTileBtt>& button : buttons) items.push_back(button->item());
        return items;
    };
    const auto names = [](const std::vector<const MapItemInfo*>& items) {
        std::vector<std::string> list;
        for (const MapItemInfo* item : items) list.push_back(item->name);
        return list;
    };
    std::vector<std::string> meadow;
    // The expected order is read from the theme's own table, so a change to that table does not
    // break the test.
    for (const ItemGrant& grant : MapConfig::instance().themeSet.list.at(0).items) meadow.push_back(grant.name);
    const std::vector<std::string> beach = {"sand", "palm"};
    // The first theme is shown again after each of the other tabs, so that buttons left over from
    // a previous tab would show up as a wrong order.
    for (const std::string tab : {"Tab1", "Tab2", "Tab1", "Tab0", "Tab2", "Tab1"}) {
        SCOPED_TRACE(tab);
        game.Press(tab);
        game.Wait(0.5f);
        const std::vector<const MapItemInfo*> items = shownItems();
        if (tab == "Tab1") {
            EXPECT_EQ(names(items), meadow);
        }
        if (tab == "Tab2") {
            EXPECT_EQ(names(items), beach);
        }
        if (tab != "Tab0") continue;
        // The special buildings by their levels, then the characters by theirs.
        ASSERT_FALSE(items.empty());
        EXPECT_NE(items.front()->type, Role);
        for (size_t i = 1; i < items.size(); ++i) {
            const bool sameKind = (items[i]->type == Role) == (items[i - 1]->type == Role);
            // Within one kind the levels may not fall. A change of kind is allowed only towards a
            // character, so the row can switch once, and the levels may start low again at that
            // point.
            EXPECT_TRUE(sameKind ? items[i - 1]->lv <= items[i]->lv : items[i]->type == Role) << items[i]->name;
        }
    }
}

TEST_F(IslandCanvas, ANewThemesSparkleLeavesTheTabsCountInSightAtItsLargest) {
    const Ref<Object> tab = OpenFirstThemeTab();
    const Ref<Object> sparkle = tab->Find("Sparkle");
    ASSERT_TRUE(sparkle->activeSelf()) << "the first theme has just been reached";
    // The sparkle pulses up to 1.15 times its own size.
    const Rect now = sparkle->worldRect();
    // The sparkle may be caught at any point of its pulse, so its size is first divided by the
    // present scale and then enlarged to 1.15. A width of 44 at scale 1.1 is 40 at rest and 46 at
    // its largest, which gives a half of 23.
    const Vec2 half = now.size() / sparkle->scale().x * 1.15f * 0.5f;
    const Rect largest{now.centre() - half, now.centre() + half};
    EXPECT_FALSE(largest.Overlaps(tab->Find("Count")->worldRect()));
}

TEST_F(IslandCanvas, AThemeWhoseNextThemeIsClosedListsOnlyWhatEggsUnlockedAndTheRestOnceItOpens) {
    const Ref<Object> tab = OpenFirstThemeTab();
    const auto count = [&] { return tab->Find("Count")->Get<Text>()->text(); };
    // The start bag and the theme's own grants are held but stay locked.
    EXPECT_GT(BHTileDao::GetLeftCount("gravel_path", Road), 0);
    EXPECT_TRUE(MTTilesPanel::instance->shown().empty());
    EXPECT_EQ(count(), "0/6");

    // Unlike the grants above, this call also unlocks the item, so it counts and is listed at
    // once.
    BHTileDao::AddTileWithoutType("daisies", 1);
    // The tab is pressed again because the bar has to be filled anew after the bag has changed.
    game.Press("Tab1");
    game.Step();
    ASSERT_EQ(MTTilesPanel::instance->shown().size(), 1u);
    EXPECT_EQ(MTTilesPanel::instance->shown()[0]->ItemName(), "daisies");
    EXPECT_EQ(count(), "1/6");

    // Once the next theme opens, every item of the first is offered, owned or for sale.
    Own().lv = MapConfig::instance().themeSet.list.at(1).lv;
    game.Press("Tab1");
    game.Step();
    EXPECT_EQ(MTTilesPanel::instance->shown().size(), 6u);
}
}  // namespace
}  // namespace quintaro

namespace quintaro {
namespace {

using IslandItemLooks = IslandTest;

TEST_F(IslandItemLooks, AnItemWithSeveralPicturesShowsTheOneItsNodePicksAndKeepsItAfterARestart) {
    Arrive();
    // The configuration is read afresh with each start of the game.
    const auto daisies = [] { return *MapConfig::instance().GetItemByName("daisies"); };
    ASSERT_EQ(daisies().sprites.size(), 3u);
    Grant("daisies", 6);
    const Cell cells[] = {{26, 36}, {27, 36}, {28, 36}, {29, 36}, {30, 36}, {31, 36}};
    for (const Cell cell : cells)
        Grasses()->SetNode(cell, *MapConfig::instance().GetItemByName("daisies"), false, false);
    const auto picked = [&](Cell cell) {
        const int r = Map().grass.Get(cell).rIndex;
        // The picture is the node's number without its sign, modulo 3: -7 gives 7 % 3 = 1, the
        // second picture. The number is widened to 64 bits first because the lowest 32-bit value
        // has no positive counterpart.
        return daisies().sprites[static_cast<size_t>(std::abs(static_cast<int64_t>(r)) % 3)].name();
    };
    std::set<std::string> shown;
    for (const Cell cell : cells) {
        const Ref<AMapItem> item = Grasses()->itemRenderer->GetItem(cell);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->sprite->picture.name(), picked(cell)) << cell.x;
        shown.insert(item->sprite->picture.name());
    }
    EXPECT_GT(shown.size(), 1u) << "six random numbers that all pick one of three pictures";
    // Saved explicitly, so that the restart reads the nodes with the numbers drawn above.
    VIdideDao::Save();

    // All scene objects are made anew after this, so the pictures have to be chosen again from the
    // stored numbers.
    game.Restart();
    Arrive();
    for (const Cell cell : cells)
        EXPECT_EQ(Grasses()->itemRenderer->GetItem(cell)->sprite->picture.name(), picked(cell));
}

}  // namespace
}  // namespace quintaro
