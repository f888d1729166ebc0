#include <algorithm>
#include <utility>

#include "core/events/activity_config.h"
#include "core/save/calendar.h"
#include "core/save/game_data.h"
#include "events/kinds/event_kind.h"
#include "events/kinds/flights.h"

// The flower bed on the level's signals: the fertiliser that a won level collected flies to the map.
namespace quintaro {
namespace {

int Fertilizer() {
    return EventFlights::CountWhile(M_GameData::GetFertilizerTimeLeftInSeconds(), LF_TaskDataType::Collect_Fertilizer);
}

void OnWon(LevelWin& win) {
    EventFlights::QueueCollection(win,
                                  {LF_TaskDataType::Collect_Fertilizer, Fertilizer(), M_GameData::GetFertilizerCount(),
                                   FlyTarget::Of(ActivityName::Fertilizer), true});
}

void AddCounted() {
    if (M_GameData::GetFertilizerTimeLeftInSeconds() > 0) M_GameData::keys::FertilizerCount.Add(Fertilizer());
}

void Lines(std::vector<EventLine>& lines) {
    EventFlights::AddCount(lines, "fertilizer", Fertilizer());
}

/// While the flower bed runs, dropping pieces carry fertiliser; a cleared one counts. A tree that runs too keeps its
/// own look and count.
void MarkPieces(PieceMark& mark) {
    if (M_GameData::GetFertilizerTimeLeftInSeconds() <= 0) return;
    mark.drops = true;
    if (std::exchange(mark.claimed, true)) return;
    mark.picture = "board/marks/fertiliser";
    mark.counter = LF_TaskDataType::Collect_Fertilizer;
}

constexpr EventKind::MapButton kButton{.lockName = "ActivityFertilizerButtonClick",
                                       .secondsLeft = M_GameData::GetFertilizerTimeLeftInSeconds,
                                       .countdown = EventKind::Seconds<M_GameData::GetFertilizerTimeLeftInSeconds>,
                                       .ended = EventKind::Over<M_GameData::GetFertilizerTimeLeftInSeconds>,
                                       .hidesOnlyAtTheEnd = true,
                                       .bounces = false};

/// The bed's button shows for the month until it is finished; the month does not count among the events that the
/// draw tops up.
EventKind::Running Refresh() {
    return {M_GameData::GetFertilizerTimeLeftInSeconds() > 0 &&
                !M_GameData::IsActivityHaveFinished(ActivityName::Fertilizer),
            false};
}

/// Lines that bloomed together are paid in one pack, their rewards added up by kind.
void FillPack(RewardPack& pack) {
    pack.lines = M_GameData::FertilizerLinesDue();
    for (const int line : pack.lines) {
        for (const ActivityReward& gift : Activity_Config::Inst().GetRewards(ActivityName::Fertilizer, line - 1)) {
            const auto same = std::ranges::find(pack.gifts, gift.type, &ActivityReward::type);
            if (same == pack.gifts.end()) {
                pack.gifts.push_back(gift);
            } else {
                same->number += gift.number;
            }
        }
    }
}

void GrantPack(const RewardPack& pack) {
    using namespace M_GameData;
    for (const int line : pack.lines) SetFlowersCombinationReward(line, 1);
    if (AllFertilizerLinesRewarded() && !IsActivityHaveFinished(ActivityName::Fertilizer)) {
        FinishActivityOnce(ActivityName::Fertilizer);
        ReportActivityComplete("Fertilizer");
    }
}

}  // namespace

REGISTER_EVENT_KIND(Fertilizer, {.popup = "LevelRes/Events/FertilizerPopup",
                                 .icon = "ui/events/fertilizer",
                                 .calendarName = LanguageText::Month_Fertilizer,
                                 .refresh = Refresh,
                                 .windowLeft = M_GameData::GetFertilizerTimeLeftInSeconds,
                                 .restart = M_GameData::ResetFertilizerActivity,
                                 .restartedIn = M_GameData::FertilizerMonthStartTime,
                                 .button = &kButton,
                                 .flight = "Fertilizer",
                                 .fillPack = FillPack,
                                 .grantPack = GrantPack,
                                 .onWon = OnWon,
                                 .addCounted = AddCounted,
                                 .gainLines = Lines,
                                 .lossLines = Lines,
                                 .pieceMark = MarkPieces});

}  // namespace quintaro
