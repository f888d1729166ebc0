#pragma once

#include <span>

#include "core/levels/board_codes.h"
#include "engine/base/grid.h"
#include "engine/scene/component.h"

namespace quintaro {

class M_GamePlay;

struct CheckEntry;

/// Accumulating gifts stay for the whole level and store a number. Matches beside one raise it; a clear of its own
/// cell pays that many goal items.
class AccGifts : public Topic<M_GamePlay> {
public:
    using Topic::Topic;

    void CreateAccSantaGiftAt(Cell cell, M_ItemType kind);

    /// Hits the gifts on and beside the cells of one clear.
    void CheckAccSantaGiftClean(std::span<const CheckEntry> cleared);

private:
    void AccSantaGift_ClearBlock(Cell cell, bool isSelf);

    Template gift1_{"item/acc_santa_gift1"};
    Template gift2_{"item/acc_santa_gift2"};
    bool has_AccSantaGift = false;
};

}  // namespace quintaro
