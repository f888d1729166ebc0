#pragma once

#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;

/// Carries the two pieces of a valid swap to their new cells. With `merge` they then swell and
/// vanish into `to`, where their combination goes off; a five-match piece stays to be seen.
void AnimateSwap(Behaviour& owner, Ref<ItemManager> current, Ref<ItemManager> target, Cell from, Cell to, bool merge);

}  // namespace quintaro
