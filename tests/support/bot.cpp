/*
 * Plays an open level turn by turn: it waits through the driver until the board is ready, rates
 * the choices with MoveValues and answers with a tap or a drag. PlayLevel repeats this through Act
 * until there is a result or nothing left to do. Arming a booster or a collector and aiming it are
 * separate turns, and the board's state, not the bot, remembers which comes next. Random choices
 * share one seeded generator, so adding or reordering draws changes the games that a seed gives.
 */
#include "support/bot.h"

#include "board/blockers/jump_collectors.h"
#include "board/engine/board_boosters.h"
#include "board/engine/game_play.h"
#include "board/engine/strike_finder.h"
#include "board/model/geometry.h"
#include "board/model/piece.h"
#include "core/save/boosters.h"
#include "engine/engine.h"
#include "level/boosters/booster_bar.h"
#include "level/boosters/booster_button.h"
#include "level/rules/level_ending.h"
#include "level/rules/level_guide.h"
#include "level/rules/level_manager.h"
#include "level/rules/score.h"
#include "level/tutorial/tutorial_overlay.h"
#include "support/move_values.h"

namespace quintaro {

namespace {

using enum M_Tool_Type;

/// So many actions in a row without a move spent mean that the game ignores the bot.
constexpr int kMostIdleActions = 40;
constexpr int kFingerSlides = 2;

M_GamePlay& Board() {
    return *M_GamePlay::Instance;
}

bool MayTouch(Cell cell) {
    return !Board().level().guide.OutofGuidingBound(IndexToPixel(cell));
}

/// The cell that `value` rates highest, of those it rates at all.
template <class Value>
std::optional<Cell> BestCell(Value value) {
    std::optional<Cell> best;
    // Below zero, so that a cell rated 0 can still be chosen.
    float bestValue = -1;
    for (Cell cell : kCellsByRow) {
        const std::optional<float> rating = MayTouch(cell) ? value(cell) : std::nullopt;
        // On a tie the earlier cell stays: of the ratings 3, 5, 5 the second wins.
        if (!rating || *rating <= bestValue) continue;
        best = cell;
        bestValue = *rating;
    }
    return best;
}

}  // namespace

// The generator reads options_, which is declared, and therefore initialised, before it.
Bot::Bot(BoardDriver& driver, BotOptions options)
    : driver_(driver), options_(std::move(options)), chance_(options_.seed) {}

BotGame Bot::PlayLevel() {
    record_ = {};
    const LevelManager& level = Board().level();
    for (int idleActions = 0, movesLeft = level.StepLeft;;) {
        options_.beforeAction ? driver_.Settle() : driver_.AwaitTurn(options_.stopAtWin);
        if (options_.beforeAction && !driver_.Result()) options_.beforeAction();
        if (driver_.Result() || (options_.stopAtWin && level.isLevelEnd)) break;
        // The exchange hands back the old count, so a change from 20 to 19 starts the idle count
        // afresh.
        if (std::exchange(movesLeft, level.StepLeft) != level.StepLeft) idleActions = 0;
        // Forty actions without a change in the moves are let through; the next round fails.
        if (++idleActions > kMostIdleActions)
            Fail("stall: the board does not take the bot's moves\n{}", DescribeBoard());
        if (!Act()) {
            record_.ranOutOfMatches = true;
            break;
        }
    }
    // Read from the level, since a stop at the win or a lack of matches ends the loop without a
    // popup.
    record_.result = level.isLevelEnd ? LevelResult::Won : LevelResult::Lost;
    record_.movesLeft = level.ending.m_StepLeft_Win;
    record_.score = level.score.scoreWithPending();
    return record_;
}

// The order matters: a tutorial restricts what may be touched, and an armed booster has to be used
// or put back before a swap.
bool Bot::Act() {
    if (Board().level().guide.isGuiding) {
        FollowTutorial();
        return true;
    }
    const MoveValues values(Board());
    if (Board().m_gameState() == M_GameState::useTools) {
        AimBooster(values);
        return true;
    }
    if (TryJump(values)) return true;
    if (chance_.Value() < options_.boosterShare && TryBooster()) return true;
    // With no swap left a booster is the last resort, but only for a bot that uses boosters at
    // all.
    return TrySwap(values.Swaps()) || (options_.boosterShare > 0 && TryBooster());
}

void Bot::FollowTutorial() {
    switch (EndOf(Board().level().guide.m_guideInfo)) {
        case GuideEnd::TapAnywhere: return driver_.TapWorld({0, 0});
        case GuideEnd::TapInWindow: return driver_.TapWorld(FindComponent<GuideCanvasManager>()->WindowCentre());
        case GuideEnd::Swap: return MakeTaughtSwap();
        case GuideEnd::Booster:
            // A booster step takes two turns: the first arms it, the next finds the board in
            // useTools and aims.
            if (Board().m_gameState() == M_GameState::useTools) return AimBooster(MoveValues(Board()));
            if (!TryBooster()) Fail("stall: the tutorial asks for a booster that cannot be armed");
    }
}

void Bot::MakeTaughtSwap() {
    const M_GuideInfo& step = Board().level().guide.m_guideInfo;
    std::vector<ValuedSwap> swaps;
    for (ValuedSwap swap : MoveValues(Board()).Swaps()) {
        const auto isShown = [&] {
            return swap.from == NearestCell(step.FingerStartPos) && swap.to == NearestCell(step.FingerStopPos);
        };
        // Tries both directions, as the tutorial may allow the drag to start from only one of the
        // cells. The continue below still runs the exchange of the two ends.
        for (int side = 0; side < 2; ++side, std::swap(swap.from, swap.to)) {
            if (!MayTouch(swap.from)) continue;
            swaps.push_back(swap);
            // The largest float makes the swap that the finger shows win over the others.
            if (step.FingerMod == kFingerSlides && isShown()) swaps.back().value = std::numeric_limits<float>::max();
        }
    }
    if (swaps.empty()) Fail("stall: the tutorial allows no valid swap\n{}", DescribeBoard());
    const ValuedSwap best = std::ranges::max(swaps, {}, &ValuedSwap::value);
    driver_.DragCell(best.from, best.to);
    record_.movesMade += Board().isUseStep;
}

// Also takes two turns: one tap on the ready collector, then one on the target. The target is
// sought first, so a collector is not tapped without a place to go.
bool Bot::TryJump(const MoveValues& values) {
    const JumpCollectors& collectors = Board().jumpCollectors;
    const bool isArmed = Board().m_gameState() == M_GameState::waitToJumpTL;
    if (!isArmed && !collectors.ReadyCollector()) return false;
    const std::optional<Cell> target = BestCell([&](Cell cell) -> std::optional<float> {
        if (!collectors.CanMoveToAfterExplode(cell)) return {};
        return values.OfStrike(BlastArea(ExplosionCode::Cross, cell));
    });
    if (!target) return false;
    driver_.TapCell(isArmed ? *target : *collectors.ReadyCollector());
    return true;
}

bool Bot::TryBooster() {
    std::array kinds{Hammer, FlyBroom, MagicCap, ExchangeItems, ResetAllItems};
    chance_.Shuffle(kinds);
    // Stops at the first kind that gets armed; one that is held but stays unarmed gives way to the
    // next.
    return std::ranges::any_of(kinds, [&](M_Tool_Type kind) {
        const Ref<ToolManager> button = BoosterBar::Instance->Button(kind);
        const bool isHeld =
            button ? M_GameData::getToolCount(kind) > 0 || button->IsHasOneFreeTime() : options_.usesHiddenBoosters;
        return isHeld && driver_.ArmBooster(kind);
    });
}

void Bot::AimBooster(const MoveValues& values) {
    const BoardBoosters& boosters = Board().boosters;
    const std::optional<Cell> target = BestCell([&](Cell cell) -> std::optional<float> {
        const Ref<ItemManager> piece = Board().ItemPool[cell];
        if (!boosters.Accepts(piece)) return {};
        switch (boosters.m_tool_Type) {
            // The random part decides between cells of equal worth, which would otherwise go by
            // board order.
            case Hammer: return values.OfStrike({cell}) + chance_.Value();
            case FlyBroom: return values.OfStrike(BlastArea(ExplosionCode::LineLine, cell));
            case MagicCap: return values.OfStrike(values.CellsOfColour(piece->m_Color));
            default: return chance_.Value();
        }
    });
    if (target) return driver_.TapCell(*target);
    // Otherwise the board would stay in useTools and each following turn would end here again.
    driver_.PutBoosterBack();
}

bool Bot::TrySwap(std::vector<ValuedSwap> swaps) {
    if (swaps.empty()) return false;
    // Equal moves are told apart by chance, not by their place on the board.
    chance_.Shuffle(swaps);
    // With a carelessness of 0.25 a draw of 0.1 takes the first swap of the shuffled list,
    // whatever its value.
    const bool isBlind = chance_.Value() < options_.carelessness;
    const ValuedSwap swap = isBlind ? swaps.front() : std::ranges::max(swaps, {}, &ValuedSwap::value);
    driver_.DragCell(swap.from, swap.to);
    record_.movesMade += Board().isUseStep;
    return true;
}

}  // namespace quintaro
