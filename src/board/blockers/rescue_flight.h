#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace quintaro {

/// How something that was dug out or thawed leaves the board: a toss to the middle, then a flight to its goal.
namespace rescue {

/// Tosses `thing` to somewhere near the middle of the screen while `look` plays `clip` once. Returns the seconds
/// until it has settled there.
float Toss(Ref<Object> thing, Skeleton& look, std::string_view clip);

/// Flies `thing` to the slot and credits one unit.
void Fly(Ref<Object> thing, int slot, Callback onLanded);

/// The whole way of a bear, whose clips' names begin with `prefix`. The level cannot end meanwhile; `bear` is
/// destroyed on arrival.
void LeapToGoal(Ref<Object> bear, Ref<Skeleton> look, const std::string& prefix, int slot);

}  // namespace rescue

}  // namespace quintaro
