#pragma once

#include "core/save/saved_key.h"

/// Sound, language, and the things that are shown or done only once.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedFlag IsMusicOpen{"Dader3_IsMusicOpen", true};
inline constexpr SavedFlag IsAudioOpen{"Dader3_IsAudioOpen", true};
inline constexpr SavedFlag RealMusicOpen{"Dader3_RealMusicOpen", true};
inline constexpr SavedFlag RealAudioOpen{"Dader3_RealAudioOpen", true};
inline constexpr SavedInt LanguageSelectType{"LanguageSelectType", -1};
inline constexpr SavedFlag IsFirstOpenGame{"IsFirstOpenGame", true};
inline constexpr SavedFlag IsPrivacyProvided{"IsPrivacyProvided_mopub"};
inline constexpr SavedFlag HasGiftAdsGuided{"HasGiftAdsGuided"};
inline constexpr SavedFlag HasTaskGuided{"HasTaskGuided"};
inline constexpr SavedFlag HasShowTaskToday{"HasShowTaskToday"};
inline constexpr SavedInt CompensateTips{"CompensateTips"};
inline constexpr SavedInt Tatagum{"Tatagum"};
inline constexpr SavedFlag Guide{"guide_"};
inline constexpr SavedFlag ifHasCheckedPlayerTest{"ifHasCheckedPlayerTest"};
inline constexpr SavedFlag isThisTestGroupPlayer{"isThisTestGroupPlayer", true};
inline constexpr SavedInt LoadingIndex{"Dader_3_LoadingIndex"};
inline constexpr SavedInt HistoryID{"HistoryID"};
inline constexpr SavedInt CurrentDecorateIndex{"CurrentDecorateIndex"};
inline constexpr SavedInt CurrentSurplusGiftIndex{"CurrentSurplusGiftIndex", -1};
inline constexpr SavedInt RepeatPutHouse{"RepeatPutHouse"};
}  // namespace keys

/// Whether music and sounds play now. `isReal` also records it as the player's own choice.
inline bool getIsMusicOpen() {
    return keys::IsMusicOpen.Get();
}
inline bool getIsAudioOpen() {
    return keys::IsAudioOpen.Get();
}
void setIsMusicOpen(bool open, bool isReal);
void setIsAudioOpen(bool open, bool isReal);
/// The player's own choice.
inline bool isMusicOpen() {
    return keys::RealMusicOpen.Get();
}
inline void SetMusicChoice(bool value) {
    keys::RealMusicOpen.Set(value);
}
inline bool isAudioOpen() {
    return keys::RealAudioOpen.Get();
}
inline void SetAudioChoice(bool value) {
    keys::RealAudioOpen.Set(value);
}
/// Goes back to the player's own choice.
void resumeAudiostates();

/// A `LanguageType` value; -1 until the player picks one.
inline int LanguageSelectType() {
    return keys::LanguageSelectType.Get();
}
inline void SetLanguageSelectType(int value) {
    keys::LanguageSelectType.Set(value);
}

inline bool IsFirstOpenGame() {
    return keys::IsFirstOpenGame.Get();
}
inline void SetIsFirstOpenGame(bool value) {
    keys::IsFirstOpenGame.Set(value);
}
inline bool IsPrivacyProvided() {
    return keys::IsPrivacyProvided.Get();
}
inline void SetIsPrivacyProvided(bool value) {
    keys::IsPrivacyProvided.Set(value);
}
inline bool HasGiftAdsGuided() {
    return keys::HasGiftAdsGuided.Get();
}
inline void SetHasGiftAdsGuided(bool value) {
    keys::HasGiftAdsGuided.Set(value);
}
inline bool HasTaskGuided() {
    return keys::HasTaskGuided.Get();
}
inline void SetHasTaskGuided(bool value) {
    keys::HasTaskGuided.Set(value);
}
/// The day's task panel is switched off: it always counts as shown.
inline bool IfHasShowTaskToday() {
    return true;
}
inline void SetIfHasShowTaskToday(bool value) {
    keys::HasShowTaskToday.Set(value);
}
inline int BuildModeNewTips() {
    return keys::CompensateTips.Get();
}
inline void SetBuildModeNewTips(int value) {
    keys::CompensateTips.Set(value);
}
inline int TatagumTips() {
    return keys::Tatagum.Get();
}
inline void SetTatagumTips(int value) {
    keys::Tatagum.Set(value);
}
/// Whether the level's tutorial has been shown.
inline bool isGuideOpened(int level) {
    return keys::Guide[level].Get();
}
inline void guideEnd(int level) {
    keys::Guide[level].Set(true);
}

/// Puts the player in an A/B group at the first start, and reads the group at every start.
void CheckFirstPlay();

bool IsScreenTall();
void SetIsScreenTall(bool tall);
inline void CheckIsScreenTall() {
    SetIsScreenTall(false);
}

inline int GetLoadingIndex() {
    return keys::LoadingIndex.Get();
}
inline void SetLoadingIndex(int value) {
    keys::LoadingIndex.Set(value);
}
inline int AiDataCollectHistoryID() {
    return keys::HistoryID.Get();
}
inline void SetAiDataCollectHistoryID(int value) {
    keys::HistoryID.Set(value);
}
inline int CurrentDecorateIndex() {
    return keys::CurrentDecorateIndex.Get();
}
inline void SetCurrentDecorateIndex(int value) {
    keys::CurrentDecorateIndex.Set(value);
}
inline int CurrentSurplusGiftIndex() {
    return keys::CurrentSurplusGiftIndex.Get();
}
inline void SetCurrentSurplusGiftIndex(int value) {
    keys::CurrentSurplusGiftIndex.Set(value);
}
/// How far the island's first guide has come, as "RepeatPutHouse" keeps it: the house is still to be put, it stands,
/// and the guide is behind the player (the hands that point the way to it have shown, or the skins have been seen).
inline constexpr int kHouseToPut = 0, kHousePut = 1, kHouseGuideDone = 2;
inline int RepeatPutHouse() {
    return keys::RepeatPutHouse.Get();
}
inline void SetRepeatPutHouse(int value) {
    keys::RepeatPutHouse.Set(value);
}

}  // namespace quintaro::M_GameData
