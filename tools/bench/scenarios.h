#pragma once

#include <functional>

#include "core/island/archive.h"
#include "support/board_driver.h"

namespace quintaro {
class GameWindow;
}

namespace quintaro::bench {

/// Has the bot play the level of that number, with the rules seeded by `seed`, to its won or lost popup.
void PlayLevel(BoardDriver& driver, int number, uint64_t seed);

/// The numbers of `count` levels, spread evenly over all that the game has.
std::vector<int> SampleOfLevels(int count);

/// Sets off two five-matches on a board of special pieces, locks and ice, and calls `runFrame`, which must step the
/// game once, until the turn is over. The level is met as in play: with the common effects made in advance, as the
/// title makes them, and the swap made once its entrance has ended.
void PlayHeaviestCascade(const std::function<void(Game&)>& runFrame);

/// A player's island built out: a 60 by 60 map all of ground, a road across every fifth row, 300 buildings and plants
/// spread over it, and the six characters walking about.
BHArchiveEntity FullIsland();

/// Sound from now on goes to ALSA's device that plays nowhere, which takes it at once, so that the mixer keeps its own
/// pace: the device on which sound costs the game's thread most.
void SoundToADeviceThatNeverBlocks();

/// Steps the game once and draws that frame to the end.
void RunDrawnFrame(Game& game);

/// Runs the window's own frames, as its loop does, for as long on the clock.
void RunFor(GameWindow& window, double seconds);
/// Taps the middle of the object of that name, through the window's own input, as a player's click does.
void Click(GameWindow& window, std::string_view name);
/// The processor time of `quintaro-bare-window` left alone for so long, less its start, in cores.
double BareWindowCores(double seconds);

}  // namespace quintaro::bench
