/*
 * Decides when the map's offers are open and for how long. End times, bought flags and week stamps
 * are saved, and the checks write them too: the first one to get far enough starts a timer or
 * resets the week. The order of conditions therefore matters, since a short circuit keeps a timer
 * from starting early. A failed level only changes flags in `RunState`.
 */
#include "core/save/offers.h"

#include <algorithm>

#include "core/save/progress.h"
#include "core/save/run_state.h"
#include "core/tuning/vals.h"
#include "core/util/wall_clock.h"

namespace quintaro::M_GameData {
namespace {

using M_Functions::GetTimeStampToInt64;
using M_Functions::SecondsLeftInWindow;
using M_Functions::SecondsUntil;

constexpr int kPackOfferSeconds = 2 * kSecondsPerDay;
constexpr int kSkinSaleSeconds = 7 * kSecondsPerDay;
constexpr int kWeeklyOfferLevel = 51;
constexpr int kSkinSaleLevel = 61;
constexpr int kGoldPackFirstLevel = 19;
constexpr int kGoldPackSeconds = kSecondsPerHour;
constexpr int kGoldPackReturnSeconds = 20 * kSecondsPerHour;

/// Moves the key on to the current week, and says whether that was a later one: a clock turned back to an earlier week
/// empties no piggy bank and sells no pack bought this week again.
bool StartsNewWeek(const SavedStamp& week) {
    if (week.Get() >= M_Functions::CurrentWeek()) return false;
    week.Set(M_Functions::CurrentWeek());
    return true;
}

void ForgetGoldPack() {
    keys::GoldPackLevel.Delete();
    keys::GoldPackStartTime.Delete();
}

}  // namespace

bool IsNewPlayerForNovice() {
    constexpr int kNew = 1;
    constexpr int kNotNew = 2;
    // 0 means undecided. The first call settles it for good: a player first asked at level 24
    // still counts as new at 25, one first asked at 25 does not.
    if (keys::IsNewPlayerForNovice.Get() == 0)
        keys::IsNewPlayerForNovice.Set(getLastLevel() < kNoviceOfferLevel ? kNew : kNotNew);
    return keys::IsNewPlayerForNovice.Get() == kNew;
}

int GetNoviceLeftTimeInSeconds() {
    if (NoviceEndTimeStamp() == 0) SetNoviceEndTimeStamp(GetTimeStampToInt64() + kPackOfferSeconds);
    return SecondsLeftInWindow(NoviceEndTimeStamp(), kPackOfferSeconds);
}

bool CanShowNoviceActivity() {
    // The time left comes last because reading it starts the 48 hours; read sooner, they would run
    // out below level 25.
    return IsNewPlayerForNovice() && getLastLevel() >= kNoviceOfferLevel && !IsAlreadyBuyNovice() &&
           GetNoviceLeftTimeInSeconds() > 0;
}

int GetWeeklyLeftTimeInSeconds() {
    if (StartsNewWeek(keys::WeeklyActivityWeekdays)) {
        SetIsAlreadyBuyWeekly(false);
        SetWeeklyEndTimeStamp(GetTimeStampToInt64() + kPackOfferSeconds);
    }
    return SecondsLeftInWindow(WeeklyEndTimeStamp(), kPackOfferSeconds);
}

bool CanShowWeeklyActivity() {
    // The time left is read before the bought flag, since a new week clears that flag there. The
    // other way round, last week's purchase would hide the pack on the first check.
    return getLastLevel() >= kWeeklyOfferLevel && GetWeeklyLeftTimeInSeconds() > 0 && !IsAlreadyBuyWeekly();
}

void OnLevelFailedAction() {
    RunState& state = State();
    // With both packs open, the first failure brings back the novice pack and the second, finding
    // `isAlreadyFail` set, the weekly one.
    if (CanShowNoviceActivity() && !state.isAlreadyFail) {
        state.isAlreadyFail = true;
        state.isAlreadyShowNovice = false;
    } else if (CanShowWeeklyActivity() && !state.isAlreadyFailForWeekly) {
        state.isAlreadyFailForWeekly = true;
        state.isAlreadyShowWeekly = false;
    }
}

// The button checks do not call this, so until it runs, last week's purchase still hides the
// button.
void CheckGoldenPigNewWeek() {
    if (!StartsNewWeek(keys::GoldenPigByTimeWeekly)) return;
    SetIsAlreadyBuyGoldenPigWeekly(false);
    SetGoldenPigCoinNum(0);
}

bool CanShowGoldenPigBtn() {
    return getLastLevel() >= Vals::Inst()._goldenPigLevel && !IsAlreadyBuyGoldenPigWeekly();
}

bool IsNewShowGoldenPigBtn(bool isNewLevel) {
    return isNewLevel && getLastLevel() == Vals::Inst()._goldenPigLevel && !IsAlreadyBuyGoldenPigWeekly();
}

int GetSkinSaleLeftTimeInSeconds_Summer() {
    if (SkinRecordActivityCode_Summer() != SkinSaleActivityCode_Summer) {
        SetSkinRecordActivityCode_Summer(SkinSaleActivityCode_Summer);
        SetSkinEndTimeStamp_Summer(GetTimeStampToInt64() + kSkinSaleSeconds);
    }
    return SecondsLeftInWindow(SkinEndTimeStamp_Summer(), kSkinSaleSeconds);
}

bool CanShowSkinSale_Summer() {
    return getLastLevel() >= kSkinSaleLevel && GetSkinSaleLeftTimeInSeconds_Summer() > 0;
}

int GetGoldPackLevel() {
    constexpr int kLevelsAhead = 5;
    constexpr int kChapterLength = 30;
    if (keys::GoldPackLevel.Get() == 0) {
        // The target never passes the next multiple of 30: from level 19 it is 24, from 28 it is
        // 30, and from 30 itself 35.
        const int leftInChapter = kChapterLength - getLastLevel() % kChapterLength;
        keys::GoldPackLevel.Set(getLastLevel() + std::min(kLevelsAhead, leftInChapter));
    }
    return keys::GoldPackLevel.Get();
}

std::int64_t GetGoldPackStartTime() {
    if (keys::GoldPackStartTime.Get() == 0) keys::GoldPackStartTime.Set(GetTimeStampToInt64());
    return keys::GoldPackStartTime.Get();
}

int GetGoldPackLeftTime() {
    return SecondsLeftInWindow(GetGoldPackStartTime() + kGoldPackSeconds, kGoldPackSeconds);
}

bool GetIsGoldPackReady() {
    if (getLastLevel() < kGoldPackFirstLevel || getLastLevel() > Vals::Inst()._totalLevelCount - 2) return false;
    const int age = -SecondsUntil(GetGoldPackStartTime());
    // A pack shows for its first hour while the count is above 0, then stays away until more than
    // 20 hours after its start, when count and start are wiped for a fresh one.
    if (age < kGoldPackSeconds && GetTodaysGoldPackTimes() > 0) return true;
    if (age <= kGoldPackReturnSeconds) return false;
    keys::TodaysGoldPackTimes.Delete();
    ForgetGoldPack();
    return true;
}

void GoldPackOut(bool isTimeOut) {
    SetTodaysGoldPackTime(isTimeOut ? 0 : GetTodaysGoldPackTimes() - 1);
    // With times left, a new pack can begin at once. At 0 the start time must stay, as the 20
    // hours are measured from it.
    if (GetTodaysGoldPackTimes() > 0) ForgetGoldPack();
}

bool rwHasCheapOffer() {
    return getLastLevel() >= Vals::Inst()._VIPStartLevel && keys::rwHasCheapOffer.Get();
}

}  // namespace quintaro::M_GameData
