/*
 * Runs the calendar events: it opens their month windows, measures the time left in them and works
 * out which rewards are due. MonthlyEvent ties a kind to its two saved months. Reading the time
 * left can write: for watering and fertilizer it stamps the first meeting, and for Double Sweet it
 * starts the two-day run. A reset clears progress and that stamp, then opens the current month, so
 * the next read inside the window starts the event again.
 */
#include "core/save/monthly_events.h"

#include <algorithm>
#include <numeric>

#include "core/save/calendar.h"
#include "core/save/event_rules.h"
#include "core/save/solo_event.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"

namespace quintaro::M_GameData {
namespace {

constexpr int kFlowerCount = 9;
constexpr int kDoubleSweetSeconds = 2 * kSecondsPerDay;

// 202004 gives year 2020 and month 4; the day keeps its default.
DateTime FirstDayOf(int yearMonth) {
    return {.year = yearMonth / 100, .month = yearMonth % 100};
}

/// 0 outside the window, and while the kind is locked.
int SecondsLeftOfWindow(ActivityName kind, const DateTime& start, const DateTime& end) {
    // Clamped while still 64 bits wide: a passed end becomes 0 and a far one cannot overflow the
    // int.
    const auto left = static_cast<int>(std::clamp<std::int64_t>(M_Functions::GetSecondsSpan(end), 0, INT32_MAX));
    return left > 0 && M_Functions::GetSecondsSpan(start) <= 0 && IsActivityUnlocked(kind) ? left : 0;
}

/// An event that runs from one month's first day to another's.
struct MonthlyEvent {
    ActivityName kind;
    SavedInt startMonth;
    SavedInt endMonth;

    int SecondsLeft() const {
        return SecondsLeftOfWindow(kind, FirstDayOf(startMonth.Get()), FirstDayOf(endMonth.Get()));
    }

    /// Also records the moment at which the player first meets the event.
    int SecondsLeft(const SavedStamp& firstMet) const {
        const int left = SecondsLeft();
        // A stamp of 0 means not met yet, so the start is reported once until a reset clears the
        // stamp.
        if (left > 0 && firstMet.Get() == 0) {
            firstMet.Set(M_Functions::GetTimeStampToInt64());
            ReportActivityStart(EnumName(kind));
        }
        return left;
    }

    void OpenThisMonth() const {
        keys::MonthlyActivityCalendar[kind].Set(false);
        startMonth.Set(M_Functions::CurrentMonth());
        endMonth.Set(M_Functions::CurrentMonth() + 1);
    }
};

constexpr MonthlyEvent kWatering{ActivityName::Watering, keys::WateringMonthStartTime, keys::WateringMonthEndTime};
constexpr MonthlyEvent kFertilizer{ActivityName::Fertilizer, keys::FertilizerMonthStartTime,
                                   keys::FertilizerMonthEndTime};
constexpr MonthlyEvent kDoubleSweet{ActivityName::DoubleSweet, keys::DoubleSweetMonthStartTime,
                                    keys::DoubleSweetMonthEndTime};

}  // namespace

// 202013 becomes (2020 + 1) * 100 + 1 = 202101; values with another month pass unchanged.
int CheckYearMonthValid(int yearMonth) {
    return yearMonth % 100 == 13 ? (yearMonth / 100 + 1) * 100 + 1 : yearMonth;
}

void ResetWateringActivity() {
    SetWateringDropCount(0);
    SetWateringTreeGrowthState(WaterTree::Sapling);
    SetWateringTreeTotalExp(0);
    SetWateringPrize(0);
    SetWateringStartTime(0);
    kWatering.OpenThisMonth();
}

int GetWateringTimeLeftInSeconds() {
    return kWatering.SecondsLeft(keys::WateringActivityStartTime);
}

// Stage 2 needs 200 + 200 = 400; stages below 0 give 0 and those above 5 give the full 1000.
int GetNeedWateringExp(int stage) {
    return std::accumulate(m_GrowthExp.begin(), m_GrowthExp.begin() + std::clamp(stage, 0, SizeOf(m_GrowthExp)), 0);
}

void ResetFertilizerActivity() {
    SetFertilizerCount(0);
    for (int flower = 1; flower <= kFlowerCount; ++flower) SetFlowersFertilizerCount(flower, 0);
    for (int line = 1; line <= SizeOf(m_kRewardCombination); ++line) SetFlowersCombinationReward(line, 0);
    SetFertilizerStartTime(0);
    kFertilizer.OpenThisMonth();
}

std::vector<int> FertilizerLinesDue() {
    std::vector<int> due;
    for (int line = 1; line <= SizeOf(m_kRewardCombination); ++line) {
        // Lines count from 1 but the array from 0; a flower has bloomed at a count of 3.
        const auto& flowers = m_kRewardCombination[line - 1];
        const bool bloomed = std::ranges::all_of(flowers, [](int flower) {
            return GetFlowersFertilizerCount(flower) >= static_cast<int>(FertilezerFlowerState::MaxState);
        });
        if (bloomed && GetFlowersCombinationReward(line) == 0) due.push_back(line);
    }
    return due;
}

bool AllFertilizerLinesRewarded() {
    for (int line = 1; line <= SizeOf(m_kRewardCombination); ++line) {
        if (GetFlowersCombinationReward(line) == 0) return false;
    }
    return true;
}

int GetFertilizerTimeLeftInSeconds() {
    return kFertilizer.SecondsLeft(keys::FertilizerActivityStartTime);
}

void ResetDoubleSweetActivity() {
    SetIsDoubleSweetPopupReadyShow(false);
    SetDoubleSweetEndTimeStamp(0);
    SetDoubleSweetHaveGetPrize(false);
    SetDoubleSweetStage(0);
    // 0 is not a prize threshold, so this setter leaves the popup flag cleared above as it is.
    SetDoubleSweetLaunchSkillTime(0);
    kDoubleSweet.OpenThisMonth();
}

int GetDoubleSweetLeftTimeOfMonthSeconds() {
    return kDoubleSweet.SecondsLeft();
}

int GetDoubleSweetLeftTimeInSeconds() {
    // The month outranks the two days: once it closes this gives 0, so a run still going stops and
    // an unclaimed reward can no longer be received.
    if (GetDoubleSweetLeftTimeOfMonthSeconds() == 0) return 0;
    if (DoubleSweetEndTimeStamp() == 0) {
        SetIsDoubleSweetPopupReadyShow(true);
        SetDoubleSweetHaveGetPrize(false);
        SetDoubleSweetEndTimeStamp(M_Functions::GetTimeStampToInt64() + kDoubleSweetSeconds);
        ReportActivityStart(EnumName(ActivityName::DoubleSweet));
    }
    // Negative once over, which tells the end from a month without the event; never more than its two days.
    return std::min(M_Functions::SecondsUntil(DoubleSweetEndTimeStamp()), kDoubleSweetSeconds);
}

bool IsInDoubleSweetActivityTime() {
    return GetDoubleSweetLeftTimeInSeconds() > 0 || CanReceiveDoubleSweetReward();
}

// 75 launches pass 40 and 60 but not 100, so the tier is 1; this relies on ascending thresholds.
int DoubleSweetTier(int launches) {
    int tier = -1;
    for (int i = 0; i < SizeOf(m_NeedSkillTimes); ++i) {
        if (launches >= m_NeedSkillTimes[i]) tier = i;
    }
    return tier;
}

bool CanReceiveDoubleSweetReward() {
    // Below 0 means that the run has ended while its month is still open.
    return GetDoubleSweetLeftTimeInSeconds() < 0 && !DoubleSweetHaveGetPrize() &&
           DoubleSweetLaunchSkillTime() >= m_NeedSkillTimes.front();
}

void SetDoubleSweetLaunchSkillTime(int launches) {
    // The match is exact: the flag goes up when the count lands on 40, 60 or 100, not at values
    // between.
    if (Contains(m_NeedSkillTimes, launches)) SetIsDoubleSweetPopupReadyShow(true);
    keys::DoubleSweetLaunchSkillTime.Set(launches);
}

// Uses fixed dates instead of saved months and stamps nothing, so reading it does not start the
// event.
int GetValentineDayTimeLeftInSeconds() {
    return SecondsLeftOfWindow(ActivityName::ValentineDay, {2020, 2, 8}, {2020, 2, 15});
}

}  // namespace quintaro::M_GameData
