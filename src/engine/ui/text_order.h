#pragma once

#include <string>
#include <string_view>

namespace quintaro {

/// Arabic letters in the forms that their neighbours call for, with lam and alef as one, as the faces hold them; and
/// the marks that only steer how a neighbour looks, such as emoji's variation selectors, left out. A zero-width space
/// stays, for the line breaker.
std::u32string JoinLetters(std::u32string_view text);

/// A line in the order in which it is drawn from left to right. Runs of Arabic and Hebrew are turned round; a line
/// that begins with them reads from the right, with the runs of other letters and digits in it kept as they are.
std::u32string InDrawingOrder(std::u32string_view line);

}  // namespace quintaro
