/*
 * Keeps the social account, the college and challenge state, and a best-friend record for each
 * level in saved keys. Accessors go straight to their key, so nothing is cached here. The
 * signed-in id and the id that owns the progress are written separately, so one can change without
 * the other. WinnerInfo gathers five per-level keys into one value.
 */
#pragma once

#include <string>

#include "core/save/saved_key.h"

/// Who the player is on the social network, and the records kept about friends.
namespace quintaro::M_GameData {

namespace keys {
// The texts are the names that values are saved under, so changing one, even its spelling, loses
// touch with existing saves.
inline constexpr SavedText FBID{"Dader3_FBID"};
inline constexpr SavedText PlayerFBID{"PlayerFBID"};
inline constexpr SavedFlag IsNewRecord{"IsNewRecord"};
inline constexpr SavedText UserName{"Dader3_UserName"};
inline constexpr SavedText UserMail{"Dader3_UserMail"};
inline constexpr SavedInt UserCollege{"Dader3_UserCollege"};
inline constexpr SavedFlag IsCollegeUnlock{"Dader3_IsCollegeUnlcok"};
// Starts as true, so the first unlock counts as new until RecordFirsTimeUnlockCollege clears it.
inline constexpr SavedFlag FirstUnlockCollege{"FirstUnlockCollege", true};
inline constexpr SavedFlag IsCollegeOpen{"Dader3_IsCollegeOpen"};
inline constexpr SavedFlag IsCollegeActive{"Dader3_IsCollegeActive", true};
inline constexpr SavedInt ChallengeRound{"Dader3_ChallengeRound"};
// The five Winner keys are bases: indexing one with a level gives that level's own entry.
inline constexpr SavedText WinnerName{"Dader3_WinnerName"};
inline constexpr SavedInt WinnerScore{"Dader3_WinnerScore"};
inline constexpr SavedText WinnerTime{"Dader3_WinnerTime"};
inline constexpr SavedInt WinnerCollege{"Dader3_WinnerCollege"};
inline constexpr SavedText WinnerFBID{"Dader3_WinnerFBID"};
}  // namespace keys

/// The signed-in player's id; empty when signed out.
inline std::string GetFBID() {
    return keys::FBID.Get();
}
// Not a plain write: it also emits socialIdChanged, which setting the key directly would skip.
void SetFBID(const std::string& id);
/// The id to which the saved progress belongs.
inline std::string PlayerFBID() {
    return keys::PlayerFBID.Get();
}
inline void SetPlayerFBID(std::string_view value) {
    keys::PlayerFBID.Set(value);
}
/// The saved progress is newer than its copy on the data server.
inline bool IsNewRecord() {
    return keys::IsNewRecord.Get();
}
inline void SetIsNewRecord(bool value) {
    keys::IsNewRecord.Set(value);
}

inline std::string GetUserName() {
    return keys::UserName.Get();
}
inline void SetUserName(std::string_view value) {
    keys::UserName.Set(value);
}
inline std::string GetUserMail() {
    return keys::UserMail.Get();
}
inline void SetUserMail(std::string_view value) {
    keys::UserMail.Set(value);
}
inline int GetUserCollege() {
    return keys::UserCollege.Get();
}
inline void SetUserCollege(int value) {
    keys::UserCollege.Set(value);
}
inline bool GetIsCollegeUnlock() {
    return keys::IsCollegeUnlock.Get();
}
inline void SetIsCollegeUnlock(bool value) {
    keys::IsCollegeUnlock.Set(value);
}
inline bool IsFirsTimeUnlockCollege() {
    return keys::FirstUnlockCollege.Get();
}
// One way: no accessor here sets the flag back to true.
inline void RecordFirsTimeUnlockCollege() {
    keys::FirstUnlockCollege.Set(false);
}
inline bool GetIsCollegeOpen() {
    return keys::IsCollegeOpen.Get();
}
inline void SetIsCollegeOpen(bool value) {
    keys::IsCollegeOpen.Set(value);
}
inline bool GetIsCollegeActive() {
    return keys::IsCollegeActive.Get();
}
inline void SetIsCollegeActive(bool value) {
    keys::IsCollegeActive.Set(value);
}
inline int GetChallengeRound() {
    return keys::ChallengeRound.Get();
}
inline void SetChallengeRound(int value) {
    keys::ChallengeRound.Set(value);
}

/// The friend with the best score on a level.
struct WinnerInfo {
    std::string Name;
    int score = 0;
    std::string WinnerFBID;
    std::string Time;
    int College = 0;

    // Compares all five fields, so a change of Time alone makes two records unequal.
    bool operator==(const WinnerInfo&) const = default;
};
WinnerInfo getWinnerInfo(int level);
void setWinnerInfo(int level, const WinnerInfo& info);

}  // namespace quintaro::M_GameData
