#pragma once

namespace quintaro {

struct Strike;

/// Applies a strike that no lock has stopped to the blocker on its cell. False when the blocker does not take that
/// colour, which leaves the cell open to another strike of the same clear.
bool HitBlocker(const Strike& strike);

}  // namespace quintaro
