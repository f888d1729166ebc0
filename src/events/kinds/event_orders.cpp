#include <algorithm>
#include <array>

#include "engine/base/log.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"

namespace quintaro {
namespace {

// The fixed orders in which the kinds act. A kind that an order does not name acts after those it names, by name: a
// kind that is added joins every order that its hooks call for, and only names itself here to act before others.

/// The map plays the flights of a win in the order in which they were queued.
constexpr std::array kWonOrder{"LuckyEggs",  "Solo",        "WinStreak",    "DeliciousCandy", "Watering",
                               "Fertilizer", "DoubleSweet", "ValentineDay", "CandyBoom",      "ChallengeUnFullLevel"};
constexpr std::array kCountOrder{"DeliciousCandy", "Watering", "Fertilizer", "CandyBoom"};
constexpr std::array kLostOrder{"Solo", "DoubleSweet"};
constexpr std::array kGainLineOrder{"Solo",       "WinStreak", "DeliciousCandy", "Watering",
                                    "Fertilizer", "LuckyEggs", "CandyBoom",      "ValentineDay"};
constexpr std::array kLossLineOrder{"Solo",           "WinStreak", "Watering", "Fertilizer",
                                    "DeliciousCandy", "LuckyEggs", "CandyBoom"};
constexpr std::array kEnteringOrder{"WinStreak"};
constexpr std::array kVictoryOrder{"WinStreak"};
constexpr std::array kSkillOrder{"DoubleSweet"};
constexpr std::array kMarkOrder{"Watering", "Fertilizer"};
constexpr std::array kBadgeOrder{"LuckyEggs", "DoubleSweet"};
constexpr std::array kStripOrder{"WinStreak"};
constexpr std::array kSaleOrder{"LilySale"};
/// The map's buttons show in the order in which they were first shown: those of the kinds with windows of their own
/// before the solo ladder's and the win streak's, and the rest after them.
constexpr std::array kWindowedRefreshOrder{"ValentineDay", "Watering", "Fertilizer", "DoubleSweet"};
constexpr std::array kRefreshOrder{"DeliciousCandy", "LuckyEggs", "CandyBoom", "Joker", "LilySale"};
/// The day's draw takes its candidates in this order, after the solo ladders and the win-streak events.
constexpr std::array kDrawOrder{"DeliciousCandy", "LuckyEggs", "CandyBoom", "Joker", "LilySale"};
constexpr std::array kRestartOrder{"Watering", "Fertilizer"};

/// The kinds that have `hook`: those that `order` names in its order, then, unless `onlyNamed`, the others by name.
template <class Hook>
std::vector<const EventKind*> KindsWith(std::span<const char* const> order, Hook EventKind::*hook,
                                        bool onlyNamed = false) {
    std::vector<const EventKind*> kinds;
    for (const char* name : order) {
        const EventKind* kind = FindEventKind(name);
        if (!kind) {
            Log::Error("The event order names {}, which is not registered", name);
        } else if (kind->*hook) {
            kinds.push_back(kind);
        }
    }
    if (onlyNamed) return kinds;
    for (const std::string_view name : EventKindNames()) {
        if (std::ranges::find(order, name) != order.end()) continue;
        const EventKind* kind = FindEventKind(name);
        if (kind->*hook) kinds.push_back(kind);
    }
    return kinds;
}

template <class Hook, class... Args>
void RunInOrder(std::span<const char* const> order, Hook EventKind::*hook, Args&... args) {
    for (const EventKind* kind : KindsWith(order, hook)) (kind->*hook)(args...);
}

void ConnectEventKinds() {
    LevelEventSignals& level = LevelEvents();
    level.won.Connect(LastingOwner(), [](LevelWin& win) { RunInOrder(kWonOrder, &EventKind::onWon, win); });
    level.countsPushed.Connect(LastingOwner(), [] { RunInOrder(kCountOrder, &EventKind::addCounted); });
    level.gainAdded.Connect(LastingOwner(), [](FlyTarget target, int count) {
        RunInOrder(kCountOrder, &EventKind::addGain, target, count);
    });
    level.lost.Connect(LastingOwner(), [](LevelLoss& loss) { RunInOrder(kLostOrder, &EventKind::onLost, loss); });
    level.gainLines.Connect(LastingOwner(), [](std::vector<EventLine>& lines) {
        RunInOrder(kGainLineOrder, &EventKind::gainLines, lines);
    });
    level.lossLines.Connect(LastingOwner(), [](std::vector<EventLine>& lines) {
        RunInOrder(kLossLineOrder, &EventKind::lossLines, lines);
    });
    level.entering.Connect(LastingOwner(),
                           [](int number) { RunInOrder(kEnteringOrder, &EventKind::onEntering, number); });
    level.victory.Connect(LastingOwner(), [] { RunInOrder(kVictoryOrder, &EventKind::onVictory); });
    level.skillLaunched.Connect(LastingOwner(), [](int number, int& targets) {
        RunInOrder(kSkillOrder, &EventKind::skillLaunched, number, targets);
    });
    level.pieceMark.Connect(LastingOwner(),
                            [](PieceMark& mark) { RunInOrder(kMarkOrder, &EventKind::pieceMark, mark); });
    level.badges.Connect(LastingOwner(),
                         [](LevelBadges& badges) { RunInOrder(kBadgeOrder, &EventKind::badges, badges); });
    level.stripDue.Connect(LastingOwner(), [](bool& due) { RunInOrder(kStripOrder, &EventKind::stripDue, due); });
    level.stripSteps.Connect(LastingOwner(),
                             [](StripSteps& steps) { RunInOrder(kStripOrder, &EventKind::stripSteps, steps); });
    level.saleChances.Connect(
        LastingOwner(), [](std::optional<int>& chances) { RunInOrder(kSaleOrder, &EventKind::saleChances, chances); });
    level.saleChancesWords.Connect(LastingOwner(), [](std::string& words) {
        for (const EventKind* kind : KindsWith(kSaleOrder, &EventKind::saleChancesWords))
            words = kind->saleChancesWords;
    });
    level.saleUsed.Connect(LastingOwner(), [] { RunInOrder(kSaleOrder, &EventKind::saleUsed); });
}
REGISTER_STARTUP(ConnectEventKinds);

}  // namespace

std::vector<const EventKind*> WindowedKindsToRefresh() {
    return KindsWith(kWindowedRefreshOrder, &EventKind::refresh, true);
}

std::vector<const EventKind*> KindsToRefresh() {
    std::vector<const EventKind*> kinds;
    for (const EventKind* kind : KindsWith(kRefreshOrder, &EventKind::refresh)) {
        if (std::ranges::find(kWindowedRefreshOrder, EnumName(KindOf(*kind))) == kWindowedRefreshOrder.end())
            kinds.push_back(kind);
    }
    return kinds;
}

std::vector<const EventKind*> KindsToDraw() {
    return KindsWith(kDrawOrder, &EventKind::drawPlace);
}

std::vector<const EventKind*> KindsToRestart() {
    return KindsWith(kRestartOrder, &EventKind::restart);
}
}  // namespace quintaro
