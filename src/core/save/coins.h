#pragma once

#include "core/save/resource_types.h"
#include "core/save/saved_key.h"

/// The coin balance. Callers check that the player can pay before they spend.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt PlayerGold{"Dader3_PlayerGold"};
}  // namespace keys

inline int GetPlayerGold() {
    return keys::PlayerGold.Get();
}
inline void SetPlayerGold(int value) {
    keys::PlayerGold.Set(value);
}
/// A gain.
void AddPlayerGold(int amount, ResourceItemType source);
/// A spend: `amount` is negative.
void AddPlayerGold(int amount, UseResourceType use);

}  // namespace quintaro::M_GameData
