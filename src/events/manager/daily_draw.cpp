/*
 * Settles which events run and starts new ones by weighted chance. `RefreshAllActivityNew` drives
 * it: the refreshes bring stored state and buttons up to date and count what runs, then unlocked
 * kinds are gathered into `candidates`, the preferred ones move into `pool`, and `Start` launches
 * from `pool` until the day's number is reached. The stored draw day is the gate between the two
 * halves, so the refreshes run on every call and the draw at most once for a day. State lives in
 * the saved game data, the current `MapVisit()` and the hooks of each `EventKind`; the manager may
 * be absent, and then button changes are skipped.
 */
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

// Null while no manager exists, so each use checks it before touching buttons.
ActivityManage* Manager() {
    return ActivityManage::Instance ? &*ActivityManage::Instance : nullptr;
}

void ShowButton(SpecialBtnType type, bool open) {
    if (ActivityManage* manager = Manager()) manager->SetButtonOpen(type, open);
}

/// The group of the configuration that holds the kind; `Totalize` for none.
ActivityGroupType GroupOf(ActivityName kind) {
    for (const ActivityGroup& group : Activity_Config::Inst().activityGroups) {
        if (std::ranges::find(group.activityInfos, kind, &ActivityInfo::name) != group.activityInfos.end())
            return group.groupType;
    }
    return ActivityGroupType::Totalize;
}

/// A won prize level waits to be claimed in the solo popup: a new solo event must not wipe it.
bool SoloPrizeWaits() {
    return GetActivityTakePrize() && (MapVisit().isNeedOpenActivityPopup ||
                                      (Manager() && Manager()->PopupOf(static_cast<ActivityName>(GetActivityIndex()))));
}

// A waiting prize keeps the whole group out of the draw; otherwise each solo event whose unlock
// level the player has reached goes in.
void AddSoloCandidates(Candidates& candidates, int last) {
    if (SoloPrizeWaits()) return;
    for (ActivityInfo& info : Activity_Config::Inst().GetActivityGroup(ActivityGroupType::Solo)) {
        if (info.unlockLevel <= last) candidates.push_back(&info);
    }
}

// With 500 levels in total, a player below 470 gets every unlocked entry from index 1 on, one at
// 470 to 479 gets the entry at index 1 alone, and one at 480 or above gets none.
void AddStreakCandidates(Candidates& candidates, int last) {
    const int total = Vals::Inst()._totalLevelCount;
    const std::span<ActivityInfo> streaks = Activity_Config::Inst().GetActivityGroup(ActivityGroupType::Energy);
    Candidates found;
    // Entry 0 is passed over here, and `UpdateActivityEnergy` likewise does not count index 0 as
    // running outside an event level.
    for (int index = 1; index < SizeOf(streaks); ++index) {
        ActivityInfo& info = streaks[index];
        if (info.unlockLevel > last) continue;
        // Leaves with `found` still local, so nothing reaches the candidates.
        if (last >= total - kNoStreakWithin) return;
        if (last < total - kOnlyInARowWithin) {
            found.push_back(&info);
        } else if (index == 2) {
            // Replaces whatever was gathered; this branch is reached when the entry at index 2 is
            // unlocked.
            found = {&streaks[1]};
            break;
        }
    }
    candidates.insert(candidates.end(), found.begin(), found.end());
}

// Weights keep the order of the candidates, so an index drawn from them is valid in the list
// itself.
std::vector<int> WeightsOf(const Candidates& candidates) {
    std::vector<int> weights;
    for (const ActivityInfo* info : candidates) weights.push_back(info->power);
    return weights;
}

/// Moves the candidate picked by weight from one list to the other.
ActivityInfo* TakeByWeight(Candidates& from) {
    // The list must not be empty. Both callers see to that: the top-up takes no more than the list
    // holds, and the starting loop stops at an empty pool.
    const int index = M_Functions::GetIndexByWeight(WeightsOf(from));
    ActivityInfo* taken = from[index];
    from.erase(from.begin() + index);
    return taken;
}

// The entry has already left the pool. The kind's `drawn` hook, where there is one, does the
// actual starting; this function then removes the rivals that may not run beside it.
void Start(ActivityInfo& info, Candidates& pool, int today) {
    Log::Info("The draw starts {}", EnumName(info.name));
    if (const EventKind* kind = FindEventKind(info.name); kind && kind->drawn) kind->drawn(info, today);
    // One solo ladder and one win-streak event at a time.
    const ActivityGroupType group = GroupOf(info.name);
    if (group == ActivityGroupType::Solo || group == ActivityGroupType::Energy) {
        std::erase_if(pool, [group](const ActivityInfo* entry) { return GroupOf(entry->name) == group; });
    }
}

/// Shows or hides each kind's button as its refresh finds it, and answers how many of the kinds count as running.
int Refresh(const std::vector<const EventKind*>& kinds) {
    // Being shown and being counted are separate answers, so a kind can show its button without
    // using up a place in the day's number. `refresh` is called unchecked: the lists passed in
    // must hold kinds that have it.
    int running = 0;
    for (const EventKind* kind : kinds) {
        const EventKind::Running found = kind->refresh();
        if (kind->button) ShowButton(kind->button->type, found.shown);
        running += found.counts ? 1 : 0;
    }
    return running;
}

/// Adds the candidates of the kinds with their own hook of the draw, each from its row of the configuration.
void AddKindCandidates(Candidates& candidates, Candidates& pool, int last, int today) {
    // `First` skips the candidates and goes straight to the pool, ahead of the calendar kinds; a
    // kind without a configuration row is left out.
    for (const EventKind* kind : KindsToDraw()) {
        ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(KindOf(*kind));
        if (!info) continue;
        switch (kind->drawPlace(*info, last, today)) {
            case EventKind::DrawPlace::None: break;
            case EventKind::DrawPlace::Candidate: candidates.push_back(info); break;
            case EventKind::DrawPlace::First: pool.push_back(info); break;
        }
    }
}

}  // namespace

// The ladders and the kinds are refreshed before anything is drawn, because the number still to
// start is what the drawn total leaves after the running ones.
void RefreshAllActivityNew() {
    RefreshSpecialActivity();
    const bool solo = UpdateActivity();
    if (!solo && Manager()) Manager()->ChangeActivityButtonState(false);
    const bool energy = UpdateActivityEnergy();
    if (!energy) {
        ActivityManage::CloseActivityEnergy();
        // With the index at -1 the next `UpdateActivityEnergy` stops early, and the event stays
        // over until a new one is started.
        SetActivityEnergyIndex(-1);
    }
    const int running = (solo ? 1 : 0) + (energy ? 1 : 0) + RefreshKindButtons();

    // Read and compared after the refreshes: if setting up a button led to a nested draw, that one
    // has stored the day and this one stops here.
    const int today = M_Functions::GetTodaysDate();
    // A clock turned back to a day already drawn, or to one before it, draws nothing again.
    if (today <= GetRefreshActivityDay()) return;
    Activity_Config& config = Activity_Config::Inst();
    // The two configured lists run in parallel: the index drawn from the weights picks the count
    // at the same place.
    const int drawn = config.activityRefreshCount[M_Functions::GetIndexByWeight(config.activityRefreshCountPower)];
    // If 3 is drawn and 2 events run, 1 is to start; if 3 already run, the day is stored as drawn
    // and nothing starts, even should one of them end later today.
    const int target = drawn - running;
    if (target <= 0) return SetRefreshActivityDay(today);

    const int last = getLastLevel();
    Candidates candidates;
    Candidates pool;
    if (!solo && Vals::Inst().haveActivity) AddSoloCandidates(candidates, last);
    if (!energy && Vals::Inst().haveActivityEnergy) AddStreakCandidates(candidates, last);
    AddKindCandidates(candidates, pool, last, today);

    // Nothing stored: the draw tries again at the next call.
    if (running == 0 && candidates.empty()) return;

    // The kinds of the calendar that are not finished this month come first.
    for (int i = SizeOf(candidates) - 1; i >= 0; --i) {
        const ActivityInfo* info = candidates[i];
        if (!info->bShowInMonth || IsActivityHaveFinished(info->name)) continue;
        pool.push_back(candidates[i]);
        candidates.erase(candidates.begin() + i);
    }
    // A single preferred kind is mixed with all the remaining candidates and competes with them by
    // weight. With none, or with two or more, the pool is only filled up to the target: 2
    // preferred and a target of 3 add one weighted pick.
    if (SizeOf(pool) == 1) {
        pool.insert(pool.end(), candidates.begin(), candidates.end());
    } else if (SizeOf(pool) < target) {
        const int more = std::min(target - SizeOf(pool), SizeOf(candidates));
        for (int i = 0; i < more; ++i) pool.push_back(TakeByWeight(candidates));
    }

    // Stored before the starts, so a draw requested from within a `drawn` hook ends at the day
    // check.
    SetRefreshActivityDay(today);
    Log::Info("allCandidataCount :{}", SizeOf(pool));
    // Can end short of the target, since starting a solo or win-streak event removes the others of
    // its group from the pool.
    for (int started = 0; started < target && !pool.empty(); ++started) {
        Start(*TakeByWeight(pool), pool, today);
    }
}

// Separates a return from an event level (`GetIsInActivity`) from a plain arrival. A loss keeps
// the event running while time is left and may drop the ladder; a win with a prize to take keeps
// it running even after time is up. False tells the caller to hide the button and allows a new
// solo event to be drawn.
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
        // Cleared at once, so one return from a level is answered one time.
        SetIsInActivity(false);
        if (!GetActivityWin()) {
            if (timeIsUp) return false;
            visit.isNeedOpenActivityPopup = true;
            show();
            if (!GetActivityIsUseHeart()) return true;
            visit.activityIsFail = true;
            // Cleared so that the same loss cannot drop the ladder again.
            SetActivityIsUseHeart(false);
            const EventKind* kind = FindEventKind(static_cast<ActivityName>(GetActivityIndex()));
            // A ladder with its own rule for falling back applies it in the hook and answers the
            // level to animate from. Otherwise a loss at level 4 stores 4 for the popup and sets
            // the ladder back to 1.
            if (kind && kind->ladder && kind->ladder->fellBack) {
                visit.lastActivityLevel = kind->ladder->fellBack();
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
            // A level past the last one means the ladder is finished: on a ladder of 5, level 6
            // closes the event.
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

// Runs strictly before its end time. Unlike the solo check, it leaves the in-level flag set.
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

// Does nothing when no map is present.
void ActivityEnergyPlay() {
    if (!MapsManager::_inst) return;
    if (getIsOpenNewLevel()) return MapsManager::_inst->reveal.OpenNextLevel();
    MapsManager::_inst->OpenNextLevelPopup(getLastLevel());
}

// The duration is in hours. With 72 hours and start day 100, the sum is 103, so the kind is due
// from day 104.
bool IsDue(const ActivityInfo& info, int startDay, int last, int today) {
    return last >= info.unlockLevel && info.duration / kHoursPerDay + startDay < today;
}

// Both lists are searched because a kind in either may have a window; those without the hook are
// passed over.
bool bHasSprcialActivity() {
    const auto runs = [](const EventKind* kind) { return kind->windowLeft && kind->windowLeft() > 0; };
    return std::ranges::any_of(WindowedKindsToRefresh(), runs) || std::ranges::any_of(KindsToRefresh(), runs);
}

// A new window opens only when none has time left and no kind was restarted this month. The
// comparison is `>=`, so a stored month later than the current one, as after turning the clock
// back, also blocks it.
void RefreshSpecialActivity() {
    const auto restartedSince = [](const EventKind* kind) {
        return kind->restartedIn && kind->restartedIn() >= M_Functions::CurrentMonth();
    };
    if (!bHasSprcialActivity() && std::ranges::none_of(KindsToRestart(), restartedSince)) {
        std::vector<const EventKind*> unlocked;
        for (const EventKind* kind : KindsToRestart()) {
            const ActivityInfo* info = Activity_Config::Inst().GetActivityInfo(KindOf(*kind));
            if (info && getLastLevel() >= info->unlockLevel) unlocked.push_back(kind);
        }
        // One unlocked kind is picked at random; the check keeps the pick from running on an empty
        // list.
        if (!unlocked.empty()) unlocked[M_Functions::RandomInt(SizeOf(unlocked))]->restart();
    }
    // The count is dropped: these kinds do not lower the number of events the draw may start.
    Refresh(WindowedKindsToRefresh());
}

int RefreshKindButtons() {
    return Refresh(KindsToRefresh());
}

}  // namespace quintaro::EventDraw
