/*
 * Holds one fixed row of names, prices, store pack and button clips for each kind of booster, and
 * finds the row by using the kind's value as an index. Nothing here changes at run time, so
 * callers may keep the reference they get.
 */
#include "level/boosters/booster_kinds.h"

#include <array>

#include "core/util/clip_names.h"
#include "platform/native/products.h"

namespace quintaro {
namespace {

using namespace M_Functions;

// Row n belongs to the kind whose value is n, so rows may be moved or inserted only together with
// the enum. The pack lists product, boosters and coins in that order; an empty one leaves the
// product null, which keeps the purchase panel from offering it. Clips go by position too, and
// those left out at the end are null: eight names leave out the buying prompt, five also the free
// and advert clips.
constexpr std::array<BoosterKind, 5> kKinds{{
    {.name = LanguageText::Tool_Lollipop,
     .description = LanguageText::BuyTool_Text_Lollipop,
     .icon = "ui/boosters/hammer",
     .price = 190,
     .pack = {LF_IAP_Products::consumes_itempack1, 5, 100},
     .reward = RewardClaimItemType::Lollipop,
     .resource = ResourceType::Hammer,
     .spentOn = UseResourceType::BuyHammer,
     .clips = {Tool_Hammer_Loop_Normal, Tool_Hammer_Loop_Empty, Tool_Hammer_Loop_Active, Tool_Hammer_Loop_Guide,
               Tool_Hammer_Supply, Tool_Hammer_Free_Use, Tool_Hammer_Free_Use_Active, Tool_Hammer_Ads_Use,
               Tool_Hammer_Buy_Guide}},
    {.name = LanguageText::Tool_FireWork,
     .description = LanguageText::BuyTool_FireWork,
     .icon = "ui/boosters/rocket",
     .price = 390,
     .pack = {LF_IAP_Products::consumes_itempack2, 5, 100},
     .reward = RewardClaimItemType::Rocket,
     .resource = ResourceType::FlyBroom,
     .spentOn = UseResourceType::BuyFlyBroom,
     .clips = {Tool_FlyBroom_Loop_Normal, Tool_FlyBroom_Loop_Empty, Tool_FlyBroom_Loop_Active, Tool_FlyBroom_Loop_Guide,
               Tool_FlyBroom_Supply, Tool_FlyBroom_Free_Use, Tool_FlyBroom_Free_Use_Active, Tool_FlyBroom_Ads_Use}},
    {.name = LanguageText::Tool_Saucer,
     .description = LanguageText::BuyTool_Saucer,
     .icon = "ui/boosters/hat",
     .price = 690,
     .pack = {LF_IAP_Products::consumes_itempack3, 3, 400},
     .reward = RewardClaimItemType::FlyingSaucer,
     .resource = ResourceType::MagicCap,
     .spentOn = UseResourceType::BuyMagicCap,
     .clips = {Tool_MagicCap_Loop_Normal, Tool_MagicCap_Loop_Empty, Tool_MagicCap_Loop_Active, Tool_MagicCap_Loop_Guide,
               Tool_MagicCap_Supply, Tool_MagicCap_Free_Use, Tool_MagicCap_Free_Use_Active, Tool_MagicCap_Ads_Use}},
    {.name = LanguageText::Tool_Glove,
     .description = LanguageText::BuyTool_Glove,
     .icon = "ui/boosters/glove",
     .price = 290,
     .pack = {},
     .reward = RewardClaimItemType::Lollipop,
     .resource = ResourceType::Hammer,
     .spentOn = UseResourceType::BuyHammer,
     .clips = {Tool_Hand_Loop_Normal, Tool_Hand_Loop_Empty, Tool_Hand_Loop_Active, Tool_Hand_Loop_Guide,
               Tool_Hand_Supply}},
    {.name = LanguageText::Tool_FairyWand,
     .description = LanguageText::BuyTool_FairyWand,
     .icon = "ui/boosters/mirror",
     .price = 490,
     .pack = {},
     .reward = RewardClaimItemType::Lollipop,
     .resource = ResourceType::Hammer,
     .spentOn = UseResourceType::BuyHammer,
     .clips = {Tool_Mirror_Loop_Normal, Tool_Mirror_Loop_Empty, Tool_Mirror_Loop_Active, Tool_Mirror_Loop_Guide,
               Tool_Mirror_Supply}},
}};

}  // namespace

// The index is checked: 0 to 4 find a row, while 5 or more throws std::out_of_range. A negative
// value becomes a huge index in the cast and throws as well.
const BoosterKind& BoosterKindOf(M_Tool_Type kind) {
    return kKinds.at(static_cast<size_t>(kind));
}

}  // namespace quintaro
