/*
 * Answers what the level has gathered for the timed events, from the saved event state and the
 * task manager's buffered counters. Nothing here is stored or changed, so each answer holds only
 * for the moment of the call. The counts go through `CountWhile`, which ties them to the event's
 * time left.
 */
#include "shell/event_progress.h"

#include "core/save/game_data.h"
#include "core/tasks/task_manager.h"
#include "engine/base/lists.h"

namespace quintaro::EventProgress {
namespace {

using enum LF_TaskDataType;

int CountWhile(int secondsLeft, LF_TaskDataType counter) {
    return secondsLeft > 0 ? LF_TaskManager::GetInstance().TaskData_Buffer(counter) : 0;
}

}  // namespace

int Watering() {
    return CountWhile(M_GameData::GetWateringTimeLeftInSeconds(), Collect_Watering);
}

int Fertilizer() {
    return CountWhile(M_GameData::GetFertilizerTimeLeftInSeconds(), Collect_Fertilizer);
}

int CandyBoom() {
    return CountWhile(M_GameData::GetCandyBoomTimeLeftInSeconds(), Collect_Item_Multy);
}

int DeliciousCandy() {
    // Past the last stage there is no target left. Without this check the clamp in
    // `DeliciousCandyCounter` would go on counting for the last one.
    if (M_GameData::DeliciousCandyLevel() >= SizeOf(M_GameData::GetDeliciousCandyTargetList())) return 0;
    return CountWhile(M_GameData::GetDeliciousCandyTimeLeftInSeconds(), DeliciousCandyCounter());
}

LF_TaskDataType DeliciousCandyCounter() {
    const auto targets = M_GameData::GetDeliciousCandyTargetList();
    const int stage = std::clamp(M_GameData::DeliciousCandyLevel(), 0, SizeOf(targets) - 1);
    // A target is an offset from `Collect_Item_G`: 0 is that counter itself, 2 the value two above
    // it. The list must not be empty, or there is no stage to index.
    return static_cast<LF_TaskDataType>(static_cast<int>(Collect_Item_G) + targets[stage]);
}

bool EarnsLuckyEgg(int level) {
    return M_GameData::GetLuckyEggsTimeLeftInSeconds() > 0 && !M_GameData::GetIsInActivity() &&
           level >= M_GameData::getLastLevel();
}

bool CountsForDoubleSweet(int level) {
    return M_GameData::GetDoubleSweetLeftTimeInSeconds() > 0 && level == M_GameData::getLastLevel();
}

ActivityEnergyName StreakEvent() {
    return static_cast<ActivityEnergyName>(M_GameData::GetActivityEnergyIndex());
}

std::optional<int> StreakRaisedFrom() {
    using namespace M_GameData;
    const bool inARow = StreakEvent() == ActivityEnergyName::OneWin;
    if (!GetIsInActivityEnergy() || (!inARow && StreakEvent() != ActivityEnergyName::TotalWin)) return std::nullopt;
    const int before = inARow ? GetActivityEnergyOneWinBefLv() : GetActivityEnergyTotalWinBefLv();
    const int now = inARow ? GetActivityEnergyOneWinCurLv() : GetActivityEnergyTotalWinCurLv();
    // Steps of 2 before and 3 now answer 2; equal steps answer nothing.
    return before < now ? std::optional(before) : std::nullopt;
}

}  // namespace quintaro::EventProgress
