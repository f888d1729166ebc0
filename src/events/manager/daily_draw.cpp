#include "events/manager/daily_draw.h"

#include <algorithm>
#include <vector>

#include "core/events/activity_config.h"
#include "core/save/game_data.h"
#include "core/tuning/vals.h"
#include "core/util/chance.h"
#include "core/util/constants.h"
#include "core/util/wall_clock.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "events/kinds/event_kind.h"
#include "events/manager/activity_manage.h"
#include "events/manager/map_visit.h"
#include "map/level_reveal.h"
#include "map/maps_manager.h"

namespace quintaro::EventDraw {
namespace {

using namespace M_GameData;

/// Candidates stand for their configured info; two are the same when they are the same info.
using Candidates = std::vector<ActivityInfo*>;

/// Below this distance from the last level no win-streak event starts, and below the next only wins in a row.
constexpr int kNoStreakWithin = 20;
constexpr int kOnlyInARowWithin = 30;
constexpr int kSoloKinds = 3;

ActivityManage* Manager() {
    return ActivityManage::Instance ? &*ActivityManage::Instance : nullptr;
}

void ShowButton(SpecialBtnType type, bool open) {
    if (ActivityManage* manager = Manager()) manager->SetButtonOpen(type, open);
}

ActivityInfo* FirstOf(ActivityGroupType group, int index = 0) {
    const std::span<ActivityInfo> infos = Activity_Config::Inst().GetActivityGroup(group);
    return index < SizeOf(infos) ? &infos[index] : nullptr;
}

bool IsSolo(ActivityName kind) {
    return static_cast<int>(kind) < kSoloKinds;
}
bool IsStreak(ActivityName kind) {
    return kind == ActivityName::Empty || kind == ActivityName::OneWin || kind == ActivityName::TotalWin;
}

/// A kind that runs from a start day may start again once its days have passed.
bool IsDue(const ActivityInfo* info, int startDay, int last, int today) {
    return info && last >= info->unlockLevel && info->duration / kHoursPerDay + startDay < today;
}

/// A won prize level waits to be claimed in the solo popup: a new solo event must not wipe it.
bool SoloPrizeWaits() {
    return GetActivityTakePrize() && (MapVisit().isNeedOpenActivityPopup ||
                                      (Manager() && Manager()->PopupOf(static_cast<ActivityName>(GetActivityIndex()))));
}

void AddSoloCandidates(Candidates& candidates, int last) {
    if (SoloPrizeWaits()) return;
    for (ActivityInfo& info : Activity_Config::Inst().GetActivityGroup(ActivityGroupType::Solo)) {
        if (info.unlockLevel <= last) candidates.push_back(&info);
    }
}

void AddStreakCandidates(Candidates& candidates, int last) {
    const int total = Vals::Inst()._totalLevelCount;
    const std::span<ActivityInfo> streaks = Activity_Config::Inst().GetActivityGroup(ActivityGroupType::Energy);
    Candidates found;
    for (int index = 1; index < SizeOf(streaks); ++index) {
        ActivityInfo& info = streaks[index];
        if (info.unlockLevel > last) continue;
        if (last >= total - kNoStreakWithin) return;
        if (last < total - kOnlyInARowWithin) {
            found.push_back(&info);
        } else if (index == 2) {
            found = {&streaks[1]};
            break;
        }
    }
    candidates.insert(candidates.end(), found.begin(), found.end());
}

std::vector<int> WeightsOf(const Candidates& candidates) {
    std::vector<int> weights;
    for (const ActivityInfo* info : candidates) weights.push_back(info->power);
    return weights;
}

/// Moves the candidate picked by weight from one list to the other.
ActivityInfo* TakeByWeight(Candidates& from) {
    const int index = M_Functions::GetIndexByWeight(WeightsOf(from));
    ActivityInfo* taken = from[index];
    from.erase(from.begin() + index);
    return taken;
}

void Start(ActivityInfo& info, Candidates& pool, int today) {
    Log::Info("The draw starts {}", EnumName(info.name));
    const auto leave = [&pool](bool (*same)(ActivityName)) {
        std::erase_if(pool, [same](const ActivityInfo* entry) { return same(entry->name); });
    };
    if (const EventKind* kind = FindEventKind(info.name); kind && kind->drawn) kind->drawn(info, today);
    // One solo ladder and one win-streak event at a time.
    if (IsSolo(info.name)) leave(IsSolo);
    if (IsStreak(info.name)) leave(IsStreak);
}

/// Adds the buttons of the joker and of Lily's sale, and answers how many of them run.
int RefreshSideButtons() {
    int running = 0;
    if (GoldChestTimeLeft() < 1) {
        ShowButton(SpecialBtnType::Joker, false);
    } else if (std::ranges::all_of(GetGoldChestTakeStates(), [](int state) { return state == 2; })) {
        ShowButton(SpecialBtnType::Joker, false);
    } else {
        ShowButton(SpecialBtnType::Joker, getLastLevel() <= GoldChestLevels()[2]);
        ++running;
    }
    if (GetLilySaleTimeLeftInSeconds() < 1) {
        ShowButton(SpecialBtnType::LilySale, false);
    } else {
        ShowButton(SpecialBtnType::LilySale, LilySaleCanBuyCount() > 0);
        ++running;
    }
    return running;
}

}  // namespace

void RefreshAllActivityNew() {
    RefreshSpecialActivity();
    const bool solo = UpdateActivity();
    if (!solo && Manager()) Manager()->ChangeActivityButtonState(false);
    const bool energy = UpdateActivityEnergy();
    if (!energy) {
        ActivityManage::CloseActivityEnergy();
        SetActivityEnergyIndex(-1);
    }
    int running = (solo ? 1 : 0) + (energy ? 1 : 0) + ActivityManage::RefreshNewActivityButtonState();
    running += RefreshSideButtons();

    const int today = M_Functions::GetTodaysDate();
    if (today == GetRefreshActivityDay()) return;
    Activity_Config& config = Activity_Config::Inst();
    const int drawn = config.activityRefreshCount[M_Functions::GetIndexByWeight(config.activityRefreshCountPower)];
    const int target = drawn - running;
    if (target <= 0) return SetRefreshActivityDay(today);

    const int last = getLastLevel();
    Candidates candidates;
    Candidates pool;
    if (!solo && Vals::Inst().haveActivity) AddSoloCandidates(candidates, last);
    if (!energy && Vals::Inst().haveActivityEnergy) AddStreakCandidates(candidates, last);
    ActivityInfo* candy = FirstOf(ActivityGroupType::Linear);
    if (IsDue(candy, DeliciousCandyActiveDay(), last, today)) candidates.push_back(candy);
    ActivityInfo* eggs = FirstOf(ActivityGroupType::Stable);
    if (IsDue(eggs, LuckyEggsActiveDay(), last, today)) candidates.push_back(eggs);
    ActivityInfo* boom = FirstOf(ActivityGroupType::Random);
    if (IsDue(boom, CandyBoomActiveDay(), last, today)) candidates.push_back(boom);
    ActivityInfo* joker = FirstOf(ActivityGroupType::Other);
    if (joker && CheckGoldChestReady() && last >= joker->unlockLevel) candidates.push_back(joker);
    ActivityInfo* lily = FirstOf(ActivityGroupType::Other, 1);
    if (IsDue(lily, LilySaleActivityDay(), last, today)) pool.push_back(lily);

    // Nothing stored: the draw tries again at the next call.
    if (running == 0 && candidates.empty()) return;

    // The kinds of the calendar that are not finished this month come first.
    for (int i = SizeOf(candidates) - 1; i >= 0; --i) {
        const ActivityInfo* info = candidates[i];
        if (!info->bShowInMonth || IsActivityHaveFinished(info->name)) continue;
        pool.push_back(candidates[i]);
        candidates.erase(candidates.begin() + i);
    }
    if (SizeOf(pool) == 1) {
        pool.insert(pool.end(), candidates.begin(), candidates.end());
    } else if (SizeOf(pool) < target) {
        const int more = std::min(target - SizeOf(pool), SizeOf(candidates));
        for (int i = 0; i < more; ++i) pool.push_back(TakeByWeight(candidates));
    }

    SetRefreshActivityDay(today);
    Log::Info("allCandidataCount :{}", SizeOf(pool));
    for (int started = 0; started < target && !pool.empty(); ++started) {
        Start(*TakeByWeight(pool), pool, today);
    }
}

bool UpdateActivity() {
    if (!Vals::Inst().haveActivity) {
        ActivityManage::CloseActivity();
        return false;
    }
    UpdateHeart();
    if (GetActivityIndex() < 0) return false;
    CheatingInTesting();
    if (GetActivityIsEnd()) return false;

    ActivityManage* manager = Manager();
    EventMapVisit& visit = MapVisit();
    const bool timeIsUp = M_Functions::GetTimeStampToInt64() >= GetActivityEndTimeStamp();
    const auto show = [manager] {
        if (manager) manager->ChangeActivityButtonState(true);
    };
    if (GetIsInActivity()) {
        SetIsInActivity(false);
        if (!GetActivityWin()) {
            if (timeIsUp) return false;
            visit.isNeedOpenActivityPopup = true;
            show();
            if (!GetActivityIsUseHeart()) return true;
            visit.activityIsFail = true;
            SetActivityIsUseHeart(false);
            if (GetActivityIndex() == static_cast<int>(ActivityName::RichMan)) {
                visit.lastActivityLevel = keys::LastPoint_RichMan.Get();
                keys::LastPoint_RichMan.Set(0);
                // Written with the fall back, not when the board next opens: the start is no level, and a game ended
                // before then must find the dice free there.
                keys::CompleteLastLevel_RichMan.Set(true);
            } else {
                visit.lastActivityLevel = GetActivityLevel();
                SetActivityLevel(1);
            }
            return true;
        }
        keys::CompleteLastLevel_RichMan.Set(true);
        if (timeIsUp && !GetActivityTakePrize()) return false;
    } else {
        if (timeIsUp) return false;
        if (!GetActivityTakePrize()) {
            const ActivityInfo* info = Activity_Config::Inst().CurrentSoloActivity();
            if (info && GetActivityLevel() > info->totalLevel) {
                ActivityManage::CloseActivity();
                return false;
            }
            show();
            return true;
        }
    }
    // Flagged before the button shows: its ended countdown draws again at once, and must find the prize waiting.
    visit.isNeedOpenActivityPopup = true;
    show();
    return true;
}

bool UpdateActivityEnergy() {
    if (!Vals::Inst().haveActivityEnergy) {
        ActivityManage::CloseActivityEnergy();
        return false;
    }
    const int index = GetActivityEnergyIndex();
    if (index < 0) return false;
    CheatingInTesting();
    if (GetActivityEnergyIsEnd()) return false;
    const bool beforeEnd = M_Functions::GetTimeStampToInt64() < GetActivityEnergyEndTimeStamp();
    if (!beforeEnd) return false;
    if (GetIsInActivityEnergy()) {
        if (Manager()) Manager()->ChangeActivityEnergyButtonState(true);
        return true;
    }
    return index != 0;
}

void ActivityEnergyPlay() {
    if (!MapsManager::_inst) return;
    if (getIsOpenNewLevel()) return MapsManager::_inst->reveal.OpenNextLevel();
    MapsManager::_inst->OpenNextLevelPopup(getLastLevel());
}

bool bHasSprcialActivity() {
    return GetValentineDayTimeLeftInSeconds() > 0 || GetWateringTimeLeftInSeconds() > 0 ||
           GetFertilizerTimeLeftInSeconds() > 0 || GetDoubleSweetLeftTimeOfMonthSeconds() > 0;
}

void RefreshSpecialActivity() {
    if (!bHasSprcialActivity()) {
        std::vector<ActivityName> activityList;
        for (const ActivityName kind : {ActivityName::Watering, ActivityName::Fertilizer}) {
            const ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(kind);
            if (info && getLastLevel() >= info->unlockLevel) activityList.push_back(kind);
        }
        if (!activityList.empty()) {
            const ActivityName picked = activityList[M_Functions::RandomInt(SizeOf(activityList))];
            picked == ActivityName::Watering ? ResetWateringActivity() : ResetFertilizerActivity();
        }
    }
    ShowButton(SpecialBtnType::ValentineDay, GetValentineDayTimeLeftInSeconds() > 0);
    ShowButton(SpecialBtnType::WateringTree, GetWateringTimeLeftInSeconds() > 0 && GetWateringPrize() == 0);
    ShowButton(SpecialBtnType::Fertilizer,
               GetFertilizerTimeLeftInSeconds() > 0 && !IsActivityHaveFinished(ActivityName::Fertilizer));
    ShowButton(SpecialBtnType::DoubleSweet, IsInDoubleSweetActivityTime());
}

}  // namespace quintaro::EventDraw
