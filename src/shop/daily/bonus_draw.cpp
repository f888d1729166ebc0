/*
 * Draws the daily rewards, turns them into entries for the reward popup and grants them. The draw
 * moves only its own saved counter; balance, tools, boxes and cycle day change in
 * `GrantDailyBonus`, so a draw has no other effect until it is granted. The numeric order of
 * `BonusType` ties the weights, the saved boxes and the tool types together.
 */
#include "shop/daily/bonus_draw.h"

#include <numeric>

#include "core/save/game_data.h"
#include "engine/engine.h"
#include "platform/native/facade.h"

namespace quintaro {
namespace {

using namespace M_GameData;

/// "PlayerDailyTimes": 1 before the first draw, 2 before the second, 3 after.
constexpr SavedInt kPlayerDailyTimes{"PlayerDailyTimes", 1};
constexpr int kFirstDraw = 1;
constexpr int kSecondDraw = 2;
constexpr int kLaterDraws = 3;
constexpr int kLeastCoins = 40;
constexpr int kCoinsTop = 80;
constexpr int kDaysInCycle = 7;
constexpr int kVipFreeToolTimes = 6;
constexpr int kVipUnlimitedSeconds = 1800;

int DrawCoins() {
    return Random::Range(kLeastCoins, kCoinsTop);
}

// Walks the running sum until it passes `x`. With weights 1, 1, 1, 1, 0, 0 and `x` = 2.3 the sums
// are 1, 2, 3, so index 2 wins and gives `Tool_Broom`. A weight of 0 never moves the sum and so is
// never picked.
BonusData Weighted(std::span<const float> rates) {
    const float total = std::accumulate(rates.begin(), rates.end(), 0.0f);
    const float x = Random::Range(0.0f, total);
    float sum = 0;
    for (int i = 0; i < std::ssize(rates); ++i) {
        sum += rates[i];
        if (x < sum) {
            const auto type = static_cast<BonusType>(i + 1);
            return {type, type == BonusType::Gold ? DrawCoins() : 1};
        }
    }
    // Only a draw of the very top of the range gets here.
    return {BonusType::Gold, DrawCoins()};
}

}  // namespace

BonusData DrawDailyBonus(std::span<const float> rates) {
    switch (kPlayerDailyTimes.Get()) {
        case kFirstDraw: kPlayerDailyTimes.Set(kSecondDraw); return {BonusType::Gold, DrawCoins()};
        case kSecondDraw: kPlayerDailyTimes.Set(kLaterDraws); return {BonusType::Tool_Hammer, 1};
        default: return Weighted(rates);
    }
}

std::vector<RewardClaimItemData> BonusDisplay(std::span<const BonusData> rewards) {
    constexpr int kDailyBonusId = Aux_CorvaneAndroid::BonusID_Gold_Daily;
    std::vector<RewardClaimItemData> shown;
    for (const BonusData& reward : rewards) {
        switch (reward.Type) {
            case BonusType::Gold: shown.push_back({RewardClaimItemType::Gold, reward.Count, kDailyBonusId}); break;
            case BonusType::Tool_Hammer: shown.push_back({RewardClaimItemType::Lollipop, reward.Count}); break;
            case BonusType::Tool_Broom: shown.push_back({RewardClaimItemType::Rocket, reward.Count}); break;
            case BonusType::Tool_Hat: shown.push_back({RewardClaimItemType::FlyingSaucer, reward.Count}); break;
            default: break;
        }
    }
    return shown;
}

void GrantDailyBonus(std::span<const BonusData> rewards, int day) {
    for (int i = 0; i < std::ssize(rewards); ++i) {
        const BonusData& reward = rewards[i];
        if (reward.Type == BonusType::Gold) {
            AddPlayerGold(reward.Count, ResourceItemType::Daily);
        } else if (reward.Type != BonusType::Null) {
            // Tools start at `Tool_Hammer` = 2, which becomes tool 0, and `Tool_Mirror` = 6
            // becomes tool 4. Both enums must keep the same order.
            const auto tool = static_cast<M_Tool_Type>(static_cast<int>(reward.Type) - 2);
            AddTool(tool, reward.Count, ResourceItemType::Daily);
        }
        // The last day, 6, brings three rewards and fills slots 6, 7 and 8.
        SetBonusTypes(day + i, static_cast<int>(reward.Type));
    }
    if (IsVIPPlayer()) {
        // Added to what is left, so each call gives six more starts.
        SetFreeBoosterStarts(GetFreeBoosterStarts() + kVipFreeToolTimes);
        SetUnlimitedLivesTimeStamp(kVipUnlimitedSeconds, ResourceItemType::VIP);
        SetIsReceivedVIPRewarding(1);
    }
    // Counted from the `day` passed in, not from the saved one, so a repeated grant writes the
    // same value. Day 6 wraps to 0.
    SetDailyBonusID((day + 1) % kDaysInCycle);
}

}  // namespace quintaro
