#include "core/events/activity_config.h"
#include "core/events/solo_rules.h"
#include "core/save/game_data.h"
#include "core/util/analytics_names.h"
#include "core/util/functions.h"
#include "engine/base/lists.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"
#include "platform/native/facade.h"

// The win-streak events on the level's signals: a win that raised the streak flies a step onto their button.
namespace quintaro {
namespace {

using namespace M_GameData;

constexpr int kLongestStreak = 4;

/// The win-streak event of the day, whether or not the player has joined it.
ActivityEnergyName StreakEvent() {
    return static_cast<ActivityEnergyName>(GetActivityEnergyIndex());
}

/// The step from which a win has just raised the player's streak; nothing when it has not.
std::optional<int> StreakRaisedFrom() {
    const bool inARow = StreakEvent() == ActivityEnergyName::OneWin;
    if (!GetIsInActivityEnergy() || (!inARow && StreakEvent() != ActivityEnergyName::TotalWin)) return std::nullopt;
    const int before = inARow ? GetActivityEnergyOneWinBefLv() : GetActivityEnergyTotalWinBefLv();
    const int now = inARow ? GetActivityEnergyOneWinCurLv() : GetActivityEnergyTotalWinCurLv();
    return before < now ? std::optional(before) : std::nullopt;
}

/// Only the newest level counts, and not while the solo ladder is played.
bool Counts() {
    const bool isNewest = getMapLevel() >= getLastLevel() || M_Functions::IsTestMod();
    return isNewest && !GetIsInActivity() && GetIsInActivityEnergy();
}

/// Entering the newest level puts the streak at stake: a win restores it, one step longer.
void StakeStreak(int) {
    if (!Counts()) return;
    switch (StreakEvent()) {
        case ActivityEnergyName::None: State().isOpenActvivtyEnergyPopup = false; break;
        case ActivityEnergyName::OneWin:
            State().isOpenActvivtyEnergyPopup = true;
            SetActivityEnergyOneWinBefLv(GetActivityEnergyOneWinCurLv());
            SetActivityEnergyOneWinCurLv(0);
            break;
        case ActivityEnergyName::TotalWin:
            State().isOpenActvivtyEnergyPopup = true;
            SetActivityEnergyTotalWinBefLv(GetActivityEnergyTotalWinCurLv());
            break;
        default: break;
    }
}

/// The win restores the staked streak one step longer, and marks the prize of a step that pays one.
void CheckActivtyEnergyState() {
    if (!Counts()) return;
    if (StreakEvent() == ActivityEnergyName::OneWin) {
        const int wins = GetActivityEnergyOneWinBefLv();
        wins < kLongestStreak ? SetActivityEnergyTakePrize(true) : SetActivityEnergyOneWinGetReward(wins);
        SetActivityEnergyOneWinCurLv(wins + 1);
    } else if (StreakEvent() == ActivityEnergyName::TotalWin) {
        const int wins = GetActivityEnergyTotalWinBefLv() + 1;
        if (IsAnyOf(wins, 2, 8, 20)) SetActivityEnergyTakePrize(true);
        SetActivityEnergyTotalWinCurLv(wins);
    }
}

/// The strip of the streak in a row stands under the popups of the world's levels.
void StripDue(bool& due) {
    if (!GetIsInActivity() && StreakEvent() == ActivityEnergyName::OneWin) due = true;
}

void FillStrip(StripSteps& strip) {
    if (GetIsInActivity() || StreakEvent() != ActivityEnergyName::OneWin) return;
    strip.before = std::min(GetActivityEnergyOneWinBefLv(), strip.steps) - 1;
    strip.current = std::min(GetActivityEnergyOneWinCurLv(), strip.steps) - 1;
    SetActivityEnergyOneWinBefLv(strip.current + 1);
    if (const ActivityInfo* event = Activity_Config::Inst().GetActivityInfo(ActivityName::OneWin)) {
        for (int step = 0; step < std::min(strip.steps, SizeOf(event->rewardGroups)); ++step) {
            std::vector<ActivityRewardType>& rewards = strip.rewards.emplace_back();
            for (const ActivityReward& reward : event->rewardGroups[step].rewardPairGroup) {
                rewards.push_back(reward.type);
            }
        }
    }
    if (!strip.onStart || strip.before >= strip.current || !GetActivityEnergyTakePrize()) return;
    SetActivityEnergyTakePrize(false);
    SetActivityEnergyOneWinGetReward(strip.current);
    Facade().GAEvent(fmt::format("{}OneWin:RewardLevel{}", M_Functions::Event_Count_Activity, strip.current));
}

void OnWon(LevelWin& win) {
    if (win.isEventLevel) return;
    if (const std::optional<int> from = StreakRaisedFrom()) {
        EventFlights::QueueStep(LF_FlyItemType::MainActivity, *from);
    }
}

void GainLines(std::vector<EventLine>& lines) {
    if (SoloRules::IsPlayingEventLevel() || !StreakRaisedFrom() || !IsNewLevel()) return;
    if (StreakEvent() == ActivityEnergyName::OneWin) {
        return EventFlights::AddName(lines, "streak", LanguageText::Month_OneWin, true);
    }
    EventFlights::AddName(lines, "trophy", LanguageText::Month_TotalWin, true);
}

void LossLines(std::vector<EventLine>& lines) {
    if (GetIsInActivity() && getHeartUse() && GetActivityLevel() > 1) return;  // the solo ladder's line stands
    if (GetIsInActivityEnergy() && StreakEvent() == ActivityEnergyName::OneWin && GetActivityEnergyOneWinBefLv() > 0 &&
        IsNewLevel()) {
        EventFlights::AddName(lines, "streak", LanguageText::Month_OneWin, true);
    }
}

}  // namespace

REGISTER_EVENT_KIND(WinStreak, {.onWon = OnWon,
                                .gainLines = GainLines,
                                .lossLines = LossLines,
                                .onEntering = StakeStreak,
                                .onVictory = CheckActivtyEnergyState,
                                .stripDue = StripDue,
                                .stripSteps = FillStrip});

}  // namespace quintaro
