/*
 * Runs three collection events whose whole state lives in saved keys. Starting one stores its
 * start day, resets its progress and then announces it; the time left is worked out from that day,
 * and for Delicious Candy and Lucky Eggs a completion cuts it to 0. Delicious Candy and Candy Boom
 * mark the monthly calendar from here, through FinishActivityOnce. The egg slots are read through
 * SettleEggSlots, so that the slots won always fit the number of eggs opened.
 */
#include "core/save/collection_events.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/event_rules.h"
#include "core/save/progress.h"
#include "core/save/solo_event.h"
#include "core/util/chance.h"
#include "core/util/lookups.h"
#include "core/util/wall_clock.h"
#include "engine/base/log.h"

namespace quintaro::M_GameData {
namespace {

constexpr std::array kCandyStageNeeds{30, 50, 70, 90, 110, 130};
constexpr int kCandyColours = 6;
constexpr int kOrdinaryEggRewards = 10;
constexpr std::array kCandyBoomNeeds{50, 80, 120};

/// A collection event never outlasts the day after its start.
int SecondsLeft(ActivityName kind, int startDay) {
    // Days are plain numbers: on day 100 a start on day 99 or 100 is passed on, while one on day
    // 98 gives 0.
    return startDay < M_Functions::GetTodaysDate() - 1 ? 0 : SecondsLeftOfDailyEvent(kind, startDay);
}

/// An event finished on its first day counts as begun a day earlier, so that the draw may start it again sooner.
void Complete(const SavedFlag& completed, bool value, const SavedDay& startDay, int secondsLeft) {
    // The caller must work out secondsLeft while the event still counts as running. Once it is
    // complete the time left is 0, so completing it again does not move the start day a second
    // time.
    if (value && secondsLeft > kSecondsPerDay) startDay.Add(-1);
    completed.Set(value);
}

int TotalLevelOf(ActivityName kind) {
    const ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(kind);
    // An event without a configuration counts as having no levels, which the clamps below have to
    // allow for.
    return info ? info->totalLevel : 0;
}

float Progress(int count, int need) {
    // Both sides become floats first, since 15 / 30 in integers would be 0 and not 0.5. The need
    // must be above 0.
    return Clamp01(static_cast<float>(count) / static_cast<float>(need));
}

std::vector<int> NumbersBelow(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

/// One that the player's next level drops.
int DrawFirstCandyColour() {
    const int drawn = M_Functions::RandomInt(kCandyColours);
    // Tries the colours in turn from the drawn one, wrapping round: a draw of 4 tries 4, 5, 0, 1,
    // 2 and 3. At most one pass is made, so a level that drops none of them ends in the fallback
    // below.
    for (int step = 0; step < kCandyColours; ++step) {
        const int colour = (drawn + step) % kCandyColours;
        if (isLastLevelContainsItem(colour)) return colour;
    }
    Log::Warning("The furthest level drops no colour with which Delicious Candy could start");
    return 0;
}

std::vector<int> OpenEggSlots() {
    std::vector<int> slots = NumbersBelow(kLuckyEggSlots);
    std::erase_if(slots, [](int slot) { return keys::LuckyEggsRewards[slot].Get(); });
    return slots;
}

/// Wins slots until the eggs that are left can hold the rest.
std::vector<int> SettleEggSlots() {
    std::vector<int> open = OpenEggSlots();
    // With 14 eggs open, 2 are left. If 3 slots are still open, one must be won now; with 2 open
    // slots nothing happens.
    while (!open.empty() && kLuckyEggCount - LuckyEggsLevel() < SizeOf(open)) {
        // The slot drawn last goes first, if it is still open. If that is not enough, the next
        // pass no longer finds it among the open ones and wins all the rest at once.
        if (Contains(open, LastLuckyEggsId())) open = {LastLuckyEggsId()};
        for (const int slot : open) keys::LuckyEggsRewards[slot].Set(true);
        open = OpenEggSlots();
        if (open.empty()) SetIsLuckyEggsGiftReady(true);
    }
    return open;
}

int ClampDifficulty(int difficulty) {
    // The lower bound is applied last, so a missing configuration, with its total of 0, still
    // gives difficulty 1. std::clamp would not allow an upper bound below the lower one.
    return std::max(std::min(difficulty, TotalLevelOf(ActivityName::CandyBoom)), 1);
}

}  // namespace

void RefreshDeliciousCandy(int day) {
    SetDeliciousCandyActiveDay(day);
    SetIsDeliciousCandyComplete(false);
    SetDeliciousCandyLevel(0);
    refreshDeliciousCandyTargetList();
    AnnounceActivity(ActivityName::DeliciousCandy);
}

int GetDeliciousCandyTimeLeftInSeconds() {
    // The last stage is saved as its pack opens and the completion only as it closes: a game that ends in between
    // has no stage left to collect for, so it counts as complete.
    const bool complete = IsDeliciousCandyComplete() || DeliciousCandyLevel() >= kDeliciousCandyStages;
    return complete ? 0 : SecondsLeft(ActivityName::DeliciousCandy, DeliciousCandyActiveDay());
}

void SetIsDeliciousCandyComplete(bool complete) {
    // GetDeliciousCandyTimeLeftInSeconds would not do here: it already returns 0 once the last
    // stage is saved, which happens before the completion, so the start day would never be moved
    // back.
    const int daysLeft =
        IsDeliciousCandyComplete() ? 0 : SecondsLeft(ActivityName::DeliciousCandy, DeliciousCandyActiveDay());
    Complete(keys::IsDeliciousCandyComplete, complete, keys::DeliciousCandyActiveDay, daysLeft);
}

void SetDeliciousCandyLevel(int stage) {
    keys::DeliciousCandyLevel.Set(stage);
    SetDeliciousCandyCollectCount(0);
    if (stage == SizeOf(kCandyStageNeeds)) FinishActivityOnce(ActivityName::DeliciousCandy);
}

std::array<int, 6> GetDeliciousCandyTargetList() {
    const std::string_view everyColour = keys::DeliciousCandyTargetList.fallback;
    std::string digits = keys::DeliciousCandyTargetList.Get();
    // The fallback holds each colour once, so it gives both the expected length and the permitted
    // digits. The length matters most: the transform below writes one entry for each digit into an
    // array of six, without a bounds check.
    if (digits.size() != everyColour.size() || digits.find_first_not_of(everyColour) != std::string::npos) {
        digits = everyColour;
    }
    std::array<int, kCandyColours> colours{};
    std::ranges::transform(digits, colours.begin(), [](char digit) { return digit - '0'; });
    return colours;
}

void refreshDeliciousCandyTargetList() {
    std::vector<int> left = NumbersBelow(kCandyColours);
    std::string digits;
    while (!left.empty()) {
        // Only the first colour depends on the player's level. The others are drawn from those
        // left, so each colour is the target of exactly one stage.
        const int colour = digits.empty() ? DrawFirstCandyColour() : left[M_Functions::RandomInt(SizeOf(left))];
        digits += std::to_string(colour);
        RemoveFirst(left, colour);
    }
    keys::DeliciousCandyTargetList.Set(digits);
}

int GetDeliciousCandyNeedCountByLevel(int stage) {
    return Common_Expand::getVal(kCandyStageNeeds, stage, kCandyStageNeeds.front());
}

float DeliciousCandyCollectRate() {
    return Progress(DeliciousCandyCollectCount(), GetDeliciousCandyNeedCountByLevel(DeliciousCandyLevel()));
}

void RefreshLuckyEggs(int day) {
    SetLuckyEggsActiveDay(day);
    SetIsLuckyEggsComplete(false);
    refreshLuckyEggsActivityData();
    AnnounceActivity(ActivityName::LuckyEggs);
}

void refreshLuckyEggsActivityData() {
    SetLuckyEggsLevel(0);
    // The eggs are counted by the configuration, but the slots by the constant, so the slots are
    // cleared even if the event has no configuration.
    for (int egg = 0; egg < TotalLevelOf(ActivityName::LuckyEggs); ++egg) {
        keys::LuckyEggsState[egg].Set(false);
        keys::LuckyEggsColor[egg].Set(M_Functions::RandomInt(2));
    }
    for (int slot = 0; slot < kLuckyEggSlots; ++slot) keys::LuckyEggsRewards[slot].Set(false);
    SetIsLuckyEggsGiftReady(false);
    const std::vector<int> order = Common_Expand::randomList_Int(NumbersBelow(kOrdinaryEggRewards));
    for (int index = 0; index < SizeOf(order); ++index) keys::EggRewardID[index].Set(order[index]);
    // -1 matches no slot, so SettleEggSlots cannot take a draw of the previous run for one of this
    // run.
    SetLastLuckyEggsId(-1);
}

int GetLuckyEggsTimeLeftInSeconds() {
    return IsLuckyEggsComplete() ? 0 : SecondsLeft(ActivityName::LuckyEggs, LuckyEggsActiveDay());
}

void SetIsLuckyEggsComplete(bool complete) {
    Complete(keys::IsLuckyEggsComplete, complete, keys::LuckyEggsActiveDay, GetLuckyEggsTimeLeftInSeconds());
}

void SetLuckyEggsLevel(int opened) {
    keys::LuckyEggsLevel.Set(std::clamp(opened, 0, TotalLevelOf(ActivityName::LuckyEggs)));
}

// Call it once for each egg: the count of open eggs rises even if this egg was open before.
void OpenLuckyEgg(int egg) {
    keys::LuckyEggsState[egg].Set(true);
    SetLuckyEggsLevel(LuckyEggsLevel() + 1);
}

std::array<bool, kLuckyEggSlots> GetLuckyEggsRewards() {
    std::array<bool, kLuckyEggSlots> won;
    won.fill(true);
    for (const int slot : SettleEggSlots()) won[slot] = false;
    return won;
}

int LuckyEggsRewardsCount() {
    return kLuckyEggSlots - SizeOf(SettleEggSlots());
}

void SetLuckyEggsRewardsOpen(int slot) {
    keys::LuckyEggsRewards[slot].Set(true);
    // SettleEggSlots raises the flag only for slots that it wins itself. When the call above wins
    // the last one, its loop never runs, so the flag is set here.
    if (SettleEggSlots().empty()) SetIsLuckyEggsGiftReady(true);
}

bool LuckyEggHoldsPiece(int broken, int found, int roll) {
    // The third egg holds a piece if the first two held none.
    if (broken == 2 && found == 0) return true;
    const int eggsLeft = kLuckyEggCount - broken, piecesLeft = kLuckyEggSlots - found;
    // From here on every egg left must hold a piece, or the set could not be completed.
    if (eggsLeft == piecesLeft) return true;
    // The last piece waits until thirteen eggs are broken.
    if (found == kLuckyEggSlots - 1 && broken <= 12) return false;
    // The chance is the share of pieces among the eggs left. For the first egg it is 6 * 100 / 16
    // = 37.5, so rolls of 0 to 37 win; with 4 broken and 2 found it is 400 / 12 = 33.3, so rolls
    // of 0 to 33 win.
    return static_cast<float>(piecesLeft) * 100.0f / static_cast<float>(eggsLeft) > static_cast<float>(roll);
}

int GetLuckyEggsRandomRewards() {
    const std::vector<int> open = SettleEggSlots();
    if (open.empty()) return -1;
    // The draw is only remembered, not won. SetLuckyEggsRewardsOpen marks it, or SettleEggSlots
    // does when the eggs run short.
    SetLastLuckyEggsId(open[M_Functions::RandomInt(SizeOf(open))]);
    return LastLuckyEggsId();
}

void RefreshCandyBoom(int day) {
    SetCandyBoomActiveDay(day);
    refreshCandyBoomActivityData();
    AnnounceActivity(ActivityName::CandyBoom);
}

void refreshCandyBoomActivityData() {
    constexpr int kDifficulties = kCandyBoomNeeds.size();
    int next = M_Functions::RandomInt(kDifficulties) + 1;
    // The difficulty announced as next becomes the present one. Only when none is saved yet does
    // the fresh draw serve for it.
    SetCandyBoomLevel(CandyBoomLevelNext() != 0 ? CandyBoomLevelNext() : next);
    // Must follow the line above, as it compares with the new difficulty. A repeat moves on to one
    // of the other two: from 2, a draw of 0 gives 2 % 3 + 1 = 3 and a draw of 1 gives 3 % 3 + 1 =
    // 1.
    if (next == CandyBoomLevel()) next = (next + M_Functions::RandomInt(2)) % kDifficulties + 1;
    SetCandyBoomLevelNext(next);
    SetCandyBoomTargetCollectCount(0);
}

void ClaimCandyBoomCycle() {
    refreshCandyBoomActivityData();
    FinishActivityOnce(ActivityName::CandyBoom);
    // Unlike the calendar's stamp, this report goes out for every target claimed.
    ReportActivityComplete(EnumName(ActivityName::CandyBoom));
}

int GetCandyBoomTimeLeftInSeconds() {
    return SecondsLeft(ActivityName::CandyBoom, CandyBoomActiveDay());
}

void SetCandyBoomLevel(int difficulty) {
    keys::CandyBoomLevel.Set(ClampDifficulty(difficulty));
}

void SetCandyBoomLevelNext(int difficulty) {
    keys::CandyBoomLevelNext.Set(ClampDifficulty(difficulty));
}

int CandyBoomTargetNeedCount() {
    // Difficulties count from 1 and the list from 0, so difficulty 2 needs 80.
    return Common_Expand::getVal(kCandyBoomNeeds, CandyBoomLevel() - 1, kCandyBoomNeeds.front());
}

float CandyBoomProgressRate() {
    return Progress(CandyBoomTargetCollectCount(), CandyBoomTargetNeedCount());
}

}  // namespace quintaro::M_GameData

namespace quintaro::M_GameData {

LF_TaskDataType DeliciousCandyCounter() {
    const auto targets = GetDeliciousCandyTargetList();
    // A finished event stands at stage 6, one past the last target, and is held at index 5.
    const int stage = std::clamp(DeliciousCandyLevel(), 0, static_cast<int>(targets.size()) - 1);
    // Relies on the colours' counters following Collect_Item_G in the order of the colour indices:
    // a target of 3 gives the third counter after it.
    return static_cast<LF_TaskDataType>(static_cast<int>(LF_TaskDataType::Collect_Item_G) + targets[stage]);
}

}  // namespace quintaro::M_GameData
