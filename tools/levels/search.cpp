#include "search.h"

#include "site.h"
#include "tuner.h"

namespace quintaro::levels {
namespace {

constexpr int kMostVariants = 40;
constexpr int kTriesPerLayout = 3;

/// The moves that a variant may seem to want after so many games. The first looks are rough, so they are lenient.
struct Sieve {
    int games;
    int least;
    int most;
};

/// 0 when the variant will do; else the steps of pressure that it seems to lack.
int Misfit(Tuner& tuner, int games) {
    constexpr int kMovesPerStep = 4;
    for (const Sieve& sieve : {Sieve{2, 11, kMostMoves}, Sieve{5, kLeastMoves, 38}, Sieve{games, kLeastMoves, 42}}) {
        tuner.PlayUpTo(sieve.games);
        const int moves = tuner.MovesForAim();
        if (moves < sieve.least) return 1 + (kLeastMoves + 2 - moves) / kMovesPerStep;
        if (moves > sieve.most) return moves > kMostMoves ? -2 : -1;
    }
    return 0;
}

}  // namespace

Tuning SearchVariant(const Composer& composer, int level, Band band, Variant start, int games) {
    Trials trials(level);
    Variant variant = start;
    for (int tries = 1; tries <= kMostVariants; ++tries) {
        Tuner tuner(trials, composer.Text(level, {variant, {}}), band);
        const int misfit = Misfit(tuner, games);
        if (misfit == 0 && !tuner.ranOutOfMatches()) return {variant, tuner.Finish()};

        const int pressure = std::clamp(variant.pressure + misfit, 0, kMostPressure);
        if (pressure == variant.pressure || tries % kTriesPerLayout == 0) ++variant.layout;
        variant.pressure = pressure;
    }
    Fail("none of {} variants suits its band", kMostVariants);
}

}  // namespace quintaro::levels
