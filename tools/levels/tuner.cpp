#include "tuner.h"

#include <algorithm>
#include <cmath>

#include "engine/base/lists.h"

namespace quintaro::levels {
namespace {

constexpr int kNeverWon = 2 * kMostMoves;
/// A level that should always be won gets these on top of what its slowest game needed.
constexpr int kSpareMoves = 4;
constexpr int kScoredGames = 5;
constexpr int kScoreStep = 500;
/// Of the lowest winning score.
constexpr float kFirstStarShare = 0.5f;

/// The value below which that share of further samples can be expected to lie.
float Quantile(std::vector<int> samples, float share) {
    std::ranges::sort(samples);
    const float last = static_cast<float>(samples.size() - 1);
    const float place = std::clamp(share * (last + 2) - 1, 0.0f, last);
    const float below = std::floor(place);
    return std::lerp(static_cast<float>(samples[static_cast<size_t>(below)]),
                     static_cast<float>(samples[static_cast<size_t>(std::ceil(place))]), place - below);
}

int RoundScore(float score) {
    return std::max(1, static_cast<int>(std::lround(score / kScoreStep))) * kScoreStep;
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
    // Rounded down, since a limit also wins the games that need exactly that many moves.
    return static_cast<int>(Quantile(needed_, static_cast<float>(band_.aim) / 100));
}

std::vector<int> Tuner::WinningScores(int moves) const {
    std::vector<int> won;
    for (int game = 0; game < SizeOf(needed_); ++game) {
        if (needed_[game] <= moves) won.push_back(game);
    }
    won.resize(std::min(SizeOf(won), kScoredGames));

    const std::string text = WithLimits(text_, {.moves = moves});
    std::vector<int> scores;
    for (int game : won) scores.push_back(trials_.Play(text, Series::Tuning, game, Until::End).score);
    return scores;
}

Limits Tuner::Finish() const {
    const int moves = std::clamp(MovesForAim(), kLeastMoves, kMostMoves);
    const std::vector<int> scores = WinningScores(moves);
    if (scores.empty()) Fail("the bot never won within {} moves", moves);
    const int first = RoundScore(kFirstStarShare * Quantile(scores, 0));
    const int second = std::max(first + kScoreStep, RoundScore(Quantile(scores, 0.3f)));
    const int third = std::max(second + kScoreStep, RoundScore(Quantile(scores, 0.75f)));
    return {moves, {first, second, third}};
}

}  // namespace quintaro::levels
