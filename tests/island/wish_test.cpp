/*
 * Plays the island's wish list through buttons and taps and compares three views of one state: the
 * saved record with the current wish and its count, the wish button on the bar, and the panel that
 * pays a finished wish and brings in the next. Several tests put a short wishlist.json in place
 * before Arrive, so that target, count and reward are known; others use the shipped rows. Some
 * write the record directly to reach a state without playing up to it. The last test plays nothing
 * and holds the shipped rows against themes, prices and egg contents.
 */
#include "core/island/reward_items.h"
#include "core/island/wish_list.h"
#include "core/save/skins.h"
#include "core/text/language_util.h"
#include "core/tuning/vals.h"
#include "engine/motion/path.h"
#include "engine/render/particles.h"
#include "island/panels/buy_canvas.h"
#include "island/panels/message_tips.h"
#include "island/panels/tiles_panel.h"
#include "island/panels/tool_canvas.h"
#include "island/panels/wish_list_panel.h"
#include "island/tools/brush.h"
#include "island_fixture.h"
#include "map/top_bar.h"
#include "support/board_driver.h"
#include "support/bot.h"
#include "support/player.h"

namespace quintaro {
namespace {

using enum MapTileType;

class IslandWishes : public IslandTest {
protected:
    // Row 2 asks to place one well and pays two daisies; row 3 asks to gain two palms and pays a
    // well. The themes differ so that the panel has to change its character between them. Both
    // callers run this before Arrive, so the list is there when the island starts.
    void TwoWishes() const {
        game.AddAsset("VIdide/WishList/wishlist.json", R"([
          {"ID": 2, "UnlockLevel": 1, "condition": 1, "TargetName": "well", "TargetRequire": 1,
           "TargetDescroptiontext": "WishList_Desc_Place", "IDTitleContext": "bh_well",
           "RewardName": "daisies", "RewardNumber": 2, "ThemeID": 1},
          {"ID": 3, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 2,
           "TargetDescroptiontext": "WishList_Desc_Buy", "IDTitleContext": "bh_palm",
           "RewardName": "well", "RewardNumber": 1, "ThemeID": 2}])");
    }
    // Gives a reference into the live save data, so a test that writes through it changes the
    // game's state. Where a wish is chosen by hand, mNewestID and mItem1.mID are set to the same
    // ID.
    static WishListEntity& Record() { return VIdideData::Data().wishList; }
    // Looked up anew on each call: levels are played where no such button exists, so a Ref kept
    // from before a level could be stale.
    static Ref<WishListBtt> Button() { return WishListBtt::instance; }
    static const MapItemInfo& Item(const char* name) { return *MapConfig::instance().GetItemByName(name); }
    void FirstWishThenTheWell(bool restart);
};

TEST_F(IslandWishes, BuildingWhatTheWishAsksFillsItAndThePanelGrantsItOnceBeforeTheNextComes) {
    TwoWishes();
    Arrive();
    ASSERT_TRUE(Button());
    EXPECT_EQ(Record().mNewestID, 2);
    EXPECT_THAT(game.Texts(), testing::Contains("0/1")) << "the top bar shows the wish";

    // Build mode hides the bar with the wish button, and the wish goes on counting what is placed.
    Grant("well", 1);
    EnterBuildMode();
    EXPECT_NE(game.Unseen(Button()->object()), std::nullopt);
    ChooseItem("well");
    TapCell({32, 41});
    game.Wait(0.5f);
    // One well of the one required completes the wish, but nothing is paid yet; that is left to
    // the panel opened further down.
    EXPECT_EQ(Record().mItem1.mProcess, 1);
    EXPECT_TRUE(Button()->mFlagObj->activeSelf());
    EXPECT_FALSE(Button()->mNewFlagObj->activeSelf()) << "never both badges";
    ASSERT_TRUE(MsgTipCanvas::instance);
    EXPECT_EQ(game.Unseen(MsgTipCanvas::instance->msgTxt->object()), std::nullopt) << "the wish came true, it says";

    // Leaving build mode shows it on the top bar, whose figure cheers, and the rise flies to it.
    const Ref<Skeleton> figure = HeadInMap::Instance->object()->FindDeep("WishHead")->FindDeep("Face")->Get<Skeleton>();
    game.Wait(2);
    game.Press("Exit");
    game.Wait(0.1f);
    EXPECT_EQ(figure->ClipName(), "TX_cf2");
    game.Wait(1);
    EXPECT_EQ(game.Unseen(Button()->mFlagObj), std::nullopt) << "the bar's wish button shows one wish done";

    // The theme's character stands in its picture, in the skin its role wears.
    M_GameData::SetPlayerWearSkinName(RoleType::RoleYellow, "pf1");
    game.Press("Star");
    // The checks from here sample one grant at three moments after the press: at 1 s the daisies
    // are held up, at 1 + 1.4 = 2.4 s the palm target is in while the daisies still fly, and at
    // 2.4 + 1.6 = 4 s the well stands as the next reward. Changing one wait shifts the later
    // moments too.
    game.Wait(1);
    const Ref<WishListManager> panel = WishListManager::instance;
    EXPECT_TRUE(panel->RewardIconFrameEffect->emitting()) << "sparkles about the reward while it is held up";
    EXPECT_TRUE(panel->WinFly->activeSelf());
    EXPECT_THAT(game.Texts(), testing::Contains("0/2")) << "the top bar has moved on to the next wish";
    EXPECT_EQ(panel->RewardBubbleImage->object()->scale(), Vec3(0)) << "the reward has left its bubble";
    // It sprang from the gauge's end up into the panel, where it is held up large until it flies.
    const Vec3 held = panel->RewardIconAndCount->localPosition();
    EXPECT_NEAR(held.x, -277, 0.5f);
    EXPECT_NEAR(held.y, 297, 0.5f);
    EXPECT_GT(panel->RewardIconAndCount->scale().x, 3);
    // Late in its flight the next wish's target is in, and the reward that flies is still the one granted.
    game.Wait(1.4f);
    EXPECT_EQ(panel->TargetIcon->picture, Item("palm").iconSet.sprite);
    EXPECT_EQ(panel->RewardIcon->picture, Item("daisies").iconSet.sprite);
    game.Wait(1.6f);
    EXPECT_EQ(panel->RewardIcon->picture, Item("well").iconSet.sprite);
    EXPECT_FALSE(panel->WinFly->activeSelf());
    EXPECT_FALSE(panel->RewardIconFrameEffect->emitting());
    EXPECT_TRUE(panel->RewardIconLoopEffect->emitting()) << "and about the next one while it waits";
    const Ref<Skeleton> man = WishListManager::instance->SkillMan;
    EXPECT_EQ(man->asset().path, Vals::Inst()._skillManData.Data_Y) << "the next wish is of the second theme";
    EXPECT_EQ(man->skin(), "pf1");
    EXPECT_EQ(man->ClipName(), "UI_XH");
    // The next wish's reward waits in its bubble, where it was before it flew.
    const Ref<Object> reward = WishListManager::instance->RewardIconAndCount;
    // The object that flew is used again for the next reward, so place, scale and alpha must all
    // be put back. A leftover from the flight, such as the scale above 3, would show here.
    EXPECT_EQ(reward->localPosition(), Vec3(0));
    EXPECT_EQ(reward->scale(), Vec3(1));
    EXPECT_EQ(reward->alpha, 1);
    EXPECT_EQ(panel->RewardBubbleImage->object()->scale(), Vec3(1));
    EXPECT_EQ(panel->RewardBubbleImage->colour.a, 1);
    // Taken after the grant, so a second payment on reopening would show as this count plus two.
    const int daisies = Own().tileBag.GetTile("daisies", Grass)->count;
    EXPECT_EQ(Record().mNewestID, 3);
    EXPECT_THAT(game.Texts(), testing::Contains("0/2"));

    // Closing and opening again grants nothing more.
    game.Press("Button_Close");
    game.Wait(1);
    game.Press("Star");
    game.Wait(4);
    EXPECT_EQ(Own().tileBag.GetTile("daisies", Grass)->count, daisies);

    // A buy wish counts what is gained; the last one ends the list.
    BHTileDao::AddTile("palm", Grass, 2);
    EXPECT_EQ(Record().mItem1.mProcess, 2);
    game.Press("Button_Close");
    game.Wait(1);
    game.Press("Star");
    game.Wait(4);
    // No row follows ID 3, so mNewestID takes this marker in place of a row's ID.
    EXPECT_EQ(Record().mNewestID, WishListLogic::CompleteAllMisson);
    EXPECT_THAT(game.Texts(), testing::Contains(LanguageUtil::instance().DirectGetByKey("WishList_AllDone")));
    EXPECT_FALSE(Button()->mFlagObj->activeSelf());
    EXPECT_FALSE(man->object()->activeSelf());
    // The gauge with its track gives way to the finished list's own end picture above its words.
    EXPECT_FALSE(panel->TargetProgressBack->activeSelf());
    EXPECT_EQ(panel->ProgressEndImage->Get<Image>()->picture, panel->CompleteEndImage);
    EXPECT_EQ(panel->ProgressEndImage->position(), panel->CompleteEndPlace->position());
}

/// A new player meets the shipped list's first wish at level 5, and the well's wish at level 40, with or without a
/// restart after the win that reaches it.
void IslandWishes::FirstWishThenTheWell(bool restart) {
    const auto said = [](const char* key) { return LanguageUtil::instance().DirectGetByKey(key); };
    const std::string waits = LanguageUtil::ReplaceParam(said("WishList_NextAtLevel"), "level", "40");
    // A new player meets the shipped list's first wish: five of the meadow's roads, plants and buildings.
    Arrive(5);
    ASSERT_TRUE(WishListLogic::instance().CurrentRow());
    ASSERT_EQ(WishListLogic::instance().CurrentRow()->ID, 2);
    // As a level's egg gives them.
    BHTileDao::AddTileWithoutType("gravel_path", 5);
    EnterBuildMode();
    ChooseItem("gravel_path");
    // The cells run from x = 27 to x = 31, one tile each, so the five tiles granted are used up
    // exactly as the wish's count is reached.
    for (int x = 27; x < 32; ++x) TapCell({x, 37});
    LeaveBuildMode();
    game.Press("Star");
    game.Wait(4);
    const Ref<WishListManager> waiting = WishListManager::instance;
    // Waiting is a state of its own beside an open wish and a finished list: rows remain, but the
    // next one's level, 40, is beyond the player's 5.
    EXPECT_FALSE(game.Shows(said("WishList_AllDone")));
    EXPECT_TRUE(game.Shows(waits)) << "the panel says which level brings the next wish";
    EXPECT_EQ(game.Unseen(waiting->mNextWishText->object()), std::nullopt);
    EXPECT_EQ(game.Unseen(waiting->SkillMan->object()), std::nullopt) << "the one who will wish stands by";
    EXPECT_NE(game.Unseen(waiting->RewardBubble), std::nullopt) << "there is no reward to show";
    game.Press("Button_Close");
    game.Wait(1);
    EXPECT_EQ(game.Unseen(Button()->mNextLevelObj), std::nullopt) << "and so does the wish button";
    EXPECT_EQ(Button()->mNextLevelText->text(), "Lv.40");
    // Opened again, the panel grants nothing more and still waits.
    const int daisies = BHTileDao::GetLeftCount("daisies", Grass);
    game.Press("NextLevel");
    game.Wait(2);
    EXPECT_TRUE(game.Shows(waits)) << "the plate opens the wishes too";
    EXPECT_EQ(BHTileDao::GetLeftCount("daisies", Grass), daisies);
    game.Press("Button_Close");
    game.Wait(1);

    // Level 39 is won.
    M_GameData::keys::LastLevel.Set(39);
    BoardDriver driver(game);
    // A game that does not raise the level is tried again with the next seed. At most 39 games are
    // played, with seeds 1 to 39, as seed 40 fails the assertion before its game starts.
    for (uint64_t seed = 1; M_GameData::getLastLevel() < 40; ++seed) {
        ASSERT_LT(seed, 40u) << "level 39 is not won";
        FindWayIntoLevel(driver);
        Bot(driver, {.seed = seed}).PlayLevel();
        game.Wait(1);
    }
    game.PressWhenReady("Egg1");
    game.PressWhenReady("Next");
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "MapSence" && HomeViews::Instance; }));
    ASSERT_EQ(M_GameData::getLastLevel(), 40);
    // After a restart the new wish has to be found from the saved level while the island loads.
    // Without one, the game that was waiting for level 40 has to notice the change itself when the
    // island is shown again.
    if (restart) {
        game.Restart();
        Arrive(40);
        CloseGreetings();
    } else {
        HomeViews::Instance->ShowIsland(false);
        game.Wait(1);
        CloseGreetings();
    }
    // The well's wish has come, and the wish button says so in the run that brought it.
    if (!restart) {
        EXPECT_EQ(game.Unseen(Button()->mNewFlagObj), std::nullopt);
    }
    EXPECT_NE(game.Unseen(Button()->mNextLevelObj), std::nullopt);
    game.Press("Star");
    game.Wait(2);
    const Ref<WishListManager> panel = WishListManager::instance;
    EXPECT_FALSE(game.Shows(waits));
    EXPECT_TRUE(game.Shows(said("WishList_Desc_Buy")));
    EXPECT_EQ(game.Unseen(panel->TargetIcon->object()), std::nullopt);
    EXPECT_EQ(panel->TargetIcon->picture, Item("well").iconSet.sprite);
    EXPECT_TRUE(game.Shows("0/1"));
    game.Press("Button_Close");
    game.Wait(1);
}

TEST_F(IslandWishes, AfterTheFirstWishTheListWaitsForTheLevelOfTheNextAndOffersItThereInOneRun) {
    // A failed ASSERT in the helper returns from the helper alone. The call is the whole test
    // body, so no later step runs on a state that was not reached.
    FirstWishThenTheWell(false);
}

TEST_F(IslandWishes, AfterTheFirstWishTheListWaitsForTheLevelOfTheNextAndOffersItThereAfterARestart) {
    FirstWishThenTheWell(true);
}

TEST_F(IslandWishes, AThemesWishThatCameTrueReadsItsTargetUntilItIsGrantedThoughAPieceWasTakenUpSince) {
    game.AddAsset("VIdide/WishList/wishlist.json", R"([
      {"ID": 2, "UnlockLevel": 1, "condition": 1, "TargetName": "building", "TargetRequire": 2,
       "TargetDescroptiontext": "WishList_Desc_Theme", "IDTitleContext": "WishList_Title_Theme1",
       "RewardName": "well", "RewardNumber": 1, "ThemeID": 1}])");
    Arrive();
    // Daisies are Grass pieces, yet two of them bring this wish to 2: the target "building" is not
    // limited to tiles of type Building.
    Grant("daisies", 2);
    EnterBuildMode();
    ChooseItem("daisies");
    TapCell({32, 41});
    TapCell({26, 38});
    game.Wait(0.5f);
    ASSERT_EQ(Record().mItem1.mProcess, 2) << "the wish came true";
    const Ref<QuikDelItemBtt> eraser = MapToolCanvas::instance->mDelBtn;
    // With the eraser switched on, a tap on a cell takes its piece up instead of placing one.
    TapShown(eraser->object()->Find("Off"));
    TapCell({26, 38});
    ASSERT_TRUE(Map().grass.Get({26, 38}).IsNull()) << "one of them is taken up again";
    LeaveBuildMode();

    game.Press("Star");
    // Read 0.3 s after the press, while the wish being paid is still on the panel. One daisy is
    // left on the map, so a count taken afresh would read 1/2 and contradict the reward.
    game.Wait(0.3f);
    const Ref<WishListManager> panel = WishListManager::instance;
    ASSERT_TRUE(panel);
    // While its reward is paid, the count says the wish was met.
    EXPECT_EQ(panel->TargetCountText->text(), "2/2");
    EXPECT_EQ(game.Unseen(panel->TargetCountText->object()), std::nullopt);
    EXPECT_FALSE(game.Shows("1/2"));
    game.Wait(3);
    EXPECT_EQ(BHTileDao::GetLeftCount("well", Building), 1) << "and it is paid";
}

TEST_F(IslandWishes, TheGaugesMarkerRidesItsCurveToTheCountsPlace) {
    game.AddAsset("VIdide/WishList/wishlist.json", R"([
      {"ID": 2, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 10,
       "TargetDescroptiontext": "WishList_Desc_Buy", "IDTitleContext": "bh_palm",
       "RewardName": "well", "RewardNumber": 1, "ThemeID": 1}])");
    Arrive();
    // The counts stay below the 10 required, so no round completes the wish and the same row
    // serves all four.
    for (const int count : {0, 3, 6, 9}) {
        SCOPED_TRACE(count);
        Record().mItem1.mProcess = count;
        game.Press("Star");
        game.Wait(1);
        const Ref<WishListManager> panel = WishListManager::instance;
        ASSERT_TRUE(panel);
        const float a = count / 10.f;
        const Vec3 expected =
            QuadraticBezier(panel->BezierPoint0->localPosition(), panel->BezierPoint1->localPosition(),
                            panel->BezierPoint2->localPosition(), a);
        const Vec3 marker = panel->ProgressEffect->localPosition();
        EXPECT_NEAR(marker.x, expected.x, 0.01f);
        EXPECT_NEAR(marker.y, expected.y, 0.01f);
        // The marker turns evenly from 32 degrees at the start to -32 at the end: a count of 3
        // gives 32 - 19.2 = 12.8, and 9 gives 32 - 57.6 = -25.6.
        EXPECT_NEAR(panel->ProgressEffect->rotation().z, 32 - 64 * a, 0.01f);
        // Near the end the marker gives way to the end picture.
        EXPECT_EQ(panel->ProgressEffect->activeSelf(), a < 0.88f);
        game.Press("Button_Close");
        game.Wait(1);
    }
}

TEST_F(IslandWishes, ThePanelItsTipAndTheFinishedListReadInEveryLanguage) {
    TwoWishes();
    Arrive();
    for (int language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(EnumName(static_cast<LanguageType>(language)));
        LanguageUtil::instance().SetLanguageType(static_cast<LanguageType>(language));
        const auto allReadable = [&] {
            for (const Ref<Text> text : game.ShownTexts()) EXPECT_TRUE(IsReadable(*text)) << text->text();
        };
        for (const int newest : {2, 3, WishListLogic::CompleteAllMisson}) {
            Record().mNewestID = newest;
            // A fresh item starts at a count of 0, so opening the panel grants nothing and the
            // wish chosen for this round stays on show while its texts are read.
            Record().mItem1 = {.mID = newest};
            game.Press("Star");
            game.Wait(2);
            allReadable();
            game.Press("Button_Close");
            game.Wait(1);
        }
        // The tip that a wish came true.
        Record().mNewestID = 2;
        Record().mItem1 = {.mID = 2};
        // Wish 2 comes true once in each language, so the IDs the button has noted as complete are
        // cleared first; the one from the language before must not keep the tip from coming again.
        Button()->mCompelteID.clear();
        Record().mItem1.mProcess = 1;
        Button()->RefreshDatas(false, true);
        game.Wait(0.5);
        allReadable();
        // Gives the tip time to go, so that it does not stand among the texts read in the next
        // language.
        game.Wait(4);
    }
    // The language is held by the shared LanguageUtil instance and not by this loop, so it is put
    // back by hand.
    LanguageUtil::instance().SetLanguageType(LanguageType::English);
}

TEST_F(IslandWishes, AGroundRewardFliesWithTheBigSparklesAndARoadRewardWithTheSmallOnes) {
    // The pointers to members let one loop check a different effect and trail for each reward.
    // They are applied to the panel instance of the current round, which is looked up after the
    // restart.
    struct Case {
        const char* reward;
        Ref<Particles> WishListManager::*frame;
        Ref<Object> WishListManager::*trail;
    };
    const Case cases[] = {
        {"boardwalk", &WishListManager::RewardIconFrameEffect_small, &WishListManager::WinFly_small},
        {"sand", &WishListManager::RewardIconFrameEffect_big, &WishListManager::WinFly_big},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.reward);
        game.Restart();
        // In a format string the doubled braces come out as single ones, so just the lone {} is
        // filled, with the reward's name.
        game.AddAsset("VIdide/WishList/wishlist.json", fmt::format(R"([
          {{"ID": 2, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 1,
           "TargetDescroptiontext": "WishList_Desc_Buy", "IDTitleContext": "bh_palm",
           "RewardName": "{}", "RewardNumber": 1, "ThemeID": 1}}])",
                                                                   test.reward));
        Arrive();
        // The list that the case before finished starts again.
        Record() = {};
        WishListLogic::instance().UpdateAllItems();
        Record().mItem1.mProcess = 1;
        game.Press("Star");
        game.Wait(1);
        const WishListManager& panel = *WishListManager::instance;
        EXPECT_TRUE((panel.*test.frame)->emitting());
        EXPECT_TRUE((panel.*test.trail)->activeSelf());
        EXPECT_FALSE(panel.RewardIconFrameEffect->emitting());
        EXPECT_FALSE(panel.WinFly->activeSelf());
    }
}

TEST_F(IslandWishes, AWellBoughtInBuildModeOrWonFromALevelsEggCountsForTheWishToBuyOne) {
    game.AddAsset("VIdide/WishList/wishlist.json", R"([
      {"ID": 2, "UnlockLevel": 1, "condition": 0, "TargetName": "well", "TargetRequire": 2,
       "TargetDescroptiontext": "WishList_Desc_Buy", "IDTitleContext": "bh_well",
       "RewardName": "daisies", "RewardNumber": 2, "ThemeID": 1}])");
    // Every egg holds a well.
    game.AddAsset("LevelRes/ItemList/ItemList.json", R"([
      {"Key": "well", "ItemCount": "1", "CountRandomRange": "0", "ItemWeight": "1", "MinLevel": "1", "MaxLevel": "99999"},
      {"Key": "well", "ItemCount": "1", "CountRandomRange": "0", "ItemWeight": "1", "MinLevel": "1", "MaxLevel": "99999"},
      {"Key": "well", "ItemCount": "1", "CountRandomRange": "0", "ItemWeight": "1", "MinLevel": "1", "MaxLevel": "99999"}])");
    // The meadow's items are all for sale once the beach has opened.
    Arrive(45);
    CloseGreetings();
    M_GameData::SetPlayerGold(500);
    EnterBuildMode();
    game.Press("Tab1");
    game.Wait(0.5f);
    ChooseItem("well");
    TapShown(game.FindButton("Buy")->object);
    game.Wait(1);
    EXPECT_EQ(BHTileDao::GetLeftCount("well", Building), 1);
    EXPECT_EQ(Record().mItem1.mProcess, 1);
    LeaveBuildMode();
    EXPECT_EQ(game.Unseen(Button()->object()), std::nullopt);
    // One well of two is not enough, so the badge for a finished wish stays off until the egg adds
    // the second.
    EXPECT_FALSE(Button()->mFlagObj->activeSelf());

    // The level's egg is opened where no wish button exists.
    BoardDriver driver(game);
    driver.OpenLevel(1, 1);
    Bot(driver, {.seed = 1}).PlayLevel();
    game.PressWhenReady("Egg1");
    game.Wait(1);
    // Read from the saved record, since the count has to rise without a wish button to pass it on:
    // one well bought and one from the egg make 2 of 2.
    EXPECT_EQ(Record().mItem1.mProcess, 2);
    game.PressWhenReady("Next");
    // Back home, the bar's wish button counts the wish done, whose reward waits in the panel.
    ASSERT_TRUE(game.WaitUntil([] { return Scenes::Current() == "MapSence" && HomeViews::Instance; }));
    HomeViews::Instance->ShowIsland(false);
    game.Wait(1);
    ASSERT_TRUE(Button());
    EXPECT_TRUE(Button()->mFlagObj->activeSelf());
}

TEST_F(IslandWishes, AWishToBuyWhatTheBagStillHoldsOffersThePurchaseAtItsPriceAndComesTrueByIt) {
    // The well's wish at level 40, with six wells in the bag from before it that the player has not placed.
    game.StartServices();
    M_GameData::keys::LastLevel.Set(40);
    // The wells are granted before the record is replaced, so the new item starts at 0 and these
    // six do not count. The wish can then come true only by gaining another.
    Grant("well", 6);
    Record().mNewestID = 3;
    Record().mItem1 = {.mID = 3};
    // Saving and restarting makes the game load this state as it would one from an earlier
    // session.
    VIdideDao::Save();
    game.Restart();
    Arrive(40);
    CloseGreetings();
    M_GameData::SetPlayerGold(500);
    const int trees = BHTileDao::GetLeftCount("apple_tree", Grass);
    game.Press("Star");
    game.Wait(2);
    ASSERT_TRUE(game.Shows(LanguageUtil::instance().DirectGetByKey("WishList_Desc_Buy")));
    // The question has its answer beside it: the well, at its price.
    const int price = Item("well").cost;
    const std::optional<ReachableButton> offer = game.FindButton(std::to_string(price));
    ASSERT_TRUE(offer) << "the wish offers no way to buy the well";
    EXPECT_EQ(game.NotSeenWhole(offer->object), std::nullopt);
    // No text may lie under the offer. Words that belong to the button itself are skipped, as they
    // overlap it by design, and so is a text without a drawn box.
    for (const Ref<Text>& text : game.ShownTexts()) {
        if (text->object()->IsUnder(*offer->object)) continue;
        const std::optional<Rect> words = Game::DrawnBox(text->object());
        const std::optional<Rect> button = Game::DrawnBox(offer->object);
        EXPECT_FALSE(words && button && words->Overlaps(*button)) << "the offer hides \"" << text->text() << "\"";
    }
    TapShown(offer->object);
    game.Wait(1);
    // The offer only opens the shop for the well; gold is spent by the Buy press that follows.
    const Ref<MapItemBuyCanvas> shop = MapItemBuyCanvas::instance;
    ASSERT_TRUE(shop && shop->object()->active());
    EXPECT_EQ(shop->aliasTxt->text(), LanguageConstKey::GetTileAlias("well"));
    EXPECT_EQ(shop->goldCostTxt->text(), std::to_string(price));
    game.Press("Buy");
    game.Wait(5);
    EXPECT_EQ(M_GameData::GetPlayerGold(), 500 - price);
    EXPECT_EQ(BHTileDao::GetLeftCount("well", Building), 7);
    // The wish came true in the panel that asked it: its reward is paid and the next wish, to place, offers nothing.
    EXPECT_EQ(BHTileDao::GetLeftCount("apple_tree", Grass), trees + 1);
    EXPECT_EQ(Record().mNewestID, 4);
    EXPECT_TRUE(game.Shows(LanguageUtil::instance().DirectGetByKey("WishList_Desc_Place")));
    EXPECT_FALSE(game.FindButton(std::to_string(price)));
    EXPECT_FALSE(game.FindButton(std::to_string(Item("apple_tree").cost)));
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandWishes, EveryShippedWishIsOfferedOnlyOnceThePlayerCanMeetIt) {
    game.StartServices();
    const MapConfig& config = MapConfig::instance();
    const auto& themes = config.themeSet.list;
    // Gives the theme's index from 0, or -1 when no theme lists the item. ThemeID in the rows
    // counts from 1, hence the ThemeID - 1 below.
    const auto themeOf = [&](const std::string& name) {
        for (int index = 0; index < SizeOf(themes); ++index) {
            if (std::ranges::count(themes[index].items, name, &ItemGrant::name) > 0) return index;
        }
        return -1;
    };
    const auto forSale = [&](const std::string& name, int level) {
        // IsFullyOpen is given just the theme, so the level in question goes in through the save.
        // It is not put back; each call writes its own level before asking.
        Own().lv = level;
        const int theme = themeOf(name);
        return theme >= 0 && MTTilesPanel::IsFullyOpen(theme) && config.GetItemByName(name)->cost > 0;
    };
    // An item can be had that is for sale, that a level's egg can hold, or that an earlier wish gave.
    std::set<std::string> given;
    const auto canHave = [&](const std::string& name, int level) {
        const auto& eggs = AllRewardItems().items;
        const bool inEggs = std::ranges::any_of(eggs, [&](const ItemListObject& egg) {
            // Both ends of the egg's level range count, so an egg entry with MinLevel equal to the
            // wish's level is already enough.
            return egg.Key == name && egg.MinLevel <= level && level <= egg.MaxLevel;
        });
        return inEggs || given.contains(name) || forSale(name, level);
    };
    int previous = 0;
    for (const WishListObjects& row : WishListUtil::instance().datas()) {
        SCOPED_TRACE(row.ID);
        const int level = row.UnlockLevel;
        EXPECT_GE(level, previous) << "a wish offered before an earlier one would pass that one by for good";
        previous = level;
        EXPECT_LE(level, Vals::Inst()._totalLevelCount);
        // Stops the test at a ThemeID below 1, because the next line uses ThemeID - 1 as an index
        // and 0 would reach before the start of the list.
        ASSERT_GE(row.ThemeID, 1);
        EXPECT_LE(themes[row.ThemeID - 1].lv, level) << "its theme is open";
        // A wish to buy needs its item for sale at that very level; having it from an egg or an
        // earlier reward is accepted only for wishes to place.
        if (!row.IsPlace()) {
            EXPECT_TRUE(forSale(row.TargetName, level)) << row.TargetName << " can be bought, as the wish asks";
        } else if (row.TargetName == WishListObjects::kAnyThemeItem) {
            EXPECT_TRUE(std::ranges::any_of(themes[row.ThemeID - 1].items, [&](const ItemGrant& grant) {
                return grant.type != MapTileType::Ground && canHave(grant.name, level);
            }));
        } else {
            EXPECT_TRUE(canHave(row.TargetName, level)) << row.TargetName;
        }
        // Added after the row's own checks, so a wish cannot count as possible through the reward
        // it pays itself, while later rows may build on it.
        given.insert(row.RewardName);
    }
}

}  // namespace
}  // namespace quintaro
