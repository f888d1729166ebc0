#include <array>

#include "engine/base/log.h"
#include "engine/scene/app.h"
#include "events/kinds/event_kind.h"

namespace quintaro {
namespace {

// The fixed orders in which the kinds act. A new kind adds its name to each order that it joins.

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

template <class Hook, class... Args>
void RunInOrder(std::span<const char* const> order, Hook EventKind::*hook, Args&... args) {
    for (const char* name : order) {
        const EventKind* kind = FindEventKind(name);
        if (!kind) {
            Log::Error("The event order names {}, which is not registered", name);
        } else if (kind->*hook) {
            (kind->*hook)(args...);
        }
    }
}

void ConnectEventKinds() {
    LevelEventSignals& level = LevelEvents();
    level.won.Connect(LastingOwner(), [](LevelWin& win) { RunInOrder(kWonOrder, &EventKind::onWon, win); });
    level.countsPushed.Connect(LastingOwner(), [] { RunInOrder(kCountOrder, &EventKind::addCounted); });
    level.gainAdded.Connect(LastingOwner(), [](LF_FlyItemType target, int count) {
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
        for (const char* name : kSaleOrder) {
            const EventKind* kind = FindEventKind(name);
            if (kind && kind->saleChancesWords) words = kind->saleChancesWords;
        }
    });
    level.saleUsed.Connect(LastingOwner(), [] { RunInOrder(kSaleOrder, &EventKind::saleUsed); });
}
REGISTER_STARTUP(ConnectEventKinds);

}  // namespace
}  // namespace quintaro
