/*
 * Plays a level's text many times, counts the wins and their stars, and turns such counts into
 * table rows and back. The bot plays the full number of games; if the series has the other players
 * too, the weak and then the middling one play a fraction of that number on the same trials
 * object.
 */
#include "rates.h"

#include "constraints.h"
#include "trial.h"

namespace quintaro::levels {

Rating Rating::FromRow(const Row& row) {
    // Rows written before the weak and the middling player's columns lack them.
    const auto at = [&](size_t column) { return column < row.size() ? row[column] : 0; };
    // The order has to stay that of ToRow, and a new column can only go at the end, or rows
    // already written would be misread. The first eight must be there, since row.at throws without
    // them.
    return {row.at(0), row.at(1), row.at(2), row.at(3), row.at(4), row.at(5), row.at(6), row.at(7),
            at(8),     at(9),     at(10),    at(11),    at(12),    at(13),    at(14),    at(15)};
}

Row Rating::ToRow() const {
    return {moves,
            percent,
            least,
            most,
            games,
            wins,
            winsWithAStar,
            winsWithThreeStars,
            aim,
            weakGames,
            weakWins,
            weakWinsWithAStar,
            middlingGames,
            middlingWins,
            middlingWinsWithTwoStars,
            middlingWinsWithThreeStars};
}

const RatedSeries& RatedSeriesOf(Series series) {
    const auto found = std::ranges::find(kRatedSeries, series, &RatedSeries::series);
    if (found == kRatedSeries.end()) Fail("`rate` plays no series {}", static_cast<int>(series));
    return *found;
}

Rating Rate(const Band& band, const std::string& text, int number, int games, const RatedSeries& series) {
    const LevelFile file = Parsed(text);
    const bool withOthers = series.withOthers;
    // Whole division sets the other players' games: 100 games give the weak player 12 and the
    // middling one 25. With 0 games their loops below do not run.
    Rating rating{.moves = file.LevelStep,
                  .least = band.least,
                  .most = band.most,
                  .games = games,
                  .aim = band.aim,
                  .weakGames = withOthers ? games / kGamesPerWeakGame : 0,
                  .middlingGames = withOthers ? games / kGamesPerMiddlingGame : 0};
    Trials trials(number);
    for (int index = 0; index < games; ++index) {
        const BotGame game = trials.Play(text, series.series, index, Until::End);
        // Stars are counted for won games only, so each star count is a part of the wins.
        if (game.result != LevelResult::Won) continue;
        ++rating.wins;
        rating.winsWithAStar += game.score >= file.StarScores.front();
        rating.winsWithThreeStars += game.score >= file.StarScores.back();
    }
    for (int index = 0; index < rating.weakGames; ++index) {
        const BotGame game = trials.Play(text, series.series, index, Until::End, Player::Weak);
        if (game.result != LevelResult::Won) continue;
        ++rating.weakWins;
        rating.weakWinsWithAStar += game.score >= file.StarScores.front();
    }
    for (int index = 0; index < rating.middlingGames; ++index) {
        const BotGame game = trials.Play(text, series.series, index, Until::End, Player::Middling);
        if (game.result != LevelResult::Won) continue;
        ++rating.middlingWins;
        rating.middlingWinsWithTwoStars += game.score >= file.StarScores[1];
        rating.middlingWinsWithThreeStars += game.score >= file.StarScores[2];
    }
    // Rounds down, so 2 wins in 3 games give 66; IsInBand goes by the counts instead. `games` must
    // not be 0 here.
    rating.percent = 100 * rating.wins / games;
    return rating;
}

}  // namespace quintaro::levels
