#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/events/activity_config.h"
#include "core/events/activity_types.h"
#include "core/events/flight_targets.h"
#include "core/events/level_events.h"
#include "core/text/language_text.h"
#include "events/map/special_button_type.h"

namespace quintaro {

class Map_SpecialButton;

/// The gifts of a kind's reward pack on the map, and the lines of a pack that pays several steps at once.
struct RewardPack {
    std::vector<ActivityReward> gifts;
    std::vector<int> lines;
};

/// What one kind of timed event does on the level's signals. A kind is a folder of `src/events/kinds/` whose source
/// registers its hooks with `REGISTER_EVENT_KIND`; each hook runs at the kind's place in the fixed order of that hook
/// (`event_orders.cpp`). A hook left empty is skipped.
struct EventKind {
    /// A countdown's seconds from a kind's seconds left, and its end when none are left.
    template <int (*kLeft)()>
    static std::int64_t Seconds() {
        return kLeft();
    }
    template <int (*kLeft)()>
    static bool Over() {
        return kLeft() <= 0;
    }

    /// Where the day's draw puts the kind.
    enum class DrawPlace {
        /// Not drawn today.
        None,
        /// Among the candidates, drawn by weight; the kinds of the calendar not finished this month go first.
        Candidate,
        /// Among those that go first.
        First,
    };

    /// What refreshing the map's buttons on a day finds of the kind.
    struct Running {
        /// Whether its button shows.
        bool shown = false;
        /// Whether it counts among the events that run, which the day's draw tops up.
        bool counts = false;
    };

    /// A kind that runs, shows its button and counts while it has seconds left.
    template <int (*kLeft)()>
    static Running RunsWhileLeft() {
        const bool running = kLeft() > 0;
        return {running, running};
    }

    /// A button of the kind's own on the map.
    struct MapButton {
        /// The name of the button's object, which the game's own kinds have kept; null for the kind's name.
        const char* name = nullptr;
        /// Given as the kind registers: the button's type, one of its own (`ButtonTypeOf`).
        SpecialBtnType type = SpecialBtnType::OwnKind;
        /// The named click lock that keeps a second tap within a second from opening a second popup.
        const char* lockName;
        bool ignoredWhileNewLevelOpens = true;
        /// Tested on a tap: at 0 or below the tap runs the daily draw instead. Null for no test.
        int (*secondsLeft)() = nullptr;
        /// The countdown under the button: the seconds it shows and whether they have run out. Null for none.
        std::int64_t (*countdown)() = nullptr;
        bool (*ended)() = nullptr;
        /// What the end of the countdown does: the daily draw by default; hiding only the countdown when set.
        bool hidesOnlyAtTheEnd = false;
        /// Replaces what the end of the countdown does, when set.
        void (*atTheEnd)(Map_SpecialButton& button) = nullptr;
        /// The bar's progress: what is collected and needed, less what the kind's flights still bring. Null for none.
        void (*bar)(int& collected, int& needed) = nullptr;
        /// Which of the button's slots show as found (the lucky eggs' pieces). Null for none.
        void (*slots)(std::vector<bool>& found) = nullptr;
        /// Which of the button's marks show as reached (the joker's chests). Null for none.
        void (*marks)(std::vector<bool>& reached) = nullptr;
        /// What a flight of the kind's landing on the button does to it, before the button bounces; null for a
        /// bounce only. `bounces` false keeps the button still.
        void (*landed)(Map_SpecialButton& button) = nullptr;
        bool bounces = true;
    };

    /// What a solo ladder does beyond the rules that every ladder shares (`ActivityManage`).
    struct Ladder {
        /// Resets the ladder's own board as the draw starts it afresh: its first level, its prize points.
        void (*started)() = nullptr;
        /// After a level lost with a life at stake: resets the ladder and answers the level the player falls back
        /// from. Null for the ladder's level, which goes back to 1.
        int (*fellBack)() = nullptr;
        /// Records the claim of the step that the player stands on, and answers false when it was claimed already.
        /// Null for a claim that waits in the ladder's saved prize.
        bool (*claimed)() = nullptr;
        /// Whether the claim of the last step finishes the kind on the month's calendar; false for a kind that
        /// finishes itself.
        bool finishesAtTheTop = true;
    };

    /// What a win-streak event does beyond the rules that every one shares (`ActivityManage`).
    struct Streak {
        /// The number under which the save keeps it as the running win-streak event (`CurrentActivityEnergyIndex`),
        /// above 0; the game's own keep their members of `ActivityEnergyName`.
        int savedIndex = 0;
        /// Resets its own state as it starts afresh.
        void (*started)() = nullptr;
        /// Whether it is over before its time, its last step taken. Null for never.
        bool (*finished)() = nullptr;
        /// Shows its progress on the win streak's map button: `wins` to show, or -1 for the saved count.
        void (*progress)(Map_SpecialButton& button, int wins) = nullptr;
    };

    /// The template of the kind's popup, and the icon of its button and its calendar tile; empty when it has none.
    const char* popup = nullptr;
    const char* icon = nullptr;
    /// The kind's name on its tile of the month's calendar; without one the tile shows the registered name.
    std::optional<LanguageText> calendarName;
    /// Starts the kind, which the day's draw has drawn: `info` is its configuration, `today` the day's date.
    void (*drawn)(const ActivityInfo& info, int today) = nullptr;
    /// Whether the day's draw may draw the kind, and where it puts it; `last` is the furthest level. Only a kind with
    /// a row in the configuration is asked.
    DrawPlace (*drawPlace)(const ActivityInfo& info, int last, int today) = nullptr;
    /// Refreshes what the kind shows on the map as the buttons are refreshed, before the day's draw.
    Running (*refresh)() = nullptr;
    /// The seconds left of a kind that runs in a window of its own (the month's, the valentine week's), which the
    /// draw does not start; null for the other kinds.
    int (*windowLeft)() = nullptr;
    /// Starts the kind afresh when no kind's window runs: one of the kinds that have this is picked at random.
    void (*restart)() = nullptr;
    /// The month (yyyymm) in which `restart` last started the kind. No kind restarts in that month or an earlier one,
    /// so that a clock turned back wipes no progress.
    int (*restartedIn)() = nullptr;
    const MapButton* button = nullptr;
    /// Set for a solo ladder, which the solo button on the map stands for while it runs.
    const Ladder* ladder = nullptr;
    /// Set for a win-streak event, which the win streak's button on the map stands for while it runs.
    const Streak* streak = nullptr;
    /// Where the kind's progress flights land on the map: the name of a slot that the top bar offers
    /// (`HeadInMap::FlySlot`), or `kOnItsButton` for the kind's map button. Null for a kind without flights, whose
    /// target (`FlyTarget::Of`) names it.
    const char* flight = nullptr;
    static constexpr const char* kOnItsButton = "";
    /// The picture that its flights carry; null for its icon.
    const char* flightPicture = nullptr;
    /// Whether its flights take the flight canvas's special look (the valentine's).
    bool flightIsSpecial = false;
    /// Fills the kind's reward pack on the map, and grants what it filled. Null for a kind without a pack.
    void (*fillPack)(RewardPack& pack) = nullptr;
    void (*grantPack)(const RewardPack& pack) = nullptr;
    /// Whether the map's own pack finishes the kind on the month's calendar as it pays the last of the gold chests,
    /// which belong to the kind's day (the joker's).
    bool finishedByTheLastGoldChest = false;
    /// Records what a won level means to the kind and queues its flights onto the map.
    void (*onWon)(LevelWin& win) = nullptr;
    /// Adds what a won level counted (`LF_TaskManager::TaskData_Buffer`) to the kind's own total.
    void (*addCounted)() = nullptr;
    /// Adds what a choice card added to a flight of the kind's to the kind's own total; `target` is the flight's.
    void (*addGain)(FlyTarget target, int count) = nullptr;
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

/// Returns true, for a static in the kind's source. A second registration of a name is refused and logged. A name
/// that is no member of `ActivityName` is given a number of its own (`AddKindName`).
bool RegisterEventKind(std::string_view name, EventKind kind);
/// The names of all registered kinds.
std::vector<std::string_view> EventKindNames();
/// Null for a name that nothing registered.
const EventKind* FindEventKind(std::string_view name);
const EventKind* FindEventKind(ActivityName kind);
/// The kind whose own button is of that type; null when none is.
const EventKind* FindKindWithButton(SpecialBtnType type);
/// The type of the kind's own button; `OwnKind` for a kind that has none.
SpecialBtnType ButtonTypeOf(ActivityName kind);
/// The kind whose flights have that target; null when none has.
const EventKind* FindKindWithFlight(FlyTarget target);
/// The target of the flights of the kind of that name.
FlyTarget FlightOf(std::string_view name);
/// The number of a registered kind.
ActivityName KindOf(const EventKind& kind);
/// The name of a button's object: its type's, or the kind's whose own it is.
std::string_view ButtonName(SpecialBtnType type);

/// The kinds that have a hook of the day's draw, in its fixed order (`event_orders.cpp`): what refreshes its button
/// before the solo ladder's and the win streak's, and after them; what the draw may draw; what starts afresh when no
/// window runs.
std::vector<const EventKind*> WindowedKindsToRefresh();
std::vector<const EventKind*> KindsToRefresh();
std::vector<const EventKind*> KindsToDraw();
std::vector<const EventKind*> KindsToRestart();

#define REGISTER_EVENT_KIND(name, ...) \
    [[maybe_unused]] static const bool kEventKind##name = ::quintaro::RegisterEventKind(#name, __VA_ARGS__)

}  // namespace quintaro
