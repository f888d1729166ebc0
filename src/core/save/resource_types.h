#pragma once

namespace quintaro {

/// The boosters of the booster bar.
enum class M_Tool_Type { None = -1, Hammer, FlyBroom, MagicCap, ExchangeItems, ResetAllItems };

/// What a player gains or spends. The names of this and the next two enumerations are sent to analytics.
enum class ResourceType { Gold, Heart, Steps, Hammer, FlyBroom, MagicCap, InfiniteHeart, Shell };

/// Where a gain came from.
enum class ResourceItemType {
    IAP,
    Task,
    Daily,
    Activity,
    BuyHeart,
    BuyTool,
    UseTool,
    JokerGift,
    VIP,
    Free,
    Unkown,
    GoldAds,
    Test,
    NoCollectionAds
};

/// What something was spent on.
enum class UseResourceType {
    BuyHammer,
    BuyFlyBroom,
    BuyMagicCap,
    BuyHeart,
    Revive,
    HelpCompleteLevel,
    BuySkin,
    Unknow
};

/// Whether a resource event is a source or a sink.
enum class ResourceEvent { Resource, Sink };

}  // namespace quintaro
