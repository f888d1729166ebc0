#pragma once

namespace quintaro {

/// What a level counts for tasks and events. The names form saved keys, so their spelling is fixed.
// clang-format off
enum class LF_TaskDataType {
    PlayTimes, Collect_Item_G, Collect_Item_Y, Collect_Item_B, Collect_Item_R, Collect_Item_V, Collect_Item_O,
    Collect_Item_Bless, Collect_Item_Key, Collect_Item_Specail, Collect_Item_Book, Collect_Item_Dragon,
    Collect_Item_Cookie, Collect_Donut, Collect_DeriveBox, Collect_CookieDog, Collect_PearlShell, Collect_Macaroon,
    Collect_CookieClown, Collect_IceCream, Collect_Item_All, Collect_Color_Bomb, Collect_Bomb,
    Collect_Oneshot_Item_All, Create_Explosion_Five, Create_Explosion_Cross, Create_Explosion_Row,
    Create_Explosion_Column, Create_Explosion_FourMatch, Create_Item_Multy, Combo, CollectStar, LevelPass, UseCoins,
    Collect_BirdEgg, Collect_Doughnut, Collect_Jelly, Collect_CookieMaker, Collect_IceBear, Collect_GemBox,
    Collect_YellowFlower, Collect_CocoFlower, Collect_GopherCandy, Collect_Jam, Collect_Item_Multy,
    Collect_Watering, Collect_Lamp, Collect_Fertilizer, Collect_Skill,
};
// clang-format on

inline constexpr int TaskDataLength = static_cast<int>(LF_TaskDataType::Collect_Skill) + 1;

}  // namespace quintaro
