#pragma once

#include <vector>

#include "board/blockers/strike.h"

namespace quintaro {

class ItemManager;

/// A doughnut starts plain, takes the colour of the first clear that hits it and is collected by
/// the next hit of that colour, or by any direct hit of a special piece or booster.
class Doughnuts : public Topic<MoveEffectManager> {
public:
    using Topic::Topic;

    /// Notes that a special piece or booster hits `piece` in this pass, if it is a doughnut.
    void Doughnut_CheckMarkPreproc(Ref<ItemManager> piece);
    /// Deals the direct hits noted in this pass, before the clear's strikes are queued.
    void Doughnut_PreprocClean(const std::vector<CheckEntry>& entries);
    void tryCleanDoughnutImp(Ref<ItemManager> piece, M_ItemColor colour, bool isSelf, Cell cell, Vec2 centre);

private:
    int m_doughnut_preproc_step = -1;
};

}  // namespace quintaro
