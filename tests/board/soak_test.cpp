#include "support/soak.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "support/replay.h"
#include "support/setting.h"

namespace quintaro {
namespace {

/// QUINTARO_SOAK_GAMES and QUINTARO_SOAK_SEED say how many games to play, and from which seed on. A single game
/// logs its board before every move.
void Soak(bool mixed, int usualGames) {
    const int games = Setting("QUINTARO_SOAK_GAMES", usualGames);
    const int firstSeed = Setting("QUINTARO_SOAK_SEED", 1);
    if (games == 1) Log::SetLevel(Log::Level::Info);
    int won = 0;
    int stuck = 0;
    int moves = 0;
    for (int seed = firstSeed; seed < firstSeed + games; ++seed) {
        const Replay replay({{"QUINTARO_SOAK_SEED", seed}, {"QUINTARO_SOAK_GAMES", 1}});
        const SoakOutcome outcome = SoakOnce(seed, mixed);
        if (!outcome.failure.empty()) ADD_FAILURE() << outcome.failure;
        won += outcome.game.result == LevelResult::Won;
        stuck += outcome.game.ranOutOfMatches;
        moves += outcome.game.movesMade;
    }
    fmt::print("{} games, {} moves: {} won, {} left without a move\n", games, moves, won, stuck);
}

TEST(Soak, BoardsWithHolesIceLocksAndBlocks) {
    Soak(false, 10);
}

TEST(Soak, MixedMechanismsWithBoosters) {
    Soak(true, 40);
}

// Each of these once ended in a fault: a dog torn apart by a conveyor, balloons that no goal counted taking the place
// of another goal's collectables or lining up as a match that nothing clears, a line piece left tilted by the
// shuffle's wobble after a match had taken it over in the shuffle's flight, and a flower string collected by a colour
// bomb's blast starting a refill of its own while the blast went on.
TEST(Soak, GamesThatOnceFailed) {
    constexpr int kSeeds[] = {27933, 26495, 71408, 63819, 68086, 80330,  81895,
                              87920, 52817, 73913, 89570, 63449, 210946, 343817};
    for (const int seed : kSeeds) {
        const SoakOutcome outcome = SoakOnce(seed, true);
        EXPECT_EQ(outcome.failure, "") << seed;
    }
}

}  // namespace
}  // namespace quintaro
