#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "support/board_driver.h"

namespace quintaro {

/// From wherever the game is, presses what a player who wants to play on would press, until a level takes moves. It
/// waits for lives when there are none. Throws an error that describes the screen when it finds no way. `look` runs
/// before each look at the screen.
void FindWayIntoLevel(BoardDriver& driver, const std::function<void()>& look = {});

/// From the won popup, presses on as a player does (an egg, Next, a close) until the map is back. Throws an error
/// that describes the screen when it does not come back.
void PlayOnToTheMap(Game& game);

/// On the map, opens the popup behind each of the map's event buttons that stands in `buttons`, in that order, and
/// takes what it offers: a claim, a gift's box and pack, an egg, a watering. It closes each popup but that of the last
/// button, when it offers Play, which `FindWayIntoLevel` then plays from. `look` runs at each look.
void VisitEvents(BoardDriver& driver, std::span<const std::string_view> buttons,
                 const std::function<void()>& look = {});

}  // namespace quintaro
