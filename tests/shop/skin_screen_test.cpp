/*
 * Exercises the wardrobe, where the player turns a carousel of characters and tries on, buys and
 * wears their skins. The fixture puts a cottage on the island before arriving, taps it and waits
 * until the screen has settled; a few tests create the screen without that tap. From there the
 * tests drag, tap tiles and press the arrows or the buy button, and compare three things that can
 * differ: the skin on the figure, the skin stored as worn and the skins owned. The last tests call
 * methods directly that no button reaches.
 */
#include "shop/skins/skin_screen.h"
#include "core/save/game_data.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/enum_names.h"
#include "island/characters/role.h"
#include "island/characters/roles_manager.h"
#include "island/island_fixture.h"
#include "island/items/build_root.h"
#include "island/items/item_renderer.h"
#include "map/top_bar.h"
#include "support/replay.h"
#include "support/setting.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using enum RoleType;

// What the skin pf1 costs in coins. The purchase tests use exactly this amount and one coin less
// to hit the limit from both sides.
constexpr int kPf1Price = 1200;

/// The wardrobe opened from the cottage on the island of a player who has come as far as `lastLevel`.
class Wardrobe : public IslandTest {
protected:
    /// The month's calendar, the day's events and the day's VIP offer are behind the player: nothing covers the island.
    void Arrive(int lastLevel = 5) {
        // The three dates are written after the services start and before the island is entered,
        // so its popups count as already shown today or this month.
        game.StartServices();
        SetMonthlyActivityCalendarRefreshTime(M_Functions::CurrentMonth());
        SetRefreshActivityDay(M_Functions::GetTodaysDate());
        SetShowVipTimeInDay(M_Functions::GetTodaysDate());
        // The class name is needed here, since this method hides the inherited one and a bare call
        // would call itself for ever.
        IslandTest::Arrive(lastLevel);
    }

    static constexpr Cell kCottage{28, 37};

    // The building is placed before the arrival, so the island is built with the cottage on it.
    // The last wait lets the carousel glide to its first role. A failed ASSERT here leaves just
    // this helper, and the calling test goes on.
    void Open(int lastLevel = 100) {
        Map().building.SetNode(kCottage, "pingfang", {3, 3}, false);
        Arrive(lastLevel);
        game.Wait(1);
        TapCell(kHouse);
        ASSERT_TRUE(game.WaitUntil([] { return static_cast<bool>(FindComponent<SkinManager>()); }, 2));
        game.Wait(1.5);
    }

    // The reference is valid only while the wardrobe is open, as the component found is
    // dereferenced without a check.
    static SkinManager& Screen() { return *FindComponent<SkinManager>(); }
    static std::vector<Ref<RoleSkin>> Tiles() {
        auto tiles = Screen().object()->GetAllInChildren<RoleSkin>();
        // When the grid is filled again, tiles of the previous role may still hang in the tree
        // while they wait to be destroyed. They are dropped here, so that neither names nor taps
        // go to them.
        std::erase_if(tiles, [](const Ref<RoleSkin>& tile) { return tile->object()->doomed(); });
        return tiles;
    }
    static std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        for (const Ref<RoleSkin>& tile : Tiles()) names.push_back(tile->skin()->m_SkinName);
        return names;
    }
    void TapTile(std::string_view skin) {
        for (const Ref<RoleSkin>& tile : Tiles()) {
            // Returns right after the tap, because the tap may rebuild the grid.
            if (tile->skin()->m_SkinName == skin) return game.Tap(Game::PixelOf(tile->object()));
        }
        FAIL() << "no tile of " << skin;
    }
    // This is what the figure is drawn with. While a skin is being tried on it differs from
    // GetPlayerWearSkinName, which tells what is stored.
    static std::string FigureSkin(RoleType role) { return Screen().ItemOf(role)->m_NormalAni->skin(); }
    // Waits up to three seconds for the button, and afterwards for the screen to settle. Tests
    // that need to act in the middle of a movement use game.Press instead.
    void Press(std::string_view button, double wait = 0.8) {
        game.PressWhenReady(button, 3);
        game.Wait(wait);
    }
};

TEST_F(Wardrobe, TheCottageOpensItOutsideBuildModeAndIsOnlySelectedInside) {
    Open();
    EXPECT_EQ(Screen().currentRole(), RoleRed) << "the glide ends on the first role";
    SetRepeatPutHouse(1);  // the house stands, and the guide would still point at it
    Press("Button_Close", 1.5);
    EXPECT_FALSE(FindComponent<SkinManager>());
    EXPECT_EQ(RepeatPutHouse(), 2) << "no more guide hands";

    game.Wait(1);
    // The hammer turns build mode on, in which the same tap selects the cottage and opens nothing.
    game.Press("Hammer");
    game.Wait(1.5);
    TapCell(kHouse);
    game.Wait(1.5);
    EXPECT_FALSE(FindComponent<SkinManager>());
    EXPECT_TRUE(MapBuildRoot::Instance->IsSelected(Buildings()->itemRenderer->GetItem(kCottage).get()));
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(Wardrobe, TheEntranceIgnoresASecondCallWithinASecond) {
    Arrive(100);
    // The screens are counted among the root objects, since FindComponent would return one and
    // could not reveal a second.
    const auto screens = [] {
        return std::ranges::count_if(
            RootObjects(), [](const Ref<Object>& root) { return static_cast<bool>(root->Get<SkinManager>()); });
    };
    HeadInMap::Instance->ClickSkinSystemEntranceButton();
    // The second call comes half a second after the first, well within the blocked second.
    game.Wait(0.5);
    HeadInMap::Instance->ClickSkinSystemEntranceButton();
    game.Wait(0.2);
    EXPECT_EQ(screens(), 1);
}

/// QUINTARO_MONKEY_SEED sends the monkey elsewhere, and QUINTARO_MONKEY_ACTIONS makes it longer.
TEST_F(Wardrobe, AMonkeyInItLeavesNoCountedError) {
    constexpr int kActionsARound = 100;
    keys::PlayerGold.Set(5000);
    SetPlayerOwnSkin(RoleRed, "summer");
    Open(50);
    const int actions = Setting("QUINTARO_MONKEY_ACTIONS", 4 * kActionsARound);
    const Replay replay({{"QUINTARO_MONKEY_SEED", game.SeedMonkeyFromSetting()}, {"QUINTARO_MONKEY_ACTIONS", actions}});
    // The division drops a remainder: 450 actions make 4 rounds of 100, and fewer than 100 make
    // none.
    const int rounds = actions / kActionsARound;
    for (int round = 0; round < rounds; ++round) {
        // The monkey may have left the map for a level.
        if (!FindComponent<SkinManager>() && HeadInMap::Instance) HeadInMap::Instance->ClickSkinSystemEntranceButton();
        // Longer than the second in which the entrance ignores another call, so the next round can
        // open the wardrobe again.
        game.Wait(1.2);
        game.Monkey(kActionsARound);
    }
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(Wardrobe, EveryRoleHasTheVoiceItSpeaksWithInTheCentre) {
    Arrive();
    for (const RoleType role : {RoleRed, RoleGreen, RoleYellow, RoleBlue, RoleOrange, RoleViolet}) {
        SkinManager::PlayVoice(role);
        game.Wait(0.1);
        // Checked after each role, so that a missing voice is reported with the role it belongs
        // to.
        EXPECT_EQ(Errors::Count(), 0) << EnumName(role);
    }
}

TEST_F(Wardrobe, UntilTheCarouselReportsItsCentreTheLastRoleIsCurrent) {
    Arrive();
    // The screen is created straight from its template, which allows a look at it before the
    // carousel has run a single frame.
    Instantiate(Template("LevelRes/Skins/SkinSystem"));
    EXPECT_EQ(Screen().currentRole(), RoleViolet);
    game.Wait(1);
    EXPECT_EQ(Screen().currentRole(), RoleRed);
    EXPECT_EQ(Screen().carousel()->centerIndex(), 0);
}

TEST_F(Wardrobe, ADragOrATapBringsARoleToTheCentreAndMakesItCurrent) {
    Open();
    // Red stands in the centre after opening, so its pixel serves as the place to which green is
    // dragged.
    const Vec2 middle = Game::PixelOf(Screen().ItemOf(RoleRed)->object());
    game.Drag(Game::PixelOf(Screen().ItemOf(RoleGreen)->object()), middle, 12);
    game.Wait(1);
    EXPECT_EQ(Screen().carousel()->centerIndex(), 1);
    EXPECT_EQ(Screen().currentRole(), RoleGreen);
    EXPECT_TRUE(Screen().m_stage->activeSelf());
    // The scale tells the roles apart: a figure off the centre is drawn at 0.52 and the one in the
    // centre at 0.9.
    EXPECT_FLOAT_EQ(Screen().ItemOf(RoleRed)->m_NormalAni->object()->scale().x, 0.52f) << "the others stand back";

    game.Tap(Game::PixelOf(Screen().ItemOf(RoleRed)->object()));
    game.Wait(1);
    EXPECT_EQ(Screen().currentRole(), RoleRed);
    EXPECT_FLOAT_EQ(Screen().ItemOf(RoleRed)->m_NormalAni->object()->scale().x, 0.9f);
}

TEST_F(Wardrobe, TheArrowsGoRoundAndTheCarouselFollows) {
    Open();
    // The six roles have the indices 0 to 5, so one step to the left of 0 wraps to 5, and one to
    // the right of 5 comes back to 0.
    Press("ArrowLeft");
    EXPECT_EQ(Screen().currentRole(), RoleViolet) << "left of red";
    EXPECT_EQ(Screen().carousel()->centerIndex(), 5);
    Press("ArrowRight");
    EXPECT_EQ(Screen().currentRole(), RoleRed) << "right of violet";
    Press("ArrowRight");
    EXPECT_EQ(Screen().currentRole(), RoleGreen);
    EXPECT_EQ(Screen().carousel()->centerIndex(), 1);
}

// One case of the purchase test: the coins held, and whether they are enough.
struct Purse {
    int coins;
    bool bought;
};

class WardrobePurchase : public Wardrobe, public testing::WithParamInterface<Purse> {};

TEST_P(WardrobePurchase, ASkinForCoinsIsBoughtWithEnoughAndOtherwiseTheShopOpens) {
    const auto [coins, bought] = GetParam();
    Open();
    // The coins are set after opening and before the tile is tapped, so the buy button works with
    // this balance.
    keys::PlayerGold.Set(coins);
    TapTile("pf1");
    game.Wait(0.5);
    EXPECT_EQ(FigureSkin(RoleRed), "pf1") << "tried on at once";
    EXPECT_EQ(GetPlayerWearSkinName(RoleRed), "pf") << "but not worn yet";
    Press("Pill");
    EXPECT_EQ(GetPlayerOwnSkin(RoleRed, "pf1"), bought);
    // With enough coins the balance falls to 1200 - 1200 = 0. With too few it stays as it was and
    // the shop opens.
    EXPECT_EQ(GetPlayerGold(), bought ? 0 : coins);
    EXPECT_EQ(M_Functions::State().isShopOpen, !bought);
    EXPECT_EQ(GetPlayerWearSkinName(RoleRed), bought ? "pf1" : "pf");
    EXPECT_EQ(Errors::Count(), 0);
}

// The two cases lie on either side of the limit: 1200 coins buy the skin, 1199 do not.
INSTANTIATE_TEST_SUITE_P(Coins, WardrobePurchase, testing::Values(Purse{kPf1Price, true}, Purse{kPf1Price - 1, false}));

TEST_F(Wardrobe, TheWornSkinsTileIsMarkedOnOpeningAndTheMarkFollowsWhatIsWorn) {
    SetPlayerOwnSkin(RoleRed, "pf2");
    SetPlayerWearSkinName(RoleRed, "pf2");
    Open();
    // One frame object serves the whole grid and is hung under the tile it marks. A tile counts as
    // marked if it is the frame's parent and the frame can be seen.
    const auto marked = [this] {
        std::vector<std::string> names;
        for (const Ref<RoleSkin>& tile : Tiles()) {
            const Ref<Object> frame = Screen().m_Frame;
            if (frame->parent() == tile->object() && game.Seen(frame)) names.push_back(tile->skin()->m_SkinName);
        }
        return names;
    };
    EXPECT_THAT(marked(), testing::ElementsAre("pf2"));
    TapTile("pf");
    game.Wait(0.5);
    EXPECT_EQ(GetPlayerWearSkinName(RoleRed), "pf");
    EXPECT_THAT(marked(), testing::ElementsAre("pf"));
    // Another role's grid marks that role's own.
    Press("ArrowRight");
    Press("ArrowLeft");
    EXPECT_THAT(marked(), testing::ElementsAre("pf"));
}

TEST_F(Wardrobe, ABoughtSkinIsWornAvailableAndStaysWornWhenTheCarouselComesBack) {
    Open();
    keys::PlayerGold.Set(5000);
    TapTile("pf1");
    game.Wait(0.5);
    Press("Pill");
    EXPECT_EQ(GetPlayerGold(), 5000 - kPf1Price);
    EXPECT_FALSE(game.FindButton("Pill")) << "the buy button has gone";
    // The list is kept in a variable because Tiles returns a new one on each call, and an iterator
    // into a temporary would dangle.
    const auto tiles = Tiles();
    const auto tile = std::ranges::find(tiles, "pf1", [](const Ref<RoleSkin>& t) { return t->skin()->m_SkinName; });
    ASSERT_NE(tile, tiles.end());
    // The tile of the bought skin must know that it is owned without the grid being opened anew.
    EXPECT_TRUE((*tile)->hasSkin);

    Press("ArrowRight");
    Press("ArrowLeft");
    EXPECT_EQ(GetPlayerWearSkinName(RoleRed), "pf1");
    EXPECT_EQ(FigureSkin(RoleRed), "pf1");
    // The button is gone and cannot be tapped, so its handler is called directly, as a tap that
    // was already on its way would do.
    Screen().OnBuyButtonClick();
    EXPECT_EQ(GetPlayerGold(), 5000 - kPf1Price) << "a late tap on the gone button charges nothing";
}

TEST_F(Wardrobe, ABuyTapAsTheArrowsMoveOnBuysTheSkinOfItsOwnRole) {
    Open();
    keys::PlayerGold.Set(kPf1Price);
    TapTile("pf1");
    game.Wait(0.5);
    // Pressed without the usual wait: green is already current, but the grid and its buy button
    // still belong to red. The purchase has to follow the tile that the button was shown for, not
    // the current role.
    game.Press("ArrowRight");
    ASSERT_EQ(Screen().currentRole(), RoleGreen);
    ASSERT_TRUE(game.FindButton("Pill")) << "the red tile's button still shows";
    game.Press("Pill");
    game.Wait(1);
    EXPECT_TRUE(GetPlayerOwnSkin(RoleRed, "pf1"));
    EXPECT_FALSE(GetPlayerOwnSkin(RoleGreen, "pf1"));
    EXPECT_EQ(GetPlayerGold(), 0);
}

TEST_F(Wardrobe, TheGridListsClassicSkinsThenOwnedRareOnesButNeverSuperOnes) {
    // Red owns pf6, and still it must not appear in the grid.
    SetPlayerOwnSkin(RoleRed, "pf6");
    Open();
    EXPECT_THAT(TileNames(), testing::ElementsAre("pf", "pf1", "pf2")) << "a store skin has no tile until owned";
    // Owned only after the grid was built, so the arrows go to the next role and back to have it
    // filled again.
    SetPlayerOwnSkin(RoleRed, "summer");
    Press("ArrowRight");
    Press("ArrowLeft");
    EXPECT_THAT(TileNames(), testing::ElementsAre("pf", "pf1", "pf2", "summer"));
}

TEST_F(Wardrobe, TappingAFreeSkinWearsAndOwnsIt) {
    SetPlayerOwnSkin(RoleRed, "pf2");
    SetPlayerWearSkinName(RoleRed, "pf2");
    Open();
    EXPECT_EQ(FigureSkin(RoleRed), "pf2");
    TapTile("pf");
    game.Wait(0.5);
    EXPECT_EQ(GetPlayerWearSkinName(RoleRed), "pf");
    EXPECT_TRUE(GetPlayerOwnSkin(RoleRed, "pf"));
    EXPECT_EQ(FigureSkin(RoleRed), "pf");
}

TEST_F(Wardrobe, AWornRareSkinLowersTheRolesSkillByOne) {
    SetPlayerOwnSkin(RoleRed, "summer");
    Open();
    TapTile("summer");
    game.Wait(0.5);
    EXPECT_EQ(GetPlayerWearSkinName(RoleRed), "summer");
    // Wearing the rare skin takes one off the number the role's skill needs.
    EXPECT_EQ(Skin_Config::Inst().GetReduceNeedCount(RoleRed), 1);
    const auto tiles = Tiles();
    for (const Ref<RoleSkin>& tile : tiles) {
        // Just the tile of the rare skin carries the "Rare" badge; on the others it must be
        // inactive.
        EXPECT_EQ(tile->object()->Child("Rare")->activeSelf(), tile->skin()->m_SkinName == "summer")
            << "the rare tile tells of it: " << tile->skin()->m_SkinName;
    }
}

TEST_F(Wardrobe, ALockedRoleShowsItsQuestionMarkAndNoTiles) {
    // With level 20 as the last one reached, red is available and green, the next to the right, is
    // still locked.
    Open(20);
    Press("ArrowRight");
    ASSERT_EQ(Screen().currentRole(), RoleGreen);
    EXPECT_TRUE(Screen().ItemOf(RoleGreen)->isLock);
    EXPECT_TRUE(Screen().ItemOf(RoleGreen)->m_LockPartObj->activeSelf());
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(Screen().object()->FindDeep("Mystery")->activeSelf());
    EXPECT_FALSE(Screen().m_stage->activeSelf());
    Press("ArrowLeft");
    EXPECT_FALSE(Screen().object()->FindDeep("Mystery")->activeSelf());
    // Back on red, its three classic skins are listed again, so the locked role left nothing empty
    // behind.
    EXPECT_EQ(Tiles().size(), 3u);
}

TEST_F(Wardrobe, ClosingDressesTheIslandsCharactersInWhatTheyWear) {
    // The role is added to the bag before the arrival, so that a character is walking on the
    // island when the wardrobe closes.
    Own().roleBag.AddRole({"role1", false, true});
    Open();
    const Ref<ARole> role = MapRolesManager::instance()->roles().at(0);
    const RoleType type = MapRolesManager::GetNameByRoleType(role->object()->name);
    // The skin is written straight to the save while the wardrobe is open. The figure on the
    // island can therefore change only when closing dresses it.
    SetPlayerOwnSkin(type, "pf2");
    SetPlayerWearSkinName(type, "pf2");
    // The wait is kept to 0.1 seconds, so the clip is read just after the character has been
    // dressed.
    Press("Button_Close", 0.1);
    const Ref<Skeleton> figure = role->object()->GetInChildren<Skeleton>();
    EXPECT_EQ(figure->skin(), "pf2");
    EXPECT_EQ(figure->ClipName(), "UI_QH");
}

TEST(WardrobeCaption, SitsHigherInChinese) {
    const Template screen("LevelRes/Skins/SkinSystem");
    for (const auto& [locale, raise] : {std::pair("en", 0.0f), {"zh_CN", 7.0f}, {"zh_TW", 7.0f}, {"ja", 0.0f}}) {
        SCOPED_TRACE(locale);
        Game game({.locale = locale});
        game.StartServices();
        Instantiate(screen);
        game.Wait(1);
        // The base height comes from the template's prototype, so the raise is measured against
        // the layout as designed: 7 for the two Chinese locales and 0 for the others.
        const float base = screen.Prototype()->FindDeep("Caption")->localPosition().y;
        EXPECT_FLOAT_EQ(FindComponent<SkinManager>()->object()->FindDeep("Caption")->localPosition().y, base + raise);
    }
}

// Nothing opens these yet; they are run by calling them.

TEST_F(Wardrobe, FilledBySkinTheCarouselListsTheRolesCoinSkinsAndOwnedStoreSkins) {
    SetPlayerOwnSkin(RoleRed, "summer");
    SetPlayerWearSkinName(RoleRed, "pf2");
    Open();
    // Refills the carousel, which held roles until now, with the skins of the current role.
    Screen().UpdateBottomInfo();
    std::vector<std::string> shown;
    for (const Ref<CarouselItem>& item : Screen().carousel()->items())
        shown.push_back(item.As<RoleSkinIconItem>()->curSkinInfo->m_SkinName);
    EXPECT_THAT(shown, testing::ElementsAre("summer", "pf", "pf1", "pf2"));
    // The start index is the position of the worn skin in the list above: pf2 is at 3. The first
    // time, the centre settles two places before it, at 3 - 2 = 1.
    EXPECT_EQ(Screen().carousel()->startIndex, 3) << "the worn one";
    game.Wait(1.5);
    EXPECT_EQ(Screen().carousel()->centerIndex(), 1) << "two before the worn one, the first time";
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(Wardrobe, TheUnusedAnimationsPlayOnTheCentredFigure) {
    Open();
    Screen().TryAni("pf2");
    EXPECT_EQ(Screen().m_RoleSkeletonAni->skin(), "pf2");
    EXPECT_EQ(Screen().m_RoleSkeletonAni->ClipName(), "UI_XH2");
    const Ref<RoleSkinIconItem> green = Screen().ItemOf(RoleGreen);
    // This clip plays once the method is called, and by the last check the figure is back in its
    // idle clip "UI".
    green->ChangeUiAni();
    game.Wait(0.1);
    EXPECT_EQ(green->m_NormalAni->ClipName(), "UI2_UI");
    // Trying on from a role's own item makes that role the current one, although red was in the
    // centre.
    green->OnTryClick();
    EXPECT_EQ(Screen().currentRole(), RoleGreen);
    game.Wait(1);
    EXPECT_EQ(green->m_NormalAni->ClipName(), "UI");
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(Wardrobe, AMapSkinIsPaidForWithCoinsAndThenWorn) {
    MapSkinInfo& sea = Skin_Config::Inst().m_MapSkinsGroup.at(0).m_MapSkinInfoList.at(0);
    // A copy, so that the new type and price do not change the shared configuration that other
    // tests read. It lives until the test ends, which matters because the item is given a pointer
    // to it.
    MapSkinInfo valentine = sea;
    valentine.m_SkinType = MapSkinType::Valentine;
    valentine.m_SalePrice = 300;
    Open();
    const Ref<Object> copy = Instantiate(Template("LevelRes/Skins/MapSkinItem"), Screen().object());
    const Ref<MapSkinIconItem> item = copy->Get<MapSkinIconItem>();
    item->Init(MapType::MapSea, &valentine, &Screen());
    EXPECT_TRUE(copy->Child("Lock")->activeSelf());
    EXPECT_EQ(copy->Child("Lock/Buy/Label")->Get<Text>()->text(), "300");

    // One coin below the price of 300: nothing is bought and the shop opens instead. With exactly
    // 300 the purchase goes through and leaves 0.
    keys::PlayerGold.Set(299);
    item->OnBuyButtonClick();
    EXPECT_FALSE(GetMapOwnSkin(MapType::MapSea, MapSkinType::Valentine)) << "too few coins";
    EXPECT_TRUE(M_Functions::State().isShopOpen);

    keys::PlayerGold.Set(300);
    item->OnBuyButtonClick();
    EXPECT_TRUE(GetMapOwnSkin(MapType::MapSea, MapSkinType::Valentine));
    EXPECT_EQ(GetPlayerGold(), 0);
    EXPECT_TRUE(copy->Child("Grey")->activeSelf()) << "owned, not worn";
    item->OnBuyButtonClick();
    EXPECT_EQ(GetPlayerGold(), 0) << "bought once";

    // Buying a map skin does not put it on; wearing it is a separate step that stores the type for
    // this map.
    item->OnWearButtonClick();
    EXPECT_EQ(keys::MapWearSkinType[MapType::MapSea].Get(), static_cast<int>(MapSkinType::Valentine));
    game.Wait(0.5);
    EXPECT_EQ(Errors::Count(), 0);
}

}  // namespace
}  // namespace quintaro
