#pragma once

#include <optional>

#include "board/engine/clear_types.h"
#include "engine/scene/component.h"

namespace quintaro {

class ItemManager;
class MarchManager;

struct SwapRecord;

/// Lists the cells that special pieces strike, alone or swapped together.
class StrikeFinder : public Topic<MarchManager> {
public:
    using Topic::Topic;

    /// The firing of the piece on `cell`, or none when it does not go off: it is no special, or the last
    /// level of a lock holds it, which `isSquareAttack` ignores. Asking counts as a hit: the piece's symbol
    /// is collected, a bottle fills, and the entry and its cells join the finder's lists.
    std::optional<ExplosionEntry> checkMultyExplosion(Ref<ItemManager> piece, Cell cell, bool isSquareAttack = false);

    /// Resolves a combination: lists its firing, or launches its flier. Answers the cells of the colour
    /// clear when a five-match piece takes part.
    CellList checkExchangeExplosion(const SwapRecord& swap);

private:
    void StrikeAlone(ExplosionEntry& entry, Cell cell);
    void StrikeCombined(ExplosionEntry& entry, Cell cell);
    void LaunchFlier(const SwapRecord& swap);
};

}  // namespace quintaro
