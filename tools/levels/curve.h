#pragma once

// The map's difficulty curve: the bot's win rate that tuning aims for at each level, and the band it must lie in.

namespace quintaro::levels {

/// The win rates, in percent, that a level may have, and the one that tuning aims for.
struct Band {
    int least = 0;
    int aim = 0;
    int most = 0;
};

enum class Role {
    /// The first ten levels: always won.
    FirstSteps,
    /// Up to level 60, and the levels that bring in a mechanism.
    Teaching,
    Ordinary,
    Hard,
    /// A level of a timed event's ladder or board, which is climbed a level at a time and where a loss falls back.
    Event,
};

/// What decides a level's band.
struct Place {
    int level = 0;
    Role role = Role::Ordinary;
    /// The level before it is hard, so this one gives some release.
    bool followsHard = false;
};

/// The map has chapters of this many levels.
inline constexpr int kChapterLength = 30;

Band BandOf(const Place& place);

}  // namespace quintaro::levels
