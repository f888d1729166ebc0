/*
 * Has the bot play one random level and turns whatever goes wrong into text. The seed feeds the
 * level, the bot's choices and the hasty drags alike. A hook that runs before each of the bot's
 * actions may first drag about in haste, then logs the board and checks it, throwing on a fault.
 * SoakOnce catches what is thrown, adds the errors counted in the global Errors, and puts the seed
 * and the level's text around both.
 */
#include "support/soak.h"

#include "core/save/boosters.h"
#include "level/hud/goal_slots.h"
#include "level/hud/head_up_display.h"
#include "support/move_values.h"
#include "support/play.h"
#include "support/random_level.h"

namespace quintaro {

namespace {

using Goal = Collections;
using Kind = M_ItemType;

constexpr float kBoosterShare = 0.2f;
constexpr float kCarelessness = 0.3f;
constexpr int kBoostersOfEachKind = 3;

/// Goals that are pieces standing on the board from the start, one unit each.
struct Stock {
    Goal goal;
    Kind first;
    Kind last;
};

constexpr std::array kStocks{
    Stock{Goal::Donut, Kind::Stone, Kind::Stone},
    Stock{Goal::Book, Kind::Book, Kind::Book},
    Stock{Goal::Book_G, Kind::Book, Kind::Book},
    Stock{Goal::Stone_G, Kind::Stone_G, Kind::Stone_O},
    Stock{Goal::Specail_P, Kind::Specail, Kind::Specail},
    Stock{Goal::CookieDog, Kind::CookieDog, Kind::CookieDog},
    Stock{Goal::CookieClown, Kind::CookieClown, Kind::CookieClown},
    Stock{Goal::PearlShell, Kind::PearlShell, Kind::PearlShell},
    Stock{Goal::FlowerString, Kind::FlowerState1, Kind::FlowerState3},
    Stock{Goal::BirdEgg, Kind::BirdEgg, Kind::BirdEgg},
    Stock{Goal::Doughnut, Kind::Doughnut, Kind::Doughnut},
    Stock{Goal::Jelly, Kind::Jelly, Kind::Jelly},
    Stock{Goal::CookieMaker, Kind::CookieMaker, Kind::CookieMaker},
    Stock{Goal::GemBox, Kind::GemBoxClose, Kind::GemBoxOpen},
    Stock{Goal::Pudding, Kind::Pudding, Kind::Pudding},
    Stock{Goal::Lamp, Kind::Lamp, Kind::Lamp},
    Stock{Goal::YellowFlower, Kind::YellowFlower, Kind::YellowFlower},
};

/// A goal that needs more than the board has left for it.
std::string FindLostGoal(const Play& play) {
    const LevelManager& level = play.level();
    const GoalSlots& goals = UIHeadManager::Instance->goals;
    // A grown field keeps the pieces under it out of sight.
    if (play.Count(Kind::CocoField) > 0) return "";
    // Slots count from 1, while the level's arrays count from 0.
    for (int slot = 1; slot <= kGoalSlots; ++slot) {
        const auto stock = std::ranges::find(kStocks, level.m_Collections[slot - 1], &Stock::goal);
        if (stock == kStocks.end()) continue;
        // A negative special need counts as nothing. With 2 owned, 1 in SpecialNeeds and 3 pieces
        // standing, 6 can be reached: a need of 6 passes, a need of 7 is a fault.
        int reachable = goals.OwnCount(slot) + std::max(0, level.SpecialNeeds[slot - 1]);
        // Walks the kinds by their enum values, both ends included, so a row of kStocks must span
        // only kinds that serve its goal.
        for (Kind kind = stock->first; kind <= stock->last; kind = Plus(kind, 1)) reachable += play.Count(kind);
        if (reachable < goals.NeedCount(slot)) {
            return fmt::format("goal {} needs {} but can only reach {}", Num(stock->goal), goals.NeedCount(slot),
                               reachable);
        }
    }
    return "";
}

void StockBoosters() {
    for (M_Tool_Type kind : {M_Tool_Type::Hammer, M_Tool_Type::FlyBroom, M_Tool_Type::MagicCap}) {
        M_GameData::ResetTool(kind, kBoostersOfEachKind);
    }
}

/// Drags about without waiting for anything, as an impatient player does, and makes any match as soon as the board
/// allows it.
void Fidget(Play& play, RandomSource& chance) {
    constexpr int kFidgets = 100;
    constexpr int kMostSwaps = 3;
    // Leaves moves for the bot: from 20 moves the drags stop at 17, and from 2 they stop at 1.
    const int lastMove = std::max(1, play.Moves() - kMostSwaps);
    for (int i = 0; i < kFidgets && play.Moves() > lastMove && !play.level().isLevelEnd && !play.level().isGameOver;
         ++i) {
        // While the board is not in play the list stays empty, and the drag below goes to a random
        // cell instead.
        const std::vector<ValuedSwap> swaps =
            play.State() == M_GameState::playing ? MoveValues(play.board()).Swaps() : std::vector<ValuedSwap>();
        // Even with a match at hand, one draw in three drags at random.
        if (!swaps.empty() && chance.Range(0, 3) > 0) {
            const ValuedSwap& swap = swaps[chance.Range(0, SizeOf(swaps))];
            play.driver().DragCell(swap.from, swap.to);
        } else {
            const Cell from = kCellsByRow[chance.Range(0, kCellCount)];
            play.driver().DragCell(from, Neighbours(from)[chance.Range(0, 4)]);
        }
    }
}

BotGame PlayChecked(const Level& level, uint64_t seed, bool mixed) {
    Play play(level, {.seed = seed, .before = StockBoosters});
    BotOptions options{.boosterShare = mixed ? kBoosterShare : 0,
                       .usesHiddenBoosters = true,
                       .carelessness = kCarelessness,
                       .seed = seed};
    RandomSource chance(seed);
    int actions = 0;
    options.beforeAction = [&] {
        // On odd seeds this holds at the third, sixth and ninth action, and so on. On even seeds
        // neither the counter nor `chance` is touched.
        if (seed % 2 == 1 && ++actions % 3 == 0) {
            Fidget(play, chance);
            // The board has to come to rest before it is checked and before the bot chooses its
            // action.
            play.Settle();
        }
        Log::Info("{}", DescribeBoard());
        // The hasty drags may have ended the level, and then there is no board in play to check.
        if (play.State() != M_GameState::playing) return;
        const std::string fault = FindBoardFault() + FindLostGoal(play);
        if (!fault.empty()) Fail("{}\n{}", fault, DescribeBoard());
    };
    // The hook holds `play`, `chance` and `actions` by reference, so the bot must finish before
    // this function returns.
    return Bot(play.driver(), options).PlayLevel();
}

}  // namespace

SoakOutcome SoakOnce(uint64_t seed, bool mixed) {
    // Seed 7 gives 2 + 7 % 3 = 3 mechanisms on a mixed level; a plain one asks for 0.
    const RandomLevel random = MakeRandomLevel(seed, mixed ? 2 + static_cast<int>(seed % 3) : 0);
    SoakOutcome outcome;
    // Errors left from earlier would otherwise be blamed on this seed.
    Errors::Reset();
    try {
        outcome.game = PlayChecked(random.level, seed, mixed);
    } catch (const std::exception& error) {
        outcome.failure = error.what();
    }
    // An error can be counted without anything being thrown, so a game that played to its end may
    // still fail here. What was thrown is kept after it.
    if (Errors::Count() > 0)
        outcome.failure = fmt::format("counted error: {}\n{}", Errors::Messages().front(), outcome.failure);
    // They are told in the outcome now, and must not count again for whoever runs next.
    Errors::Reset();
    if (!outcome.failure.empty()) {
        outcome.failure =
            fmt::format("seed {} ({}): {}\n{}", seed, random.mechanisms, outcome.failure, random.level.Text());
    }
    return outcome;
}

}  // namespace quintaro
