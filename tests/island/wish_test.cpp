#include "core/island/wish_list.h"
#include "core/text/language_util.h"
#include "island/panels/tool_canvas.h"
#include "island/panels/wish_list_panel.h"
#include "island_fixture.h"
#include "map/top_bar.h"

namespace quintaro {
namespace {

using enum MapTileType;

class IslandWishes : public IslandTest {
protected:
    void TwoWishes() const {
        game.AddAsset("VIdide/WishList/wishlist.json", R"([
          {"ID": 2, "UnlockLevel": 1, "condition": 1, "TargetName": "well", "TargetRequire": 1,
           "TargetDescroptiontext": "WishList_Desc_Place", "IDTitleContext": "bh_well",
           "RewardName": "daisies", "RewardNumber": 2, "ThemeID": 1},
          {"ID": 3, "UnlockLevel": 1, "condition": 0, "TargetName": "palm", "TargetRequire": 2,
           "TargetDescroptiontext": "WishList_Desc_Buy", "IDTitleContext": "bh_palm",
           "RewardName": "well", "RewardNumber": 1, "ThemeID": 2}])");
    }
    static WishListEntity& Record() { return VIdideData::Data().wishList; }
    static Ref<WishListBtt> Button() { return WishListBtt::instance; }
    static const MapItemInfo& Item(const char* name) { return *MapConfig::instance().GetItemByName(name); }
};

TEST_F(IslandWishes, BuildingWhatTheWishAsksFillsItAndThePanelGrantsItOnceBeforeTheNextComes) {
    TwoWishes();
    Arrive();
    ASSERT_TRUE(Button());
    EXPECT_EQ(Record().mNewestID, 2);
    EXPECT_THAT(game.Texts(), testing::Contains("0/1")) << "the top bar shows the wish";

    // Build mode hides the bar but not the wish button, which goes on counting.
    MapToolCanvas::Instance()->Show();
    game.Step();
    EXPECT_TRUE(Button()->object()->active());
    Grant("well", 1);
    Buildings()->itemPre = &Item("well");
    Buildings()->EnableEdit(true);
    TapCell({34, 40});
    game.Wait(0.5f);
    EXPECT_EQ(Record().mItem1.mProcess, 1);
    EXPECT_TRUE(Button()->mFlagObj->activeSelf());
    EXPECT_FALSE(Button()->mNewFlagObj->activeSelf()) << "never both badges";

    game.Press("Star");
    game.Wait(4);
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
    EXPECT_EQ(Record().mNewestID, WishListLogic::CompleteAllMisson);
    EXPECT_THAT(game.Texts(), testing::Contains(LanguageUtil::instance().DirectGetByKey("WishList_AllDone")));
    EXPECT_FALSE(Button()->mFlagObj->activeSelf());
}

}  // namespace
}  // namespace quintaro
