#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/activity_types.h"
#include "core/tasks/fly_process.h"
#include "core/text/language_text.h"
#include "engine/base/signal.h"
#include "engine/render/picture.h"

namespace quintaro {

/// An event collection of a win, which a choice card can double.
struct DouleCollectData {
    Picture _iconSpr;
    AddFlyProcessData flight;
};

/// A won level as the timed events see it, before its counters reach the saved totals. Each kind records what the
/// win means to it and queues its flights onto the map.
struct LevelWin {
    int level = 0;
    /// A level of the solo event, not of the world map.
    bool isEventLevel = false;
    /// The win opened a level.
    bool isNewLevel = false;
    /// Collections that a choice card may double.
    std::vector<DouleCollectData> doubles;
    /// The stage of the skill bowl after the win, and whether it rose; nothing when the bowl does not count.
    struct BowlStage {
        int stage;
        bool raised;
    };
    std::optional<BowlStage> bowl;
};

/// A failed level as the timed events see it.
struct LevelLoss {
    int level = 0;
    bool isEventLevel = false;
    /// The words on the retry button.
    LanguageText retryText = LanguageText::Fail_TryAgian;
    /// Whether the loss counts towards the easier drops of the next try. An event that answers the loss itself clears
    /// it.
    bool countsAsFailure = true;
    /// Whether the popup may offer a video for more moves.
    bool offersVideo = true;
    /// The stage that the skill bowl lost; nothing when the bowl does not count.
    std::optional<int> bowlStageLost;
};

/// One line of the panels that tell what a level gains or what leaving it loses: an icon within "ui/events" with a
/// count or a name.
struct EventLine {
    std::string icon;
    std::string text;
    /// A ladder's line comes before the golden pig, a collection's after it.
    bool isLadder = false;
};

/// The screens of a level on which a running event may set its badge.
enum class BadgePlace { StartPopup, LevelMenu };

/// A badge that a running event sets on a screen: the child of the screen's badge holder that it shows, the stage it
/// marks (0 for none), its caption and how long after the screen it comes in.
struct LevelBadge {
    std::string name;
    int stage = 0;
    std::string caption;
    float delay = 0;
};

/// The question a screen asks the timed events before it shows level `level`.
struct LevelBadges {
    BadgePlace place = BadgePlace::StartPopup;
    int level = 0;
    std::vector<LevelBadge> shown;
};

/// The steps of the strip under the start and failed popups, which the event that the strip is due to fills in. Steps
/// count from 0; -1 is none.
struct StripSteps {
    /// The popup is the start popup, not the failed one.
    bool onStart = false;
    /// The steps that the strip has.
    int steps = 0;
    /// The step that the player saw last, and the step reached now.
    int before = -1;
    int current = -1;
    /// The rewards of each step, left to right.
    std::vector<std::vector<ActivityRewardType>> rewards;
};

/// The mark that running events set on pieces as they drop, which the board asks for as it drops a piece, marks it and
/// clears it.
struct PieceMark {
    /// New pieces may get the mark.
    bool drops = false;
    /// A kind has claimed the look and the counter; a kind later in the order leaves them.
    bool claimed = false;
    /// The mark's picture; empty for the board's own.
    std::string picture;
    /// What clearing a marked piece counts; nothing counts nothing.
    std::optional<LF_TaskDataType> counter;
};

/// What the level's rules and screens tell the timed events. The kinds listen in their own room; nobody has to.
struct LevelEventSignals {
    /// The level number, once its board stands.
    Signal<int> started;
    /// The won popup records the win.
    Signal<LevelWin&> won;
    /// The failed popup records the loss.
    Signal<LevelLoss&> lost;
    /// A counter of the level grew: the counter, by how much.
    Signal<LF_TaskDataType, int> pieceCollected;
    /// The counters of a won level are pushed: each running event adds what it counts to its own total, before the
    /// totals of the tasks take them.
    Signal<> countsPushed;
    /// A choice card added `count` to a queued flight to `target`: an event whose flight it is adds it to its own
    /// total.
    Signal<FlyTarget, int> gainAdded;
    /// The moves left changed.
    Signal<int> movesLeft;
    /// The level skill launches in level `level`: an event may add to the targets that it strikes.
    Signal<int, int&> skillLaunched;
    /// The mark that running events set on dropping pieces.
    Signal<PieceMark&> pieceMark;
    /// The lines of the panel after a win; read before the win is recorded.
    Signal<std::vector<EventLine>&> gainLines;
    /// The lines of the quit popup: what leaving the level loses.
    Signal<std::vector<EventLine>&> lossLines;
    /// The player enters the level from its start popup: the level number.
    Signal<int> entering;
    /// The bonus of a won level has run out, just before the victory show, which lists what the win has settled.
    Signal<> victory;
    /// The badges of a screen of the level.
    Signal<LevelBadges&> badges;
    /// Whether an event's strip stands under the start and failed popups, in place of the advert banner.
    Signal<bool&> stripDue;
    /// The strip shows: its event fills in its steps. From now on the player counts as having seen the step reached,
    /// whose prize the start popup grants.
    Signal<StripSteps&> stripSteps;
    /// The purchases left in the sale that the goods cards of a won popup belong to; nothing while no sale runs.
    Signal<std::optional<int>&> saleChances;
    /// The words of the sale's line of chances, with "{count}" for the purchases left.
    Signal<std::string&> saleChancesWords;
    /// A goods card was bought with coins, which uses one purchase of the sale.
    Signal<> saleUsed;
};
LevelEventSignals& LevelEvents();

}  // namespace quintaro
