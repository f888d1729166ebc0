#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/events/activity_config.h"
#include "core/events/activity_types.h"
#include "core/events/level_events.h"
#include "core/text/language_text.h"
#include "events/map/special_button_type.h"

namespace quintaro {

/// What one kind of timed event does on the level's signals. A kind is a folder of `src/events/kinds/` whose source
/// registers its hooks with `REGISTER_EVENT_KIND`; each hook runs at the kind's place in the fixed order of that hook
/// (`event_orders.cpp`). A hook left empty is skipped.
struct EventKind {
    /// A button of the kind's own on the map.
    struct MapButton {
        SpecialBtnType type;
        ActivityName kind;
        /// The named click lock that keeps a second tap within a second from opening a second popup.
        const char* lockName;
        bool ignoredWhileNewLevelOpens = true;
        /// Tested on a tap: at 0 or below the tap runs the daily draw instead. Null for no test.
        int (*secondsLeft)() = nullptr;
    };

    /// The template of the kind's popup, and the icon of its button and its calendar tile; empty when it has none.
    const char* popup = nullptr;
    const char* icon = nullptr;
    /// The kind's name on its tile of the month's calendar; without one the tile shows the registered name.
    std::optional<LanguageText> calendarName;
    /// Starts the kind, which the day's draw has drawn: `info` is its configuration, `today` the day's date.
    void (*drawn)(const ActivityInfo& info, int today) = nullptr;
    const MapButton* button = nullptr;
    /// Records what a won level means to the kind and queues its flights onto the map.
    void (*onWon)(LevelWin& win) = nullptr;
    /// Adds what a won level counted (`LF_TaskManager::TaskData_Buffer`) to the kind's own total.
    void (*addCounted)() = nullptr;
    /// Adds what a choice card added to a flight of the kind's to the kind's own total; `target` is the flight's.
    void (*addGain)(LF_FlyItemType target, int count) = nullptr;
    /// Answers a failed level.
    void (*onLost)(LevelLoss& loss) = nullptr;
    /// Adds the kind's line to the panel of what the level gains.
    void (*gainLines)(std::vector<EventLine>& lines) = nullptr;
    /// Adds the kind's line to the quit popup: what leaving the level loses.
    void (*lossLines)(std::vector<EventLine>& lines) = nullptr;
    /// Answers the player entering a level from its start popup.
    void (*onEntering)(int level) = nullptr;
    /// Settles what a won level means to the kind, before the victory show lists it.
    void (*onVictory)() = nullptr;
    /// Adds to the targets of the level skill, launched in a level.
    void (*skillLaunched)(int level, int& targets) = nullptr;
    /// Sets the kind's mark on dropping pieces.
    void (*pieceMark)(PieceMark& mark) = nullptr;
    /// Adds the kind's badge to a screen of the level.
    void (*badges)(LevelBadges& badges) = nullptr;
    /// Sets `due` when the kind's strip stands under the start and failed popups.
    void (*stripDue)(bool& due) = nullptr;
    /// Fills in the steps of the kind's strip as it shows.
    void (*stripSteps)(StripSteps& steps) = nullptr;
    /// Sets the purchases left while the kind is a sale that the goods cards of the won popups belong to.
    void (*saleChances)(std::optional<int>& chances) = nullptr;
    /// The key of the words of the sale's line of chances on the won popups.
    const char* saleChancesWords = nullptr;
    /// Uses one purchase of the kind's sale.
    void (*saleUsed)() = nullptr;
};

/// Returns true, for a static in the kind's source. A second registration of a name is refused and logged.
bool RegisterEventKind(std::string_view name, EventKind kind);
/// The names of all registered kinds.
std::vector<std::string_view> EventKindNames();
/// Null for a name that nothing registered.
const EventKind* FindEventKind(std::string_view name);
const EventKind* FindEventKind(ActivityName kind);
/// The kind whose own button is of that type; null when none is.
const EventKind* FindKindWithButton(SpecialBtnType type);

#define REGISTER_EVENT_KIND(name, ...) \
    [[maybe_unused]] static const bool kEventKind##name = ::quintaro::RegisterEventKind(#name, __VA_ARGS__)

}  // namespace quintaro
