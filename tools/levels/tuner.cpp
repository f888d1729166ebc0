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
/// A rate from this many games is good to about three points.
constexpr int kConfirmingGames = 300;
/// Within so many points of the aim a limit is kept without trying its neighbour.
constexpr int kNearEnough = 2;
/// The games of the player of middling care that set the stars, doubled up to the most while it wins fewer than
/// the fewest.
constexpr int kStarGames = 100;
constexpr int kMostStarGames = 400;
constexpr size_t kFewestStarWins = 20;
/// The share of the middling player's wins that fall short of the second star, and of the third: a good game in the
/// first chapters earns three.
constexpr float kSecondStarShare = 0.1f;
constexpr float kThirdStarShare = 0.4f;
/// Of the middling player's lowest winning score.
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

Tuner::Outcome Tuner::PlayWith(int moves, int games, Until until, Player player) const {
    const std::string text = WithLimits(text_, {.moves = moves});
    Outcome outcome{.moves = moves};
    for (int game = 0; game < games; ++game) {
        const BotGame played = trials_.Play(text, Series::Tuning, game, until, player);
        if (played.result == LevelResult::Won) outcome.scores.push_back(played.score);
    }
    return outcome;
}

int Tuner::Miss(const Outcome& outcome, int games) const {
    return std::abs(WinsAboveAim(SizeOf(outcome.scores), games, band_.aim));
}

Tuner::Outcome Tuner::NearestOn(int moves, int games) const {
    Outcome outcome = PlayWith(moves, games, Until::GoalsMet);
    // A move changes the rate by more than twice this, so a neighbour cannot come nearer.
    if (Miss(outcome, games) <= kNearEnough * games) return outcome;
    const int step = WinsAboveAim(SizeOf(outcome.scores), games, band_.aim) > 0 ? -1 : 1;
    for (int next = moves + step; next >= kLeastMoves && next <= kMostMoves; next += step) {
        Outcome nearer = PlayWith(next, games, Until::GoalsMet);
        if (Miss(nearer, games) >= Miss(outcome, games)) break;
        outcome = std::move(nearer);
    }
    return outcome;
}

Limits Tuner::Finish() const {
    int moves = std::clamp(MovesForAim(), kLeastMoves, kMostMoves);
    // The game eases the drops of a level's last moves, which games with the most moves seldom reach; so the limit is
    // moved a move at a time while the games played with it come nearer the aim, first on the games played so far and
    // then on enough to tell a move's difference.
    if (band_.aim < 100) {
        moves = NearestOn(moves, SizeOf(needed_)).moves;
        if (SizeOf(needed_) < kConfirmingGames) moves = NearestOn(moves, kConfirmingGames).moves;
    }
    std::vector<int> scores;
    for (int games = kStarGames; scores.size() < kFewestStarWins && games <= kMostStarGames; games *= 2)
        scores = PlayWith(moves, games, Until::End, Player::Middling).scores;
    if (scores.empty()) scores = PlayWith(moves, kStarGames, Until::End).scores;
    if (scores.empty()) Fail("neither the bot nor a player of middling care won within {} moves", moves);
    // A win without a star should be rare for a weak player too.
    int first = RoundScore(kFirstStarShare * Quantile(scores, 0));
    const std::vector<int> weakScores = PlayWith(moves, kStarGames, Until::End, Player::Weak).scores;
    if (!weakScores.empty()) first = std::min(first, RoundScoreDown(kWeakFirstStarShare * Quantile(weakScores, 0)));
    const int second = std::max(first + kScoreStep, RoundScore(Quantile(scores, kSecondStarShare)));
    const int third = std::max(second + kScoreStep, RoundScore(Quantile(scores, kThirdStarShare)));
    const StarScores stars = SpreadStars({first, second, third});
    if (stars[0] <= 0)
        Fail("the scores won with {} moves leave no room for three stars apart: {}", moves, fmt::join(stars, "/"));
    return {moves, stars};
}

}  // namespace quintaro::levels
