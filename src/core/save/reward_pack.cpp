/*
 * Pays out a pack reward by reward, sending each to the coin, booster or life functions under the
 * activity source. Coins take another way when the caller passes a `CoinShower`, which then does
 * the crediting itself.
 */
#include "core/save/reward_pack.h"

#include "core/save/boosters.h"
#include "core/save/coins.h"
#include "core/save/lives.h"
#include "core/util/wall_clock.h"
#include "engine/base/errors.h"

namespace quintaro::M_GameData {
namespace {

constexpr int kOriginOfMapPack = 6;
constexpr int kOriginOfEventPack = 7;

void Grant(const ActivityReward& reward) {
    constexpr auto kSource = ResourceItemType::Activity;
    using enum ActivityRewardType;
    switch (reward.type) {
        case Gold: return AddPlayerGold(reward.number, kSource);
        case Lollipop: return AddTool(M_Tool_Type::Hammer, reward.number, kSource);
        case Rocket: return AddTool(M_Tool_Type::FlyBroom, reward.number, kSource);
        case FlyingSaucer: return AddTool(M_Tool_Type::MagicCap, reward.number, kSource);
        case Heart:
            for (int life = 0; life < reward.number; ++life) AddHeart();
            return;
        case FreeHeart:
            // The number is minutes, except that 1 stands for an hour.
            return SetUnlimitedLivesTimeStamp(reward.number > 1 ? reward.number * kSecondsPerMinute : kSecondsPerHour,
                                              kSource);
        // Other reward types are passed over without an error.
        default: return;
    }
}

}  // namespace

void GetGiftInPackReward(std::span<const ActivityReward> pack, int packType, bool isGoldChest,
                         const CoinShower& flyCoins) {
    if (pack.empty()) Fail("no pop pack!");
    for (const ActivityReward& reward : pack) {
        // Coins go either to `flyCoins` or to `Grant`, never both, or they would be credited
        // twice.
        if (reward.type == ActivityRewardType::Gold && flyCoins) {
            // Only pack type 0 without a gold chest counts as a map pack.
            flyCoins(reward.number, packType != 0 || isGoldChest ? kOriginOfEventPack : kOriginOfMapPack);
        } else {
            Grant(reward);
        }
    }
}

}  // namespace quintaro::M_GameData
