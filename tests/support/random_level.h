#pragma once

#include <string>

#include "support/level_builder.h"

namespace quintaro {

struct RandomLevel {
    Level level;
    /// The names of its mechanisms.
    std::string mechanisms;
};

/// A valid level made from `seed`: holes, ice, locks and blocks, and so many mechanisms besides.
RandomLevel MakeRandomLevel(uint64_t seed, int mechanisms);

}  // namespace quintaro
