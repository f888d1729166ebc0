/*
 * Reveals the newest level in one routine, with scrolling switched off from start to finish. It
 * unlocks the level's new item if there is one, opens the button, lets the calendar and the event
 * draw have their turn, and then offers the level in a popup. The handle of the running routine
 * keeps a second reveal from starting.
 */
#include "map/level_reveal.h"

#include "core/save/calendar.h"
#include "core/save/chapters.h"
#include "core/save/progress.h"
#include "engine/engine.h"
#include "map/arrival_chain.h"
#include "map/level_button.h"
#include "map/map_panels.h"
#include "map/map_requests.h"
#include "map/maps_manager.h"
#include "map/new_item_tag.h"

namespace quintaro {
namespace {

constexpr float kLeadInSeconds = 0.5f;
constexpr float kHandOverSeconds = 1.5f;
constexpr float kPauseSeconds = 0.25f;
/// Time to see the button open before the start popup covers it.
constexpr float kAdmireSeconds = 0.7f;

}  // namespace

void LevelReveal::OpenNextLevel() {
    if (isGoingNextLevel()) return;
    owner().arrival.EndClickLock();
    running_ = StartRoutine(StepToNextLevel(M_GameData::getLastLevel()));
}

Routine LevelReveal::StepToNextLevel(int newLevel) {
    const bool unlocksCalendar = M_GameData::IsNewShowMonthlyActivityCalendarBtn();
    owner().panels.SetScrollable(false);
    co_await Seconds(kLeadInSeconds);

    const Ref<Map_BtnLevel> button = owner().panels.ButtonOf(newLevel);
    const Ref<NewItemInMap> tag = button ? button->NewItemTag() : nullptr;
    const bool handsOver = NewItemInMap::HandsOverAt(newLevel);
    if (tag) {
        // The unlocking starts at once but is awaited only when the item hands over. Otherwise it
        // plays on while the button opens.
        const RoutineHandle unlocking = tag->UnlockNewItem();
        if (handsOver) {
            co_await unlocking;
            co_await Seconds(kHandOverSeconds);
        }
    }
    co_await Seconds(kPauseSeconds);
    // This must come before Unlock, which would otherwise still find the level locked.
    M_GameData::setIsOpenNewLevel(false);
    if (button) button->Unlock();
    if (M_GameData::GetIsShowMonthlyActivityCalendar()) {
        Ref<Object> calendar;
        PerRun<MapRequests>().calendarDue(calendar);
        while (calendar) co_await NextFrame();
    }
    // The arrival that unlocks the calendar skipped the event draw at its start.
    if (unlocksCalendar) PerRun<MapRequests>().eventDrawDue();

    if (!handsOver) {
        M_GameData::setTurnNextLevel(false);
        if (!M_GameData::IsFirstLevelInMap(newLevel)) {
            co_await Seconds(kAdmireSeconds);
            owner().OpenNextLevelPopup(newLevel);
        }
    }
    owner().panels.SetScrollable(true);
}

}  // namespace quintaro
