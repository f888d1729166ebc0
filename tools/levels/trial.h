#pragma once

#include <array>
#include <string>

#include "support/bot.h"
#include "support/game.h"

namespace quintaro::levels {

inline constexpr int kLeastMoves = 15;
inline constexpr int kMostMoves = 45;

/// What tuning sets in a level's text.
struct Limits {
    int moves = kMostMoves;
    std::array<int, 3> stars{1000, 2000, 3000};
};

/// The text with its LMT and SSC lines replaced.
std::string WithLimits(const std::string& text, const Limits& limits);

/// No game is in two of these, so a level is never rated on the games that tuned it. The tuning series chooses each
/// level's layout and limits, and the rating series is the one that its band is checked on. The second series chose
/// which levels were given another layout. Nothing is ever chosen on the held-out series, neither a limit nor a layout
/// nor whether a level is tuned again, so what it measures is what a player meets. Its seeds keep a gap after the
/// second series', where no series of this tool has played.
enum class Series { Tuning, Rating, Proof, Second, HeldOut = 6 };

/// A level has this many seeds for each series, more than any command plays.
inline constexpr int kSeedsPerSeries = 1000;

/// Game `index` of a series on level `number`.
constexpr uint64_t SeedOf(int number, Series series, int index) {
    constexpr uint64_t kSeriesPerLevel = 10;
    return (number * kSeriesPerLevel + static_cast<int>(series)) * kSeedsPerSeries + index;
}
enum class Until { GoalsMet, End };
/// The bot that tuning aims at; a player of middling care, nearer a person, who misses the best move now and then and
/// whose scores set the second and third stars; or a weak player who makes any swap that matches, picked at random.
enum class Player { Bot, Middling, Weak };

/// The share of moves that the player of middling care picks blindly.
inline constexpr float kMiddlingCarelessness = 0.25f;

/// Has the bot play one level, without boosters and each time as a player who meets it for the first time. A process
/// has one at a time.
class Trials {
public:
    explicit Trials(int number);

    /// Plays game `index` of a series on the text. A stall or a counted error throws, and the text is then kept in the
    /// temporary folder.
    BotGame Play(const std::string& text, Series series, int index, Until until, Player player = Player::Bot);

private:
    BotGame PlaySeed(const std::string& text, uint64_t seed, Until until, Player player);

    int number_;
    /// Kept from game to game, since starting it costs more than playing.
    Game game_;
    PrefStore::Values firstSave_;
};

}  // namespace quintaro::levels
