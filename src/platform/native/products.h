/*
 * Gives the store's product ids compile-time names and sorts them into separate arrays for
 * consumable, non-consumable and subscription products. The arrays are built from the constants,
 * so the text of an id is written once and the constants must be declared before the arrays.
 * Adding a product to a list takes two steps: define its id, then enter it in the array of its
 * type.
 */
#pragma once

#include <array>

namespace quintaro {

/// The ids by which the store knows our products. What each one grants is in store_goods.cpp.
namespace LF_IAP_Products {

// Ids are exact text, so a changed letter names a different product. These are plain character
// pointers: compare their contents, for example through `std::string_view`, because `==` between
// two pointers compares addresses.
inline constexpr const char* consumes_coin100 = "com.tamsiva.quintaro.pop.coin100";
inline constexpr const char* consumes_coin550 = "com.tamsiva.quintaro.pop.coin550";
inline constexpr const char* consumes_coin1200 = "com.tamsiva.quintaro.pop.coin1200";
// The id cannot be worked out from the constant's name: here the words are in another order, and
// the prefix differs from that of the coin ids above.
inline constexpr const char* consumes_packbeginners = "com.quintaro.free.beginnerspack";
inline constexpr const char* consumes_packsweet = "com.quintaro.free.sweetpack";
inline constexpr const char* consumes_packgiant = "com.quintaro.free.giantpack";
inline constexpr const char* consumes_package1 = "com.tamsiva.quintaro.pop.package1";
inline constexpr const char* noconsumes_noads = "com.tamsiva.quintaro.pop.noads";
// A separate id from `noconsumes_noads`, with another prefix. It is not in the non-consumable
// array below, so code that walks that array does not meet it.
inline constexpr const char* old_nonconsumes_noads = "com.tamsi.meadowpops.noads";
// This id ends in `week` without a number, while that of `subscribes_vip499` ends in `week499`;
// the two differ only by that suffix.
inline constexpr const char* subscribes_vip199 = "com.quintaro.free.vip.week";
inline constexpr const char* consumes_piggy = "com.quintaro.free.goldenpiggy";
// The id says `coins320`, with an s that the other coin ids lack.
inline constexpr const char* consumes_coin320 = "com.quintaro.free.coins320";
inline constexpr const char* consumes_package4 = "com.quintaro.free.package4";
inline constexpr const char* consumes_package5 = "com.quintaro.free.package5";
inline constexpr const char* consumes_package6 = "com.quintaro.free.package6";
inline constexpr const char* subscribes_vip499 = "com.quintaro.free.vip.week499";
inline constexpr const char* consumes_life3h = "com.quintaro.free.life3h";
inline constexpr const char* consumes_life12h = "com.quintaro.free.life12h";
inline constexpr const char* consumes_coin500 = "com.quintaro.free.coin500";
inline constexpr const char* consumes_coin1000 = "com.quintaro.free.coin1000";
inline constexpr const char* consumes_revive1st = "com.quintaro.free.revive1st";
// The name ends in `2st` but the id in `revive2nd`; likewise `consumes_revive3st` stands for
// `revive3rd`.
inline constexpr const char* consumes_revive2st = "com.quintaro.free.revive2nd";
inline constexpr const char* consumes_revive3st = "com.quintaro.free.revive3rd";
inline constexpr const char* consumes_coin111 = "com.quintaro.free.coin111";
inline constexpr const char* consumes_coin140 = "com.quintaro.free.coin140";
inline constexpr const char* consumes_coin600 = "com.quintaro.free.coin600";
inline constexpr const char* consumes_novice = "com.quintaro.free.novice";
inline constexpr const char* consumes_weekly = "com.quintaro.free.weekly";
inline constexpr const char* consumes_hearthalfh = "com.quintaro.free.hearthalfh";
inline constexpr const char* consumes_itempack1 = "com.quintaro.free.itempack1";
inline constexpr const char* consumes_itempack2 = "com.quintaro.free.itempack2";
inline constexpr const char* consumes_itempack3 = "com.quintaro.free.itempack3";
// The six summer ids carry `skin` before `summer`, which the constant names leave out.
inline constexpr const char* consumes_summerred = "com.quintaro.free.skinsummerred";
inline constexpr const char* consumes_summergreen = "com.quintaro.free.skinsummergreen";
inline constexpr const char* consumes_summerblue = "com.quintaro.free.skinsummerblue";
inline constexpr const char* consumes_summeryellow = "com.quintaro.free.skinsummeryellow";
inline constexpr const char* consumes_summerorange = "com.quintaro.free.skinsummerorange";
inline constexpr const char* consumes_summerviolet = "com.quintaro.free.skinsummerviolet";

}  // namespace LF_IAP_Products

/// The product lists that the store is handed at start-up.
namespace LF_SDKConfig {

// Element type and length are deduced from the entries, so adding one needs no count to be
// changed. Defining an id above does not enter it here: `consumes_coin550`, for example, is in
// none of the three arrays. The order also differs from that of the constants, with yellow last
// among the summer entries, so look products up by id and not by position.
inline constexpr std::array IAP_SKU_consumes{
    LF_IAP_Products::consumes_coin100,      LF_IAP_Products::consumes_coin320,
    LF_IAP_Products::consumes_packsweet,    LF_IAP_Products::consumes_packgiant,
    LF_IAP_Products::consumes_package4,     LF_IAP_Products::consumes_package5,
    LF_IAP_Products::consumes_package6,     LF_IAP_Products::consumes_piggy,
    LF_IAP_Products::consumes_coin500,      LF_IAP_Products::consumes_coin1000,
    LF_IAP_Products::consumes_life3h,       LF_IAP_Products::consumes_life12h,
    LF_IAP_Products::consumes_revive1st,    LF_IAP_Products::consumes_revive2st,
    LF_IAP_Products::consumes_revive3st,    LF_IAP_Products::consumes_coin111,
    LF_IAP_Products::consumes_coin140,      LF_IAP_Products::consumes_coin600,
    LF_IAP_Products::consumes_novice,       LF_IAP_Products::consumes_weekly,
    LF_IAP_Products::consumes_hearthalfh,   LF_IAP_Products::consumes_itempack1,
    LF_IAP_Products::consumes_itempack2,    LF_IAP_Products::consumes_itempack3,
    LF_IAP_Products::consumes_summerred,    LF_IAP_Products::consumes_summergreen,
    LF_IAP_Products::consumes_summerblue,   LF_IAP_Products::consumes_summerorange,
    LF_IAP_Products::consumes_summerviolet, LF_IAP_Products::consumes_summeryellow,
};
// An array even with one entry, so it can be walked in the same way as the other lists.
inline constexpr std::array IAP_SKU_noconsumes{LF_IAP_Products::noconsumes_noads};
// Holds both weekly ids; a subscription belongs here and not among the consumables, which can be
// bought repeatedly.
inline constexpr std::array IAP_SKU_subscribes{LF_IAP_Products::subscribes_vip199, LF_IAP_Products::subscribes_vip499};

}  // namespace LF_SDKConfig

}  // namespace quintaro
