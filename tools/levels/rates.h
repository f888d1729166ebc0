#pragma once

#include <array>

#include "curve.h"
#include "files.h"
#include "trial.h"
#include "workers.h"

namespace quintaro::levels {

/// A row of docs/level-win-rates.txt.
struct Rating {
    static constexpr const char* kHeading =
        "level, moves, win rate in percent, its band (least, most), games, wins, wins with a star, wins with three, "
        "the aim, a weak player's games, its wins, its wins with a star, a player of middling care's games, its wins, "
        "its "
        "wins with two stars, its wins with three. Written by `quintaro-levels rate`.";
    static Rating FromRow(const Row& row);
    Row ToRow() const;

    /// On the exact rate: 8.9 points above a band of 8 lies outside it.
    bool IsInBand() const { return least * games <= 100 * wins && 100 * wins <= most * games; }

    int moves = 0;
    int percent = 0;
    int least = 0;
    int most = 0;
    int games = 0;
    int wins = 0;
    int winsWithAStar = 0;
    int winsWithThreeStars = 0;
    int aim = 0;
    /// Of a player who makes any swap that matches.
    int weakGames = 0;
    int weakWins = 0;
    int weakWinsWithAStar = 0;
    /// Of a player who misses the best move now and then.
    int middlingGames = 0;
    int middlingWins = 0;
    int middlingWinsWithTwoStars = 0;
    int middlingWinsWithThreeStars = 0;
};

/// The weak player plays a level this many times fewer than the bot, and the player of middling care this many.
inline constexpr int kGamesPerWeakGame = 8;
inline constexpr int kGamesPerMiddlingGame = 4;

/// A series that `rate` plays, with the table that keeps its rows.
struct RatedSeries {
    Series series;
    /// `rate`'s flag for it; the rating series is played without one.
    const char* flag;
    const char* file;
    /// As the report names it: what was chosen on it.
    const char* title;
    /// The weak player and the player of middling care play it too. The other series tell only whether the bot's
    /// rate lies in its band, so those sit them out.
    bool withOthers;
    /// `check` asks every level for a row here, so a level without one has no win.
    bool coversEveryLevel;
};

inline constexpr std::array kRatedSeries{
    RatedSeries{Series::Rating, "", kRatesFile, "the rating series, which the bands are checked on", true, true},
    RatedSeries{Series::Second, "--second", kSecondRatesFile,
                "the second series, which chose the levels that were given another layout", false, false},
    RatedSeries{Series::HeldOut, "--held-out", kHeldOutRatesFile, "the held-out series, which no choice is made on",
                false, false},
};

const RatedSeries& RatedSeriesOf(Series series);

/// Plays a level's text as it stands, as level `number`, on seeds that tuning never uses.
Rating Rate(const Band& band, const std::string& text, int number, int games,
            const RatedSeries& series = kRatedSeries.front());

}  // namespace quintaro::levels
