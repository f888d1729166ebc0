#include "tuner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"
#include "moves_needed.h"
#include "star_scores.h"

namespace quintaro::levels {
namespace {

constexpr int kNeverWon = 2 * kMostMoves;
/// A level that should always be won gets these on top of what its slowest game needed.
constexpr int kSpareMoves = 4;
/// Of the bot's lowest winning score.
constexpr float kFirstStarShare = 0.5f;
/// Of the weak player's: its wins on other boards score lower still now and then.
constexpr float kWeakFirstStarShare = 0.9f;

int RoundScore(float score) {
    return std::max(1, static_cast<int>(std::lround(score / kScoreStep))) * kScoreStep;
}

int RoundScoreDown(float score) {
    return std::max(1, static_cast<int>(score / kScoreStep)) * kScoreStep;
}

}  // namespace

Tuner::Tuner(Trials& trials, const std::string& text, Band band)
    : trials_(trials), text_(WithLimits(text, {})), band_(band) {}

void Tuner::PlayUpTo(int games) {
    while (SizeOf(needed_) < games) {
        const BotGame game = trials_.Play(text_, Series::Tuning, SizeOf(needed_), Until::GoalsMet);
        needed_.push_back(game.result == LevelResult::Won ? game.movesMade : kNeverWon);
        ranOutOfMatches_ |= game.ranOutOfMatches;
    }
}

int Tuner::MovesForAim() const {
    if (band_.aim == 100) return std::ranges::max(needed_) + kSpareMoves;
    // A quantile above the most moves tells that no allowed limit comes near the aim.
    const int rough = static_cast<int>(Quantile(needed_, static_cast<float>(band_.aim) / 100));
    return rough > kMostMoves ? rough : NearestLimit(needed_, band_.aim, kMostMoves);
}

Tuner::Outcome Tuner::PlayWith(int moves, Player player) const {
    const std::string text = WithLimits(text_, {.moves = moves});
    Outcome outcome{.moves = moves};
    for (int game = 0; game < SizeOf(needed_); ++game) {
        const BotGame played = trials_.Play(text, Series::Tuning, game, Until::End, player);
        if (played.result == LevelResult::Won) outcome.scores.push_back(played.score);
    }
    return outcome;
}

int Tuner::Miss(const Outcome& outcome) const {
    return std::abs(WinsAboveAim(SizeOf(outcome.scores), SizeOf(needed_), band_.aim));
}

Limits Tuner::Finish() const {
    Outcome outcome = PlayWith(std::clamp(MovesForAim(), kLeastMoves, kMostMoves));
    // The game eases the drops of a level's last moves, which games with the most moves seldom reach; so the limit is
    // moved a move at a time while the games played with it come nearer the aim.
    if (band_.aim < 100) {
        const int step = WinsAboveAim(SizeOf(outcome.scores), SizeOf(needed_), band_.aim) > 0 ? -1 : 1;
        for (int moves = outcome.moves + step; moves >= kLeastMoves && moves <= kMostMoves; moves += step) {
            Outcome next = PlayWith(moves);
            if (Miss(next) >= Miss(outcome)) break;
            outcome = std::move(next);
        }
    }
    const std::vector<int>& scores = outcome.scores;
    if (scores.empty()) Fail("the bot never won within {} moves", outcome.moves);
    // A win without a star should be rare for a weak player too.
    int first = RoundScore(kFirstStarShare * Quantile(scores, 0));
    const std::vector<int> weakScores = PlayWith(outcome.moves, Player::Weak).scores;
    if (!weakScores.empty()) first = std::min(first, RoundScoreDown(kWeakFirstStarShare * Quantile(weakScores, 0)));
    const int second = std::max(first + kScoreStep, RoundScore(Quantile(scores, 0.3f)));
    const int third = std::max(second + kScoreStep, RoundScore(Quantile(scores, 0.75f)));
    const StarScores stars = SpreadStars({first, second, third});
    if (stars[0] <= 0)
        Fail("the scores won with {} moves leave no room for three stars apart: {}", outcome.moves,
             fmt::join(stars, "/"));
    return {outcome.moves, stars};
}

}  // namespace quintaro::levels
