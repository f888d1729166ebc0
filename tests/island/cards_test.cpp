#include <fmt/format.h>

#include "island/drawing/grid_tips.h"
#include "island/panels/buy_canvas.h"
#include "island/panels/tiles_panel.h"
#include "island/panels/tool_canvas.h"
#include "island_fixture.h"

namespace quintaro {
namespace {

using enum MapTileType;

/// The bar of build mode as the player sees it: each card must say what its own item is, whatever the card showed
/// before the list was made again.
class IslandCards : public IslandTest {
protected:
    /// A returning player whose first theme lists every item, with the meadow's items seen before but the daisies, in
    /// build mode on the meadow's tab.
    void OpenTheMeadow() {
        MeadowWithNewDaisies();
        EnterBuildMode();
        // The special buildings' tab lists more cards than the meadow: the meadow's list is made of reused ones.
        game.Press("Tab0");
        game.Wait(0.5f);
        game.Press("Tab1");
        game.Wait(0.5f);
    }

    void MeadowWithNewDaisies() {
        Arrive(45);
        CloseGreetings();
        Own().lv = MapConfig::instance().themeSet.list.at(1).lv;
        Grant("gravel_path", 10);
        Grant("daisies", 3);
        Grant("apple_tree", 1);
        Grant("well", 1);
        for (const ItemGrant& grant : MapConfig::instance().themeSet.list.at(0).items) {
            Own().tileBag.SetTileShowNew(grant.name, grant.type,
                                         grant.name == "daisies" ? NewMarker::Shown : NewMarker::Cleared);
        }
    }

    /// Whether the frame draws anything of the object.
    static bool Drawn(Ref<Object> object) { return object && object->active() && Game::DrawnBox(object); }

    /// Every card drawn as its own item alone: name, picture, count, the choice only on the brush's card and the
    /// new mark only where the bag still calls the item new.
    void ExpectCardsOfTheirOwnItems(std::string_view brush, std::string_view when) {
        game.Wait(0.5f);  // a card that rises or sinks has come to rest
        ASSERT_FALSE(MTTilesPanel::instance->shown().empty()) << when;
        int chosen = 0;
        for (const Ref<MapTileBtt>& card : MTTilesPanel::instance->shown()) {
            const MapItemInfo& item = *card->item();
            const std::string place = fmt::format("{} {}", item.name, when);
            const bool isBrush = item.name == brush;
            chosen += Drawn(card->selectBg);
            EXPECT_EQ(Drawn(card->selectBg), isBrush) << place;
            EXPECT_NEAR(card->root->localPosition().y, isBrush ? MapTileBtt::kSelectY : 0, 0.01f) << place;
            const NewMarker mark = Own().tileBag.IsTileShowNew(item.name, item.type);
            const bool isNew = mark == NewMarker::New || mark == NewMarker::Shown;
            EXPECT_EQ(game.Seen(card->newFlag), isNew) << place << ": " << game.Unseen(card->newFlag).value_or("seen");
            EXPECT_EQ(card->aliasTxt->text(), LanguageConstKey::GetTileAlias(item.name)) << place;
            EXPECT_EQ(card->icon->picture, item.iconSet.sprite) << place;
            const int left = BHTileDao::GetLeftCount(item.name, item.type);
            if (left > 0) {
                EXPECT_EQ(card->countTxt->text(), std::to_string(left)) << place;
            }
            EXPECT_TRUE(game.Seen(left > 0 ? card->countRoot : card->costRoot)) << place;
        }
        EXPECT_EQ(chosen, brush.empty() ? 0 : 1) << when;
    }
};

TEST_F(IslandCards, EachCardDrawsItsOwnItemsChoiceAndMarkAfterEveryPlacementAndTabSwitch) {
    OpenTheMeadow();
    ExpectCardsOfTheirOwnItems("", "when the bar opens");

    ChooseItem("gravel_path");
    ExpectCardsOfTheirOwnItems("gravel_path", "once chosen");
    for (const Cell cell : {Cell{26, 39}, Cell{27, 39}, Cell{28, 39}, Cell{29, 40}}) {
        TapCell(cell);
        ASSERT_EQ(Map().road.Get(cell).value, "gravel_path");
        ExpectCardsOfTheirOwnItems("gravel_path", fmt::format("after the road at {},{}", cell.x, cell.y));
    }

    // The last well goes down; its card offers it for sale and no card stays chosen.
    ChooseItem("well");
    ExpectCardsOfTheirOwnItems("well", "once the well is chosen");
    TapCell({30, 36});
    ASSERT_EQ(Map().building.Get({30, 36}).value, "well");
    ExpectCardsOfTheirOwnItems("", "after the last well");

    game.Press("Tab2");
    game.Wait(0.5f);
    game.Press("Tab1");
    game.Wait(0.5f);
    ExpectCardsOfTheirOwnItems("", "after a tab switch");

    ChooseItem("daisies");
    ExpectCardsOfTheirOwnItems("daisies", "once the daisies are chosen");
    TapCell({25, 36});
    ExpectCardsOfTheirOwnItems("daisies", "after the daisies");
    ChooseItem("apple_tree");
    TapCell({27, 36});
    ASSERT_EQ(Map().grass.Get({27, 36}).value, "apple_tree");
    ExpectCardsOfTheirOwnItems("apple_tree", "after the apple tree");
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(IslandCards, BuildModeOpensOnTheMeadowWithTheNewMarkOnItsTabAlone) {
    MeadowWithNewDaisies();
    Own().themeFlagCheckLv = Own().lv;  // the openings of the themes were seen before: no tab sparkles
    EnterBuildMode();
    const std::vector<Ref<MapToolBarBtt>>& tabs = MapToolCanvas::instance->tabs();
    ASSERT_EQ(MapToolBarBtt::_selectedBtt, tabs.at(1)) << "the meadow is the last theme that lists items";
    EXPECT_EQ(game.Unseen(tabs[1]->newFlag), std::nullopt) << "the daisies are news";
    for (size_t tab = 0; tab < tabs.size(); ++tab) {
        if (tab != 1) {
            EXPECT_FALSE(game.Seen(tabs[tab]->newFlag)) << "tab " << tab;
        }
    }
}

TEST_F(IslandCards, ABuildingsDeleteAndMirrorDiscsShowTheirSignsTheFirstTimeItIsChosen) {
    BHMapDao::SetBuilding({30, 36}, "well", {2, 2}, false);
    Arrive();
    EnterBuildMode();
    TapCell({30, 36});
    ASSERT_TRUE(MapBuildRoot::Instance->IsSelected(Buildings()->itemRenderer->GetItem({30, 36}).get()));
    const Ref<MapGridTipManager> tips = MapGridTipManager::instance;
    for (int frame = 0; frame < 30; ++frame) {
        for (const Ref<Object> disc : {tips->delBtt, tips->ReverseBtt}) {
            EXPECT_EQ(game.Unseen(disc->Find("Icon")), std::nullopt) << disc->name << " in frame " << frame;
        }
        game.Step();
    }
}

TEST_F(IslandCards, TheShopOfAnItemOfWhichNoneIsLeftSaysItsSizeAndKindAsASentenceWould) {
    OpenTheMeadow();
    ChooseItem("well");
    TapCell({30, 36});
    ASSERT_EQ(BHTileDao::GetLeftCount("well", Building), 0);
    ChooseItem("well");
    game.Wait(0.5f);
    const Ref<MapItemBuyCanvas> shop = MapItemBuyCanvas::instance;
    ASSERT_TRUE(shop && shop->object()->active());
    EXPECT_EQ(shop->sizeTxt->text(), "Size: 2X2");
    EXPECT_EQ(shop->typeTxt->text(), StringExtend::LocalLanguage(LanguageConstKey::TILETYPE_LABEL) + ": " +
                                         StringExtend::LocalLanguage(LanguageConstKey::TILETYPE_BUILDING));
    EXPECT_EQ(game.Unseen(shop->sizeTxt->object()), std::nullopt);
    EXPECT_EQ(game.Unseen(shop->typeTxt->object()), std::nullopt);
}

}  // namespace
}  // namespace quintaro
