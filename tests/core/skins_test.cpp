/*
 * Checks how skins are worn, listed for the cloud save, given away by the calendar and applied to
 * the map. Ownership lives in M_GameData while the catalogue lives in Skin_Config, so most tests
 * change one and ask the other. The calendar's list has to be refreshed after ownership or the
 * catalogue has changed, because it is built at that moment.
 */
#include "core/core_test.h"
#include "core/skins/skin_config.h"

namespace quintaro {
namespace {

using namespace M_GameData;
using enum RoleType;
using Skins = CoreTest;

TEST_F(Skins, RarerOnesShortenTheSkill) {
    // A name that is not in the catalogue shortens nothing, as with the default skin.
    for (const auto& [skin, reduction] : {std::pair("pf", 0), {"summer", 1}, {"pf6", 2}, {"unknown", 0}}) {
        SetPlayerWearSkinName(RoleBlue, skin);
        EXPECT_EQ(Skin_Config::Inst().GetReduceNeedCount(RoleBlue), reduction) << skin;
    }
}

// The violet skin is bought first but listed last, so the text does not depend on the order of
// purchase. The summer skin takes the way through its saved key, which must give the same result
// as role and name.
TEST_F(Skins, TheCloudTextListsThoseOwnedInCatalogueOrder) {
    EXPECT_EQ(Skin_Config::Inst().GetOwnSkinInfoForSaveData(), "");
    SetPlayerOwnSkin(RoleViolet, "pf2");
    SetPlayerOwnSkin(RoleRed, "pf1");
    SetPlayerOwnSkin(GetPlayerOwnSkinKeyByRoleSkinKey("RoleRedsummer"));
    EXPECT_EQ(Skin_Config::Inst().GetOwnSkinInfoForSaveData(), "RoleRedsummer RoleRedpf1 RoleVioletpf2");
}

TEST_F(Skins, TheCalendarHandsOutEachUnownedCoinSkinOnce) {
    Skin_Config& config = Skin_Config::Inst();
    SetPlayerOwnSkin(RoleRed, "pf1");
    config.RefreshCurMonthSkinRewardList();
    int handedOut = 0;
    // Ends only because each key is removed after it was handed out. RoleRedpf1 is owned
    // beforehand and is not offered, and summer is not sold for coins.
    for (std::string key; !(key = config.GetOneSkinRewadKey()).empty(); ++handedOut) {
        ASSERT_FALSE(GetPlayerOwnSkin(key));
        SetPlayerOwnSkin(key);
        config.RemoveOneSkinRewardInfo(key);
    }
    EXPECT_EQ(handedOut, 11);
    EXPECT_FALSE(GetPlayerOwnSkin(RoleRed, "summer"));
}

TEST_F(Skins, TheCalendarNeverHandsOutASuperSkinThatNoTileCouldWear) {
    Skin_Config& config = Skin_Config::Inst();
    // Puts the super skins of the first role on sale for 500 coins, so that rarity alone can keep
    // them off the list.
    for (RoleSkinInfo& skin : config.m_RoleSkinsGroup.at(0).skins) {
        if (skin.rarity != SkinRarity::Super) continue;
        skin.m_kSkinBuyType = SkinBuyType::GoldBuy;
        skin.m_SalePrice = 500;
    }
    config.RefreshCurMonthSkinRewardList();
    for (std::string key; !(key = config.GetOneSkinRewadKey()).empty(); config.RemoveOneSkinRewardInfo(key))
        SetPlayerOwnSkin(key);
    // Shows that the loop did hand out skins of this role, without which the next check would
    // prove little.
    EXPECT_TRUE(GetPlayerOwnSkin(RoleRed, "pf1"));
    EXPECT_FALSE(GetPlayerOwnSkin(RoleRed, "pf6"));
}

TEST_F(Skins, APictureThatFillsNoSlotOfTheMapStaysAsItIs) {
    const Picture coin("ui/icons/coin");
    // The folder now matches the picture, so the lookup gets as far as the slots and finds none
    // for it.
    Skin_Config::Inst().m_MapSkinsGroup.at(0).m_MapSkinInfoList.at(0).m_MapSkinSprites = "ui/icons";
    EXPECT_FALSE(Skin_Config::Inst().GetMapSkinInfos(0).at(0)->GetGroupSprite(coin));
    EXPECT_EQ(Skin_Config::Inst().Reskin(coin), coin);
}

}  // namespace
}  // namespace quintaro
