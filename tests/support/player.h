#pragma once

#include <functional>

#include "support/board_driver.h"

namespace quintaro {

/// From wherever the game is, presses what a player who wants to play on would press, until a level takes moves. It
/// waits for lives when there are none. Throws an error that describes the screen when it finds no way. `look` runs
/// before each look at the screen.
void FindWayIntoLevel(BoardDriver& driver, const std::function<void()>& look = {});

}  // namespace quintaro
