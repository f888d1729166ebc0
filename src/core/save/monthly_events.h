#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/save/saved_key.h"

/// The events that run in a calendar window. A window is a pair of months as yyyymm; reading the time left inside it
/// for the first time starts the event.
namespace quintaro::M_GameData {

namespace keys {
inline constexpr SavedInt WateringDropCount{"WateringDropCount"};
inline constexpr SavedInt WaterTreeState{"WaterTreeState"};
inline constexpr SavedInt WateringTreeTotalExp{"WateringTreeTotalExp"};
inline constexpr SavedInt WateringClaimPrize{"WateringClaimPrize"};
inline constexpr SavedStamp WateringActivityStartTime{"WateringActivityStartTime"};
inline constexpr SavedInt WateringMonthStartTime{"WateringMonthStartTime", 202004};
inline constexpr SavedInt WateringMonthEndTime{"WateringMonthEndTime", 202005};
inline constexpr SavedInt FertilizerCount{"FertilizerCount"};
inline constexpr SavedInt FlowersFertilizer{"FlowersFertilizer_"};
inline constexpr SavedInt FlowersCombinationReward{"FlowersCombinationReward_"};
inline constexpr SavedStamp FertilizerActivityStartTime{"FertilizerActivityStartTime"};
inline constexpr SavedInt FertilizerMonthStartTime{"FertilizerMonthStartTime", 202005};
inline constexpr SavedInt FertilizerMonthEndTime{"FertilizerMonthEndTime", 202006};
inline constexpr SavedStamp DoubleSweetEndTimeStamp{"DoubleSweetEndTimeStamp"};
inline constexpr SavedFlag DoubleSweetHaveGetPrize{"DoubleSweetHaveGetPrize"};
inline constexpr SavedInt DoubleSweetStage{"DoubleSweetStage"};
inline constexpr SavedInt DoubleSweetLaunchSkillTime{"DoubleSweetLaunchSkillTime"};
inline constexpr SavedFlag IsDoubleSweetPopupReadyShow{"IsDoubleSweetPopupReadyShow"};
inline constexpr SavedInt DoubleSweetMonthStartTime{"DoubleSweetMonthStartTime", 202006};
inline constexpr SavedInt DoubleSweetMonthEndTime{"DoubleSweetMonthEndTime", 202007};
inline constexpr SavedInt ValentineDayProgress{"ValentineDayProgress"};
inline constexpr SavedFlag ValentineDayPrize{"ValentineDayPrize_"};
inline constexpr SavedInt ValentineDayFreeToolTime{"ValentineDayFreeToolTime"};
inline constexpr SavedFlag IsValentineDayPopupReadyShow{"IsValentineDayPopupReadyShow"};
}  // namespace keys

/// Reads month 13 as January of the next year.
int CheckYearMonthValid(int yearMonth);

// The watering tree.
enum class WaterTree { Sapling, TallSapling, Tree, TallTree, BlossomTree, FruitTree };
inline constexpr int m_NeedWateringDropOnce = 100;
inline constexpr std::array m_GrowthExp{200, 200, 200, 200, 200};
void ResetWateringActivity();
int GetWateringTimeLeftInSeconds();
inline int GetWateringDropCount() {
    return keys::WateringDropCount.Get();
}
inline void SetWateringDropCount(int value) {
    keys::WateringDropCount.Set(value);
}
inline void AddWateringDropCount() {
    keys::WateringDropCount.Add(1);
}
inline WaterTree GetWateringTreeGrowthState() {
    return static_cast<WaterTree>(keys::WaterTreeState.Get());
}
inline void SetWateringTreeGrowthState(WaterTree stage) {
    keys::WaterTreeState.Set(static_cast<int>(stage));
}
inline int GetWateringTreeTotalExp() {
    return keys::WateringTreeTotalExp.Get();
}
inline void SetWateringTreeTotalExp(int value) {
    keys::WateringTreeTotalExp.Set(value);
}
/// The growth points that reach a stage.
int GetNeedWateringExp(int stage);
inline int GetWateringPrize() {
    return keys::WateringClaimPrize.Get();
}
inline void SetWateringPrize(int value) {
    keys::WateringClaimPrize.Set(value);
}
inline std::int64_t GetWateringStartTime() {
    return keys::WateringActivityStartTime.Get();
}
inline void SetWateringStartTime(std::int64_t value) {
    keys::WateringActivityStartTime.Set(value);
}
inline int WateringMonthStartTime() {
    return keys::WateringMonthStartTime.Get();
}
inline void SetWateringMonthStartTime(int value) {
    keys::WateringMonthStartTime.Set(value);
}
inline void SetWateringMonthEndTime(int value) {
    keys::WateringMonthEndTime.Set(value);
}
inline int WateringMonthEndTime() {
    return CheckYearMonthValid(keys::WateringMonthEndTime.Get());
}

// The flower bed: flowers 1 to 9 in three rows, and the lines 1 to 8 through them.
enum class FertilezerFlowerState { State1 = 1, State2, State3, MaxState = State3 };
inline constexpr int m_NeedFertilizerOnce = 60;
inline constexpr std::array<std::array<int, 3>, 8> m_kRewardCombination{
    {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}}};
void ResetFertilizerActivity();
int GetFertilizerTimeLeftInSeconds();
inline int GetFertilizerCount() {
    return keys::FertilizerCount.Get();
}
inline void SetFertilizerCount(int value) {
    keys::FertilizerCount.Set(value);
}
inline void AddFertilizerCount() {
    keys::FertilizerCount.Add(1);
}
inline int GetFlowersFertilizerCount(int flower) {
    return keys::FlowersFertilizer[flower].Get();
}
inline void SetFlowersFertilizerCount(int flower, int value) {
    keys::FlowersFertilizer[flower].Set(value);
}
inline int GetFlowersCombinationReward(int line) {
    return keys::FlowersCombinationReward[line].Get();
}
inline void SetFlowersCombinationReward(int line, int value) {
    keys::FlowersCombinationReward[line].Set(value);
}
/// The lines, 1 to 8, whose three flowers have bloomed fully and that have not been rewarded yet.
std::vector<int> FertilizerLinesDue();
bool AllFertilizerLinesRewarded();
inline std::int64_t GetFertilizerStartTime() {
    return keys::FertilizerActivityStartTime.Get();
}
inline void SetFertilizerStartTime(std::int64_t value) {
    keys::FertilizerActivityStartTime.Set(value);
}
inline int FertilizerMonthStartTime() {
    return keys::FertilizerMonthStartTime.Get();
}
inline void SetFertilizerMonthStartTime(int value) {
    keys::FertilizerMonthStartTime.Set(value);
}
inline void SetFertilizerMonthEndTime(int value) {
    keys::FertilizerMonthEndTime.Set(value);
}
inline int FertilizerMonthEndTime() {
    return CheckYearMonthValid(keys::FertilizerMonthEndTime.Get());
}

// Double Sweet: two days in which skill launches earn rewards.
inline constexpr std::array m_NeedSkillTimes{40, 60, 100};
/// The stages of the skill bowl, which a won furthest level fills one at a time.
inline constexpr int kDoubleSweetTopStage = 3;
void ResetDoubleSweetActivity();
int GetDoubleSweetLeftTimeOfMonthSeconds();
/// Negative once the two days are over; 0 outside the window; never more than the two days.
int GetDoubleSweetLeftTimeInSeconds();
/// Also true after the end, while a reward waits.
bool IsInDoubleSweetActivityTime();
bool CanReceiveDoubleSweetReward();
/// The highest prize tier that `launches` reach, 0 to 2; -1 below the first.
int DoubleSweetTier(int launches);
inline std::int64_t DoubleSweetEndTimeStamp() {
    return keys::DoubleSweetEndTimeStamp.Get();
}
inline void SetDoubleSweetEndTimeStamp(std::int64_t value) {
    keys::DoubleSweetEndTimeStamp.Set(value);
}
inline bool DoubleSweetHaveGetPrize() {
    return keys::DoubleSweetHaveGetPrize.Get();
}
inline void SetDoubleSweetHaveGetPrize(bool value) {
    keys::DoubleSweetHaveGetPrize.Set(value);
}
inline int DoubleSweetStage() {
    return keys::DoubleSweetStage.Get();
}
inline void SetDoubleSweetStage(int value) {
    keys::DoubleSweetStage.Set(value);
}
inline int DoubleSweetLaunchSkillTime() {
    return keys::DoubleSweetLaunchSkillTime.Get();
}
void SetDoubleSweetLaunchSkillTime(int launches);
/// A run began or a tier was reached that the popup has yet to show: it opens by itself on arriving at the map.
inline bool IsDoubleSweetPopupReadyShow() {
    return keys::IsDoubleSweetPopupReadyShow.Get();
}
inline void SetIsDoubleSweetPopupReadyShow(bool value) {
    keys::IsDoubleSweetPopupReadyShow.Set(value);
}
inline int DoubleSweetMonthStartTime() {
    return keys::DoubleSweetMonthStartTime.Get();
}
inline void SetDoubleSweetMonthStartTime(int value) {
    keys::DoubleSweetMonthStartTime.Set(value);
}
inline void SetDoubleSweetMonthEndTime(int value) {
    keys::DoubleSweetMonthEndTime.Set(value);
}
inline int DoubleSweetMonthEndTime() {
    return CheckYearMonthValid(keys::DoubleSweetMonthEndTime.Get());
}

// Valentine's Day: one fixed week of 2020.
inline constexpr int m_ValentineDayTotalHeart = 9;
inline constexpr std::array m_ValentineDayTargetHeart{1, 4, 7, 9};
int GetValentineDayTimeLeftInSeconds();
inline int GetValentineDayProgress() {
    return keys::ValentineDayProgress.Get();
}
inline void SetValentineDayProgress(int value) {
    keys::ValentineDayProgress.Set(value);
}
inline bool GetValentineDayPrize(int prize) {
    return keys::ValentineDayPrize[prize].Get();
}
inline void SetValentineDayPrize(int prize) {
    keys::ValentineDayPrize[prize].Set(true);
}
/// A won level counted a heart that the valentine popup has yet to show: it opens by itself on arriving at the map.
inline bool IsValentineDayPopupReadyShow() {
    return keys::IsValentineDayPopupReadyShow.Get();
}
inline void SetIsValentineDayPopupReadyShow(bool value) {
    keys::IsValentineDayPopupReadyShow.Set(value);
}
/// The level starts left that come with free pre-level boosters: an event's prize, the VIP's daily bonus and a
/// purchase give them.
inline int GetFreeBoosterStarts() {
    return keys::ValentineDayFreeToolTime.Get();
}
inline void SetFreeBoosterStarts(int value) {
    keys::ValentineDayFreeToolTime.Set(value);
}

}  // namespace quintaro::M_GameData
