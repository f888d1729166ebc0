#pragma once

#include <string>

#include "support/bot.h"

namespace quintaro {

struct SoakOutcome {
    BotGame game;
    /// Empty when all went well; else what went wrong, with the seed and the level that replay it.
    std::string failure;
};

/// Has the bot play the random level of `seed` in a fresh game, and checks the board before each of its moves. A
/// mixed level has two to four mechanisms, and the bot uses boosters on it. On odd seeds some moves are made
/// in haste, without waiting for the board to come to rest.
SoakOutcome SoakOnce(uint64_t seed, bool mixed);

}  // namespace quintaro
