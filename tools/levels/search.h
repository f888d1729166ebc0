#pragma once

#include "composer.h"

namespace quintaro::levels {

/// Looks for a variant of a composed level that the bot wins as often as its band asks within a pleasant number of
/// moves, beginning at `start`. A few games sort out the hopeless ones; the one that is kept gets `games`.
Tuning SearchVariant(const Composer& composer, int level, Band band, Variant start, int games);

}  // namespace quintaro::levels
