#pragma once

#include "core/save/resource_types.h"
#include "core/text/language_text.h"
#include "toolkit/reward_claim_popup.h"

namespace quintaro {

/// What the store sells together with a kind of booster.
struct BoosterPack {
    /// Null for a kind that the store does not sell.
    const char* product = nullptr;
    int boosters = 0;
    int coins = 0;
};

/// The clips of a booster's button; null where it has none for that state.
struct BoosterButtonClips {
    const char* idle;
    const char* empty;
    const char* armed;
    const char* prompt;
    const char* refill;
    const char* free = nullptr;
    const char* armedFree = nullptr;
    const char* advert = nullptr;
    const char* buy = nullptr;
};

/// How a kind of booster is named, shown, priced and reported.
struct BoosterKind {
    LanguageText name;
    LanguageText description;
    const char* icon;
    /// The coins for three of them.
    int price;
    BoosterPack pack;
    RewardClaimItemType reward;
    ResourceType resource;
    UseResourceType spentOn;
    BoosterButtonClips clips;
};

/// Throws for `None`.
const BoosterKind& BoosterKindOf(M_Tool_Type kind);

}  // namespace quintaro
