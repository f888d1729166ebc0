/*
 * Turns a level's results into flights handed to the task manager and into lines appended to the
 * caller's panel list. Nothing is stored here, so the calls depend on each other only through that
 * manager and those lists.
 */
#include "events/kinds/flights.h"

#include "core/tasks/task_manager.h"
#include "toolkit/screen_basics.h"

namespace quintaro::EventFlights {

void QueueStep(FlyTarget target, int start, bool isAdd) {
    LF_TaskManager::GetInstance().AddAddFlyProcessData({LF_TaskDataType::PlayTimes, 1, start, target, isAdd});
}

void QueueCollection(LevelWin& win, const AddFlyProcessData& flight, std::string_view icon) {
    if (flight._addCount <= 0) return;
    // With an icon the flight goes to both places: the list of what may be doubled, and the queue
    // below.
    if (!icon.empty()) win.doubles.push_back({Picture(icon), flight});
    LF_TaskManager::GetInstance().AddAddFlyProcessData(flight);
}

int CountWhile(int secondsLeft, LF_TaskDataType counter) {
    // A time of 0 or below gives 0 without asking the task manager.
    return secondsLeft > 0 ? LF_TaskManager::GetInstance().TaskData_Buffer(counter) : 0;
}

void AddCount(std::vector<EventLine>& lines, std::string_view icon, int count) {
    if (count > 0) lines.push_back({std::string(icon), std::to_string(count)});
}

void AddName(std::vector<EventLine>& lines, std::string_view icon, LanguageText name, bool isLadder) {
    lines.push_back({std::string(icon), Words(name), isLadder});
}

}  // namespace quintaro::EventFlights
