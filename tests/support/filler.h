#pragma once

#include <vector>

#include "board/engine/clear_types.h"

namespace quintaro {

class ItemManager;

/// Keeps the pieces that a test did not draw out of every match, by giving them other colours just before each check.
class Filler : public Component {
public:
    void LateUpdate() override;

    bool Holds(Ref<ItemManager> piece) const;
    /// Recolours filler until none of it stands in a line.
    void BreakLines();
    /// Paints a piece, which then no longer counts as filler.
    void Draw(Ref<ItemManager> piece, M_ItemColor colour);

    std::vector<M_ItemColor> colours;
    std::vector<Ref<ItemManager>> drawn;
};

}  // namespace quintaro
