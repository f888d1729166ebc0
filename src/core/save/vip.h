/*
 * Reads and writes membership, offer and award values straight through saved keys, with no copy
 * held in memory. Membership is a number tested against 0, while the waiting award is stored by
 * name. These functions neither compare the end stamp with the clock nor use up an award.
 */
#pragma once

#include <cstdint>

#include "core/save/saved_key.h"

/// VIP membership, and the awards that wait for the next level.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt VIPState{"VIPState"};
inline constexpr SavedInt VIPRewardState{"VIPRewardState"};
// Read as a moment, so a day stored too far ahead of the clock comes back as today.
inline constexpr SavedDay ShowVipTimerInDay{"ShowVipTimerInDay"};
inline constexpr SavedFlag IsVIP199UpdateNoticeShow{"IsVIP199UpdateNoticeShow"};
inline constexpr SavedStamp TempVipEndStamp{"TempVipEndStamp"};
// This text matches the `Empty` enumerator, so a store without the key reads as no award.
inline constexpr SavedText SantaClausAward{"SantaClausAward", "Empty"};
inline constexpr SavedInt AddOneMoveChance{"AddOneMoveChance"};
inline constexpr SavedInt AddRewardMoveChance{"AddRewardMoveChance"};
}  // namespace keys

/// 0 for a player who is no VIP.
inline int GetVIPState() {
    return keys::VIPState.Get();
}
inline void SetVIPState(int value) {
    keys::VIPState.Set(value);
}
// Tests for anything but 0, so a negative state counts as membership too.
inline bool IsVIPPlayer() {
    return GetVIPState() != 0;
}
inline int GetIsReceivedVIPRewarding() {
    return keys::VIPRewardState.Get();
}
inline void SetIsReceivedVIPRewarding(int value) {
    keys::VIPRewardState.Set(value);
}
/// The day on which the VIP offer was last shown.
inline int ShowVipTimeInDay() {
    return keys::ShowVipTimerInDay.Get();
}
inline void SetShowVipTimeInDay(int value) {
    keys::ShowVipTimerInDay.Set(value);
}
inline bool IsVIP199UpdateShowed() {
    return keys::IsVIP199UpdateNoticeShow.Get();
}
inline void SetIsVIP199UpdateShowed(bool value) {
    keys::IsVIP199UpdateNoticeShow.Set(value);
}
inline std::int64_t TempVipEndStamp() {
    return keys::TempVipEndStamp.Get();
}
inline void SetTempVipEndStamp(std::int64_t value) {
    keys::TempVipEndStamp.Set(value);
}

// The names are what gets stored, so a renamed enumerator would no longer match older saves,
// whereas the order plays no part.
enum class SantaClausAwardType { Empty, IsTempVip, ShopPreferences, AddOneMove };
inline SantaClausAwardType SantaClausAward() {
    // A stored text that matches no enumerator reads as `Empty`.
    return EnumFromName<SantaClausAwardType>(keys::SantaClausAward.Get()).value_or(SantaClausAwardType::Empty);
}
inline void SetSantaClausAward(SantaClausAwardType award) {
    keys::SantaClausAward.Set(EnumName(award));
}

/// Extra moves that the next level starts with.
inline int AddOneMoveChance() {
    // Reading does not use the moves up: the count stays until the setter writes another.
    return keys::AddOneMoveChance.Get();
}
inline void SetAddOneMoveChance(int value) {
    keys::AddOneMoveChance.Set(value);
}
inline int AddRewardMoveChance() {
    return keys::AddRewardMoveChance.Get();
}
inline void SetAddRewardMoveChance(int value) {
    keys::AddRewardMoveChance.Set(value);
}

}  // namespace quintaro::M_GameData
