#pragma once

#include <string>
#include <vector>

#include "plan.h"
#include "trial.h"

namespace quintaro::levels {

/// Finds the moves and star scores of one level's text. Each game is played once, with the most moves that a level may
/// have; the moves that the games needed then tell the win rate of every lower limit.
class Tuner {
public:
    Tuner(Trials& trials, const std::string& text, Band band);

    /// Plays until it has seen that many games in all.
    void PlayUpTo(int games);
    /// The limit whose win rate is nearest to the aim. Above `kMostMoves` when no allowed limit comes near it.
    int MovesForAim() const;
    /// Whether any game ended on a board that no shuffle could save.
    bool ranOutOfMatches() const { return ranOutOfMatches_; }
    /// Plays the games again with the chosen moves, for the moves that come nearest the aim: first the games played so
    /// far, then enough to know the rate to about three points. The star scores come from a player of middling care,
    /// who plays them to their end, bonus phase and all; and from a weak player, whose wins should almost all reach
    /// the first star.
    Limits Finish() const;

private:
    struct Outcome {
        int moves = 0;
        /// Of the games won.
        std::vector<int> scores;
    };

    Outcome PlayWith(int moves, int games, Until until, Player player = Player::Bot) const;
    /// How far the games' win rate lies from the aim, in hundredths of a game.
    int Miss(const Outcome& outcome, int games) const;
    /// From `moves` on, a move at a time while the bot's wins in that many games come nearer the aim.
    Outcome NearestOn(int moves, int games) const;

    Trials& trials_;
    std::string text_;
    Band band_;
    /// By game; more than `kMostMoves` for a lost one.
    std::vector<int> needed_;
    bool ranOutOfMatches_ = false;
};

}  // namespace quintaro::levels
