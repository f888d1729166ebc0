#include "rates.h"

#include "constraints.h"
#include "trial.h"

namespace quintaro::levels {

Rating Rating::FromRow(const Row& row) {
    return {row.at(0), row.at(1), row.at(2), row.at(3), row.at(4), row.at(5), row.at(6), row.at(7)};
}

Row Rating::ToRow() const {
    return {moves, percent, least, most, games, wins, winsWithAStar, winsWithThreeStars};
}

Rating Rate(const Plan& plan, int level, int games) {
    const std::string text = ReadText(LevelPath(level));
    const LevelFile file = Parsed(text);
    const Band band = BandOf(plan, level, file.isMod_Hard);
    Rating rating{.moves = file.LevelStep, .least = band.least, .most = band.most, .games = games};
    Trials trials(level);
    for (int index = 0; index < games; ++index) {
        const BotGame game = trials.Play(text, Series::Rating, index, Until::End);
        if (game.result != LevelResult::Won) continue;
        ++rating.wins;
        rating.winsWithAStar += game.score >= file.StarScores.front();
        rating.winsWithThreeStars += game.score >= file.StarScores.back();
    }
    rating.percent = 100 * rating.wins / games;
    return rating;
}

}  // namespace quintaro::levels
