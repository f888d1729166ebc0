#pragma once

#include <functional>

#include "engine/base/random.h"
#include "support/board_driver.h"

namespace quintaro {

class MoveValues;
struct ValuedSwap;

struct BotOptions {
    /// The share of turns in which it reaches for a booster that the player holds.
    float boosterShare = 0;
    /// It then also uses the exchange and the mirror, which have no button.
    bool usesHiddenBoosters = false;
    /// The share of moves that it picks blindly: 0 is an attentive player, 1 one who takes any match.
    float carelessness = 0;
    /// Ends the game when the goals are met. The score then lacks the bonus phase.
    bool stopAtWin = false;
    uint64_t seed = 0;
    /// Runs on the fully settled board before each action. Without it the bot does not wait for points and small
    /// motions.
    std::function<void()> beforeAction{};
};

struct BotGame {
    LevelResult result = LevelResult::Lost;
    int movesMade = 0;
    /// When the goals were met.
    int movesLeft = 0;
    int score = 0;
    /// Lost because no shuffle gave the board a move.
    bool ranOutOfMatches = false;
};

/// Plays the open level for its goals, through the pointer, and follows its tutorial. Its own choices draw on a
/// generator of its own, so a seed and a level always give the same game.
class Bot {
public:
    explicit Bot(BoardDriver& driver, BotOptions options = {});

    /// Plays until the won popup, the continue offer or the failed popup. Throws on a stall.
    BotGame PlayLevel();

private:
    /// False when there is nothing it can do.
    bool Act();
    void FollowTutorial();
    void MakeTaughtSwap();
    bool TryJump(const MoveValues& values);
    bool TryBooster();
    void AimBooster(const MoveValues& values);
    bool TrySwap(std::vector<ValuedSwap> swaps);

    BoardDriver& driver_;
    BotOptions options_;
    RandomSource chance_;
    BotGame record_;
};

}  // namespace quintaro
