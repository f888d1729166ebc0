#pragma once

#include <span>
#include <vector>

#include "toolkit/reward_claim_popup.h"

namespace quintaro {

/// What a box of the daily bonus holds. `Null` is a box not yet opened.
enum class BonusType { Null, Gold, Tool_Hammer, Tool_Broom, Tool_Hat, Tool_Hand, Tool_Mirror };

/// One reward of the day.
struct BonusData {
    BonusType Type = BonusType::Null;
    int Count = 1;

    bool operator==(const BonusData&) const = default;
};

/// The draw of the daily bonus. A new player's first reward is coins and the second a hammer; after that the weights
/// decide, one for each kind from `Gold` to `Tool_Mirror`. Each draw is recorded at once.
BonusData DrawDailyBonus(std::span<const float> rates);

/// How the reward display shows a reward; nothing for the two kinds that it has no picture for.
std::vector<RewardClaimItemData> BonusDisplay(std::span<const BonusData> rewards);

/// Grants the day's rewards, records them in the day's boxes, gives a VIP player the extras and moves the cycle on.
/// Granting the same draw again, for a video, leaves the cycle where the first grant put it. The coins are credited
/// here; a coin flight that follows only shows them.
void GrantDailyBonus(std::span<const BonusData> rewards, int day);

}  // namespace quintaro
